#include "game/app/systems_tree.h"

#include "game/core/debug_log_system.h"
#include "game/core/game_archive_sys.h"
#include "game/core/loading/assets_load_flow.h"
#include "game/core/loading/assets_loader.h"
#include "game/core/loading/assets_unload.h"
#include "game/core/loading/game_config_init_system.h"
#include "game/core/pools/pool_systems.h"
#include "game/core/timer_systems.h"
#include "game/world/generated/features.h"

namespace tarsk {
namespace {

class GenericFeature : public Feature {
 public:
  explicit GenericFeature(Contexts& contexts) {
    Add<TimerSys>(contexts);
    Add<TimerReactSys>(contexts);
    Add<GameArchiveSys>(contexts);
  }
};

class AssetsFeatures : public Feature {
 public:
  explicit AssetsFeatures(Contexts& contexts) : Feature("AssetsFeatures") {
    Add<AssetsLoader>(contexts);
    Add<AssetsLoadFlow>(contexts);
    Add<ObjectPoolSystem>(contexts);
    Add<PoolCleanSystem>(contexts);
    Add<ObjectsRecycle>(contexts);
    Add<AssetsUnload>(contexts);
  }
};

class UIFeature : public Feature {
 public:
  explicit UIFeature(Contexts&) : Feature("UIFeature") {}
};

class GameFeature : public Feature {
 public:
  explicit GameFeature(Contexts& contexts) : Feature("GameFeature") {
    constexpr size_t kExpectedLinks = 128;
    contexts.game().ReplaceGameObjectToEntity({});
    contexts.game().gameObjectToEntity().entityMap.reserve(kExpectedLinks);

    Add<GameConfigInitSystem>(contexts);
  }
};

class InitializationSystem : public Feature {
 public:
  explicit InitializationSystem(Contexts& contexts) : Feature("TutorialSystem") {
    Add<DebugLogSystem>(contexts);
    Add<GameEventSystems>(contexts);
    Add<GenericEventSystems>(contexts);
    Add<GenericFeature>(contexts);
    Add<AssetsFeatures>(contexts);
    Add<UIFeature>(contexts);
    Add<GameFeature>(contexts);
    Add<GameCleanupSystems>(contexts);
    Add<AssetsCleanupSystems>(contexts);
    Add<LogCleanupSystems>(contexts);
  }
};

}  // namespace

std::unique_ptr<Feature> BuildSystemsTree(Contexts& contexts) {
  auto root = std::make_unique<Feature>("Systems");
  root->Add<InitializationSystem>(contexts);
  return root;
}

}  // namespace tarsk
