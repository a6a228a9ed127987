/*
 * Enters the game's config types in a TypeRegistry, each under a string that equals its type's
 * name, so that a type can be referred to by that name.
 */
#include "game/world/world_types.h"

#include "game/world/config/actor_config.h"
#include "game/world/config/tables.h"

namespace tarsk {

// A new config type needs its own line here and its header among the includes, since Add is
// instantiated with the type itself.
void RegisterWorldTypes(TypeRegistry& types) {
  types.Add<GameControllerConfig>("GameControllerConfig");
  types.Add<AnimationConfig>("AnimationConfig");
  types.Add<ActorConfig>("ActorConfig");
  types.Add<AllActorConfigs>("AllActorConfigs");
  types.Add<AllItemsConfigs>("AllItemsConfigs");
  types.Add<AllEquipConfig>("AllEquipConfig");
  types.Add<AllCharactorConfig>("AllCharactorConfig");
  types.Add<AllHurtCircleConfig>("AllHurtCircleConfig");
  types.Add<AllEnergyPosConfig>("AllEnergyPosConfig");
  types.Add<AllEffectConfig>("AllEffectConfig");
  types.Add<AllAttriEnhanceConfigs>("AllAttriEnhanceConfigs");
  types.Add<AllRankRewardCfg>("AllRankRewardCfg");
  types.Add<AllRewardCfg>("AllRewardCfg");
  types.Add<AllBuyCostCfg>("AllBuyCostCfg");
  types.Add<AllAttrCfg>("AllAttrCfg");
  types.Add<AllUpdateCostCfg>("AllUpdateCostCfg");
  types.Add<AllGlobalCfg>("AllGlobalCfg");
  types.Add<AllGuideConfigs>("AllGuideConfigs");
  types.Add<AllAIDifficultConfigs>("AllAIDifficultConfigs");
}

}  // namespace tarsk
