/*
 * Reacts when an actor gains, changes or loses its melee status. The first stage and the
 * melee-to-shoot stage each start a timeline, other stages pass without effect, and the loss of
 * the status takes the SkillControl away.
 */
#include "game/battle/melee/player_melee_system.h"

#include "game/core/game_util.h"
#include "game/skills/timelines.h"

namespace tarsk {
namespace {

void Open(GameEntity& actor, ActorAbility ability) {
  // A SkillControl that is already there stays as it is, so opening the second timeline does not
  // reset its flags.
  if (!actor.hasSkillControl()) {
    actor.AddSkillControl(false, false, /*newLeftPressHold=*/true, false, false, false, false,
                          false);
  }
  actor.isShootingStatus(false);

  CutSceneCustomBinder* timeline = AbilityTimeline(actor, ability);
  // An actor without this timeline still has its SkillControl by now, and loses it only with the
  // melee status.
  if (!timeline) return;
  if (ability == ActorAbility::ShootToMelee) GameUtil::AddToSkillDiction(actor, ability, timeline);
  PlayTimeline(*timeline);
}

}  // namespace

PlayerMeleeSystem::PlayerMeleeSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::MeleeAttackStatus().AddedOrRemoved()}) {}

void PlayerMeleeSystem::Execute(EntitySpan<GameEntity> actors) {
  for (GameEntity& actor : actors) {
    if (!actor.hasMeleeAttackStatus()) {
      if (actor.hasSkillControl()) actor.RemoveSkillControl();
      continue;
    }
    const MeleeAttackStage stage = actor.meleeAttackStatus().meleeStage;
    if (stage == MeleeAttackStage::MeleeAttackStage1) Open(actor, ActorAbility::Melee1);
    if (stage == MeleeAttackStage::MeleeToShootStage) Open(actor, ActorAbility::ShootToMelee);
  }
}

}  // namespace tarsk
