/*
 * Boots the game through a chain of callbacks and then drives it every frame. OnStart begins the
 * file copy, whose end calls CheckOver. That builds the systems and requests the configuration,
 * and the CONFIG_COMPLETE event then starts the ModuleManager. The frame methods already run
 * during this chain, so they must cope with a game that is only partly set up.
 */
#include "game/app/game_entry.h"

#include "engine/base/application.h"
#include "game/app/data_file_copy.h"
#include "game/app/systems_tree.h"
#include "game/core/events/event_util.h"
#include "game/core/loading/assets_util.h"
#include "game/core/profile/module_manager.h"
#include "game/world/config/game_config_statics.h"
#include "game/world/contexts.h"

namespace tarsk {
namespace {

using Paths = GameConfigStatics;

constexpr std::string_view kConfigurationAssets[] = {
    Paths::GAME_CONTROLLER_CONFIG_PATH,
    Paths::GAME_ALL_ACTOR_CONFIG,
    Paths::GAME_PLAYER_ANIMATION_CONFIG_PATH,
    Paths::GAME_ITEMS_CONFIG_PATH,
    Paths::GAME_EQUIP_CONFIG_PATH,
    Paths::GAME_CHARACTOR_CONFIG_PATH,
    Paths::GAME_HURTCIRCLE_PATH,
    Paths::GAME_ENERGYPOS_PATH,
    Paths::GAME_EFFECT_PATH,
    Paths::GAME_ATTRIENHANCE_PATH,
    Paths::GAME_RANK_PATH,
    Paths::GAME_REWARD_PATH,
    Paths::GAME_BUY_PATH,
    Paths::GAME_ATTR_PATH,
    Paths::GAME_UPDATE_PATH,
    Paths::GAME_GLOBAL_PATH,
    Paths::GAME_GUIDE_PATH,
    Paths::GAME_BEHAVIERTREE_PATH,
};

}  // namespace

GameEntry::Routine GameEntry::ILoadStreammingAssets(std::function<void()> callback) {
  using enum DataFileCopy::Source;
  const bool isAndroid = Service<Application>().platform == Platform::kAndroid;
  return DataFileCopy(isAndroid ? kList : kFolder, std::move(callback));
}

GameEntry::Routine GameEntry::IECheckStreammingAssets(std::function<void()> callback) {
  return DataFileCopy(DataFileCopy::Source::kOptionalFolder, std::move(callback));
}

void GameEntry::RunBeforeLoad() { Contexts::sharedInstance().Reset(); }

void GameEntry::OnStart() {
  StartRoutine(ILoadStreammingAssets([this] { CheckOver(); }));
}

void GameEntry::CheckOver() {
  _systems = BuildSystemsTree(Contexts::sharedInstance());
  // The tree holds the asset loading systems, so it is built and initialized before anything is
  // requested from them.
  _systems->Initialize();
  StartLoadAssets();
}

void GameEntry::StartLoadAssets() {
  AssetsUtil::AddPreLoad(kConfigurationAssets);
  // The listener is added after the request, which relies on CONFIG_COMPLETE coming later than the
  // return of AddPreLoad.
  EventUtil::AddListener(EmEvent::CONFIG_COMPLETE, this, &GameEntry::OnConfigComplete);
}

void GameEntry::OnConfigComplete() {
  // Listens for one event only, so a later CONFIG_COMPLETE does not run Init again.
  EventUtil::RemoveListener(EmEvent::CONFIG_COMPLETE, this, &GameEntry::OnConfigComplete);
  ModuleManager::Ins().Init();
}

void GameEntry::OnFrame() {
  // Null until the file copy has ended. Cleanup follows Execute, so that every system has had its
  // turn before the requests of this pass are removed.
  if (_systems) {
    _systems->Execute();
    _systems->Cleanup();
  }
  ModuleManager::Ins().OnUpdate();
}

// Late, so that what the screens' tweens and the services' callbacks changed is written too.
void GameEntry::OnLateFrame() { ModuleManager::Ins().SaveIfRequested(); }

// The argument is ignored, so each call saves, whichever way the pause changed.
void GameEntry::OnApplicationPause(bool) { ModuleManager::Ins().SaveAll(true); }

void GameEntry::OnApplicationQuit() {
  // OnPreExit goes first, so that anything it changes is still part of the save.
  ModuleManager::Ins().OnPreExit();
  ModuleManager::Ins().SaveAll(true);
}

}  // namespace tarsk
