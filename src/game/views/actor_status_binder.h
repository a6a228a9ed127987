#pragma once

#include "engine/scene/behaviour.h"
#include "game/world/enums.h"
#include "game/world/fwd.h"

namespace tarsk {

// A mirror of an actor's state on its body, for blackboards to bind to.
class ActorStatusBinder : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  bool isAlive = false;
  bool isShoot = false;
  MovingStatus enState{};
  ShootAnimationState enShootMoveState{};
  ShootChargeStage enShootChargeStage{};
  MeleeAttackStage enMeleeAttackStage{};
  HurtStatus enHurtStatus{};
  float bloodHealth = 100;
};

}  // namespace tarsk
