#include "game/battle/melee/melee_collider.h"

#include "engine/scene/reference.h"
#include "game/battle/movement/player_movement.h"
#include "game/core/profile/module_manager.h"
#include "game/skills/binder.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

constexpr int kFramesBetweenLooks = 6;

}  // namespace

bool IsMeleeReady(const GameEntity& actor) {
  if (!actor.hasSkillCoolDown()) return false;
  const auto* coolDown = actor.skillCoolDown().coolDownAbility.Find(ActorAbility::Melee1);
  return coolDown && !(*coolDown && (*coolDown)->isActive());
}

void MeleeCollider::DeclareFields(Fields& f) { f("actorView", actorView); }

void MeleeCollider::Initialization() {
  if (actorView) _gameEntity = actorView->gameEntity();
}

void MeleeCollider::OnFrame() {
  if (++_frameCount < kFramesBetweenLooks) return;
  if (!_gameEntity) Initialization();
  if (!_gameEntity) return;

  GameEntity& actor = *_gameEntity;
  for (const Handle<GameEntity>& target : reach_.Targets(actor, object())) {
    if (actor.hasMeleeAttackStatus() || !IsAlive(actor)) break;
    // The count stays up, so that the actor strikes in the very frame it comes free.
    if (IsStuck(actor)) return;
    if (IsMeleeReady(actor)) Engage(actor, *target);
  }
  _frameCount = 0;
}

void MeleeCollider::Engage(GameEntity& actor, const GameEntity& target) {
  if (actor.isPlayer() && !std::exchange(_guideFlag, true)) RequestGuide(GuideType::meleeWeapon);
  // Steering would undo the turn in the next pass, and leave a twitch of one frame.
  if (!actor.isPlayer() || !IsSteering(World().input().inputVector())) {
    actor.ReplaceRotation(
        LookRotation(Flattened(target.position().value - actor.position().value)));
  }
  if (!actor.isPlayer() || Profile().GetSetData(EmSet::Control) == 1) {
    actor.AddMeleeAttackStatus(MeleeAttackStage::MeleeAttackStage1);
  }
}

}  // namespace tarsk
