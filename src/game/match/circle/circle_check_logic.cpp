/*
 * Marks an actor with CircleDamage when it leaves the trigger and takes the mark off when it comes
 * back in. Both trigger events go through WatchedActor, which yields null for objects without
 * health and whenever isStart, switched by the match listeners, is false.
 */
#include "game/match/circle/circle_check_logic.h"

#include "game/core/game_util.h"
#include "game/core/lookups.h"

namespace tarsk {
namespace {

constexpr int kCircleHurtId = 1;

}  // namespace

const HurtCircleConfig* FindCircleHurt() {
  return Config().hurtCircleConfigMap.Find(kCircleHurtId);
}

void CircleCheckLogic::OnCreate() {
  holder_.entity().AddAnyGameStartListener(this);
  holder_.entity().AddAnyGameEndListener(this);
}

GameEntity* CircleCheckLogic::WatchedActor(const Collider& collider) const {
  GameEntity* entity = isStart ? GameUtil::GetGameEntity(collider.object()) : nullptr;
  return entity && entity->hasHealth() ? entity : nullptr;
}

void CircleCheckLogic::OnTriggerEnter(Collider& other) {
  GameEntity* actor = WatchedActor(other);
  if (actor && actor->hasCircleDamage()) actor->RemoveCircleDamage();
}

void CircleCheckLogic::OnTriggerExit(Collider& other) {
  GameEntity* actor = WatchedActor(other);
  if (!actor || actor->hasCircleDamage()) return;
  if (const HurtCircleConfig* hurt = FindCircleHurt()) {
    // The mark starts with a full hurtTime to wait and no hits counted, so leaving the circle does
    // not hurt at once.
    actor->AddCircleDamage(actor->actorId().id, hurt->hurtTime, 0);
  }
}

}  // namespace tarsk
