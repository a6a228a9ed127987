/*
 * When an actor's living flag is set to false, this clears what it leaves in play: display, solid
 * body, behaviour tree, timelines and fighting states. The player's death also starts a two-second
 * wait, after which the match is ended unless another end was raised in the meantime. Ending it
 * asks for the objects to be recycled, opens the result view and then raises the match end.
 */
#include "game/battle/damage/death.h"

#include "engine/behavior_tree/behavior_tree.h"
#include "engine/physics/bodies.h"
#include "engine/tween/tween.h"
#include "game/battle/input/controls.h"
#include "game/battle/melee/melee_collider.h"
#include "game/core/events/event_util.h"
#include "game/core/sound_util.h"
#include "game/skills/binder.h"
#include "game/views/actor_parts.h"
#include "game/views/fan_show_ctrl.h"
#include "game/views/hud_view.h"

namespace tarsk {
namespace {

constexpr float kGameOverDelay = 2;
constexpr int kRank = 1;

}  // namespace

void TakeOutOfPlay(const GameEntity& actor) {
  if (HudView* hud = FindHudView(actor)) hud->ReturnToPool();
  const ActorComponent& parts = actor.actor();
  SetEnabled(parts.collider, false);
  SetEnabled(parts.characterController, false);
  // Switching the collider off does not stop a body, so one that died while moving would glide on.
  if (parts.rigidbody) parts.rigidbody->velocity = {};
}

ActorDeadSystem::ActorDeadSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ActorAlive().Added()}),
      matchEnds_(contexts.generic()) {
  matchEnds_.Watch(GenericMatcher::GameEnd().Added());
}

void ActorDeadSystem::Execute(EntitySpan<GameEntity> actors) {
  for (GameEntity& actor : actors) {
    if (IsAlive(actor)) continue;
    TidyAway(actor);
    // A further notice about the same dead player must not start a second countdown.
    if (actor.isPlayer() && fallenPlayer_.get() != &actor) BeginGameOver(actor);
  }
}

void ActorDeadSystem::TidyAway(GameEntity& actor) {
  TakeOutOfPlay(actor);
  SetEnabled(actor.actor().meleeCollider, false);
  auto* mind = actor.actor().gameObject->Get<BehaviorTreeOwner>();
  // The player's tree and navigation are left alone; other actors would go on thinking and walking
  // while dead.
  if (mind && !actor.isPlayer()) {
    mind->SetEnabled(false);
    if (actor.hasNavemesh()) actor.RemoveNavemesh();
  }
  if (const ActorView* body = FindActorView(actor)) {
    if (body->fanShowCtrl) body->fanShowCtrl->OnEnd();
    SetShown(body->moveEffect, false);
  }

  StopSKill(actor);
  // No clip will end these now, and a revived actor that kept them could never strike again.
  if (actor.hasMeleeAttackStatus()) actor.RemoveMeleeAttackStatus();
  // Leaves the actor free, and open to being stunned again if it is revived.
  if (actor.hasActorGetStuck()) actor.ReplaceActorGetStuck(false, true);
  game().CreateEntity().AddActorEffectPlay(actor.actorId().id, EffectType::death);
}

void ActorDeadSystem::StopSKill(const GameEntity& actor) {
  if (!actor.hasSkill()) return;
  for (const auto& [ability, timeline] : actor.skill().abilities) {
    if (timeline) timeline->Stop();
  }
}

void ActorDeadSystem::BeginGameOver(GameEntity& player) {
  // Hooks of every owner are called back, not just the player's.
  for (GameEntity& hook : game().GetEntities(GameMatcher::Boomerang())) {
    if (hook.hasEntityLinkView()) hook.entityLinkView().Value->ReturnToPool();
  }
  SoundUtil::Play(&SoundUtil::sfxBattleDie);

  fallenPlayer_ = &player;
  // Only ends raised from now on may cancel the countdown; one left from an earlier match would
  // keep this one from ending.
  matchEnds_.Clear();
  // The delay is the player's own, so it is dropped when the end of the match takes the player.
  Animate(player).Wait(kGameOverDelay).OnComplete([this] {
    if (matchEnds_.entities().empty()) EndMatch();
  });
}

void ActorDeadSystem::EndMatch() {
  assets().CreateEntity().isObjectsRecycleCMD(true);
  game().CreateEntity().AddTimeCaculate(0);
  // The result view needs the player's health and round record, so it is opened before the match
  // end is raised, which takes the player away.
  GameResult();
  generic().CreateEntity().AddGameEnd(kRank);
}

// Without a player or its round record no view is closed or opened, but the joystick is hidden all
// the same.
void ActorDeadSystem::GameResult() {
  const GameEntity* player = FindPlayer();
  if (player && game().hasGameRoundRecord() &&
      game().gameRoundRecord().gameRoundRecordList.contains(player->actorId().id)) {
    EventUtil::DispatchEvent(EmEvent::CLOSEUIVIWBYENUM, UItypeEn::inGameView);
    EventUtil::DispatchEvent(EmEvent::OPENUIVIWBYENUM, UItypeEn::ResultView,
                             player->health().value);
  }
  SetJoystickShown(false);
}

void ActorDeadSystem::RecordGameResult(int result) {
  if (!game().hasPlayerWinningRoundSave()) return;
  std::vector<int>& results = game().playerWinningRoundSave().winningList;
  // The newest result goes to the front and the former front moves back: 2 put into {3, 1} gives
  // {2, 3}. A list shorter than two is left as it is.
  if (results.size() >= 2) results[1] = std::exchange(results[0], result);
}

}  // namespace tarsk
