/*
 * Turns the GameStart and GameEnd signals into the state that a match needs. A start requests
 * actors for the binders, shows the controls, sets the status and asks for the clock; an end
 * undoes what would stand in the way of the next start. The two are tied together by each binder's
 * initialized flag, which a start sets and an end clears. Cleanup disposes of the signals
 * themselves.
 */
#include "game/match/lifecycle.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "game/battle/input/controls.h"
#include "game/core/loading/scene_configs.h"
#include "game/core/profile/module_manager.h"
#include "game/views/camera_control.h"

namespace tarsk {
namespace {

// Any time above 0 starts the clock; the in-match view knows how long a match lasts.
constexpr float kClockOn = 31;

}  // namespace

GameControllerSystem::GameControllerSystem(Contexts& contexts)
    : WorldReactiveSystem(
          contexts, {GenericMatcher::GameEnd().Added(), GenericMatcher::GameStart().Added()}) {}

void GameControllerSystem::InitPlayerSkill() {
  if (const GameEntity* player = game().playerEntity()) {
    game().CreateEntity().AddTarskHooKAttackCMD(player->actorId().id);
  }
}

void GameControllerSystem::Execute(EntitySpan<GenericEntity> signals) {
  const Binders binders = Service<Scene>().FindAll<ActorConfigBinder>();
  for (GenericEntity& signal : signals) {
    if (signal.hasGameStart()) {
      StartMatch(binders);
    } else if (signal.hasGameEnd()) {
      EndMatch(binders);
    }
  }
}

void GameControllerSystem::Cleanup() {
  for (const Handle<GenericEntity>& signal : spent_) {
    // The signal may have been destroyed since the last pass, which leaves nothing to do here.
    if (signal) signal->Destroy();
  }
  spent_.clear();
  // Collecting has to follow the destroying above: the other way round, a signal would go in the
  // same pass that first collects it.
  for (GenericEntity& signal : generic().GetEntities(isSignal_)) spent_.emplace_back(&signal);
}

void GameControllerSystem::StartMatch(const Binders& binders) {
  RequestActors(binders);
  SetJoystickShown(true);
  if (input().hasJoyStick() && input().joyStick().canvas) {
    input().joyStick().canvas->SetEnabled(false);
  }

  // Storing the control scheme again shows or hides its buttons.
  RoleModule& profile = Profile();
  profile.SetSetData(EmSet::Control, static_cast<float>(profile.GetSetData(EmSet::Control)));

  // TimeCaculateExcuteSystem doesn't count under any other status, so the clock requested below
  // depends on this one.
  generic().ReplaceGameStatue(GameStatues::GameBegin);
  if (CameraControl* camera = CameraControl::Main()) camera->ResetCameraHeight();
  game().CreateEntity().AddTimeCaculate(kClockOn);
}

void GameControllerSystem::RequestActors(const Binders& binders) {
  const GameConfigComponent& config = game().gameConfig();
  // Stays empty when there is no collector, and then the actors start where their binders stand.
  std::span<const Vec3> points;
  if (game().hasActorRebornPosCollector()) points = game().actorRebornPosCollector().rebornList;

  size_t next = 0;
  for (ActorConfigBinder* binder : binders) {
    const auto info = config.actorInfos.ValueOr(binder->id);
    const auto actor = config.actorConfigs.ValueOr(binder->id);
    // Skipped binders leave before a point is taken, so they use none up. One that lacks a config
    // stays uninitialised and is tried again at the next start.
    if (binder->initialized || !info || !actor) continue;
    // Points are handed out in binder order and lowered by kSpawnPointHeight. With 2 points and 3
    // binders to serve, the third actor gets its binder's own position, which is not lowered.
    const Vec3 position = next < points.size() ? points[next++] - kUp * kSpawnPointHeight
                                               : binder->object().position();
    game().CreateEntity().AddActorInit(info, actor, position, true);
    binder->initialized = true;
  }
}

void GameControllerSystem::EndMatch(const Binders& binders) {
  // Without this the next start would skip these binders and request no actors for them.
  for (ActorConfigBinder* binder : binders) binder->initialized = false;
  if (!binders.empty() && game().hasGameRoundRecord()) {
    game().gameRoundRecord().gameRoundRecordList.clear();
  }
  // A throw ordered in the last moment would find its thrower gone.
  for (GameEntity& order : game().GetEntities(GameMatcher::TarskHooKAttackCMD())) order.Destroy();
  SetJoystickShown(false);
  generic().ReplaceGameStatue(GameStatues::GameEnd);
}

}  // namespace tarsk
