/*
 * Builds the tree of systems that GameEntry initializes once and then executes and cleans up every
 * frame. Each feature adds its children in its constructor, and the order of the Add calls is the
 * order of execution. The systems pass work to each other through components and request entities
 * in the shared contexts, so moving a line can delay a reaction by a whole pass or let the cleanup
 * remove a request before it is seen.
 */
#include "game/app/systems_tree.h"

#include "game/battle/actors/actor_system_init.h"
#include "game/battle/actors/actor_systems.h"
#include "game/battle/actors/change_systems.h"
#include "game/battle/bonuses/bonus_systems.h"
#include "game/battle/bonuses/timed_boosts.h"
#include "game/battle/damage/damage_system.h"
#include "game/battle/damage/death.h"
#include "game/battle/hook/flight.h"
#include "game/battle/hook/throw.h"
#include "game/battle/hud/hud_systems.h"
#include "game/battle/hud/indicator_systems.h"
#include "game/battle/input/joystick.h"
#include "game/battle/input/player_input.h"
#include "game/battle/input/touch_systems.h"
#include "game/battle/melee/player_melee_system.h"
#include "game/battle/movement/bullet_controller.h"
#include "game/battle/movement/forced_movement.h"
#include "game/battle/movement/navigation.h"
#include "game/battle/movement/player_movement.h"
#include "game/core/debug_log_system.h"
#include "game/core/game_archive_sys.h"
#include "game/core/loading/assets_load_flow.h"
#include "game/core/loading/assets_loader.h"
#include "game/core/loading/assets_unload.h"
#include "game/core/loading/game_config_init_system.h"
#include "game/core/pools/pool_systems.h"
#include "game/core/timer_systems.h"
#include "game/match/circle/circle_plan.h"
#include "game/match/lifecycle.h"
#include "game/match/match_clock.h"
#include "game/ui/match/ui_collect_system.h"
#include "game/ui/overlays/form_guide_view.h"
#include "game/world/generated/features.h"

namespace tarsk {
namespace {

class GenericFeature : public Feature {
 public:
  explicit GenericFeature(Contexts& contexts) {
    // TimerSys goes first, so that TimerReactSys can answer its changes in the same pass.
    Add<TimerSys>(contexts);
    Add<TimerReactSys>(contexts);
    Add<GameControllerSystem>(contexts);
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
  explicit UIFeature(Contexts& contexts) : Feature("UIFeature") {
    // This feature runs before GameFeature. An ActorIndicator that ActorSystemInit adds there is
    // therefore met by the indicator systems here only in the next pass.
    Add<UI3DSystem>(contexts);
    Add<ActorHudSystem>(contexts);
    Add<JoyStickSystem>(contexts);
    Add<TouchEventSystem>(contexts);
    Add<TouchContorlDataSystem>(contexts);
    Add<TouchConrolResultSystem>(contexts);
    Add<ActorIndicatorExeSystem>(contexts);
    Add<ActorIndicatorReactSystem>(contexts);
    Add<ButtonControlSystem>(contexts);
    Add<UICollectSystem>(contexts);
  }
};

class GameFeature : public Feature {
 public:
  explicit GameFeature(Contexts& contexts) : Feature("GameFeature") {
    constexpr size_t kExpectedLinks = 128;
    // The map is made before any system is added, so that a system can rely on it from its
    // constructor on. Replacing it also drops the links of a tree built earlier. The reserve only
    // saves rehashing while actors are linked, and more than 128 links still fit.
    contexts.game().ReplaceGameObjectToEntity({});
    contexts.game().gameObjectToEntity().entityMap.reserve(kExpectedLinks);

    Add<GameConfigInitSystem>(contexts);
    Add<ActorGroundCheckSystem>(contexts);
    Add<CharactorChangeSystem>(contexts);
    // Stands before ActorSystemInit, so that an ActorInit request made through a binder can become
    // a fighter in the same pass.
    Add<ActorCreatSystem>(contexts);
    Add<TimeCaculateExcuteSystem>(contexts);
    Add<ActorSystemInit>(contexts);
    Add<EquipChangeSystem>(contexts);
    Add<PlayerInput>(contexts);
    Add<PlayerControllerSystem>(contexts);
    Add<PlayerMoveSystem>(contexts);
    Add<PlayerMeleeSystem>(contexts);
    // Copies the actors' state for their binders. What the systems below it change, such as the
    // Damage component, reaches the binders in the next pass.
    Add<ActorStatusAutoBindingSystem>(contexts);
    Add<BulletController>(contexts);
    Add<DamageStatusSystem>(contexts);
    Add<DamageLockSystem>(contexts);
    Add<TeleportSystem>(contexts);
    Add<ActorPathFindSystem>(contexts);
    Add<NavemeshControlSystem>(contexts);
    Add<HookShootSystem>(contexts);
    Add<HookingExecuteSystem>(contexts);
    Add<BoomerangExecuteSystem>(contexts);
    Add<HookReactSystem>(contexts);
    Add<ActorCMDHandlerSystem>(contexts);
    Add<AttributeEnhanceSystem>(contexts);
    Add<PropSystem>(contexts);
    Add<CircleInitialSystem>(contexts);
    Add<DamageSystem>(contexts);
    Add<ActorDeadSystem>(contexts);
    Add<ActorHudSystem>(contexts);
    Add<ActorHudReactiveSystem>(contexts);
    // This and EquipAttriAddingSystem must stay after ActorSystemInit, which makes their requests
    // while it builds a fighter. Placed before it, they would not see those requests in the same
    // pass.
    Add<CharactorAttriAddingSystem>(contexts);
    Add<EquipAttriAddingSystem>(contexts);
    Add<ExtraMoveSystem>(contexts);
    Add<AttributeTimeLimitAddedSystem>(contexts);
    Add<ActorWeaponViewChangeSystem>(contexts);
    Add<ActorEffectPlaySystem>(contexts);
    Add<PlayerGuideSystem>(contexts);
    Add<TimeCaculateSystem>(contexts);
  }
};

class InitializationSystem : public Feature {
 public:
  explicit InitializationSystem(Contexts& contexts) : Feature("TutorialSystem") {
    // The event systems run ahead of the features, so they meet a feature's changes in the next
    // pass. Input and assets come before GameFeature, so that its systems work with this frame's
    // touches and with what has just been loaded. The cleanup systems stay last, after every
    // system that could still read a request.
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
  // Only builds the tree. The caller owns it and must call Initialize before the first Execute.
  auto root = std::make_unique<Feature>("Systems");
  root->Add<InitializationSystem>(contexts);
  return root;
}

}  // namespace tarsk
