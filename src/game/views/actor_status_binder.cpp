/*
 * Exposes the mirrored fields by name; the class has no update of its own, so whatever writes them
 * must keep them current.
 */
#include "game/views/actor_status_binder.h"

#include "engine/base/codecs.h"

namespace tarsk {

void ActorStatusBinder::DeclareFields(Fields& f) {
  f("isAlive", isAlive)("isShoot", isShoot)("enState", enState);
  f("enShootMoveState", enShootMoveState)("enShootChargeStage", enShootChargeStage);
  f("enMeleeAttackStage", enMeleeAttackStage)("enHurtStatus", enHurtStatus);
  f("bloodHealth", bloodHealth);
}

}  // namespace tarsk
