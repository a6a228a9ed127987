/*
 * Sorts loaded configuration assets into the tables of GameConfigComponent. Execute passes each
 * reply to File, which picks the place by address or, for an actor's configuration, by the asset's
 * type; what remains goes to FileLists, where each table compares the address with its own. Some
 * assets lead to further loads: the actor list requests its actor configurations, and one of those
 * requests a pooled prefab. Initialize must run first, since the replies are written into the
 * component that it sets.
 */
#include "game/core/loading/game_config_init_system.h"

#include "game/core/debug_helper.h"
#include "game/core/loading/assets_util.h"
#include "game/world/config/game_config_statics.h"
#include "game/world/config/tables.h"

namespace tarsk {
namespace {

using Paths = GameConfigStatics;

// The reply's asset as a T; null, and reported, when it is anything else.
template <class T>
std::shared_ptr<T> Expect(const AssetLoadDone& reply) {
  // The cast also gives null for a reply without an asset, so a missing one is logged in the same
  // words.
  auto asset = std::dynamic_pointer_cast<T>(reply.asset);
  if (!asset) DebugHelper::LogError(reply.address + " is not the kind of asset that is wanted");
  return asset;
}

// A later record replaces an earlier one of the same key.
template <class List, class Record, class Key, class MapKey>
void FileList(const AssetLoadDone& reply, std::string_view address,
              std::vector<Record> List::*records, Key Record::*key,
              OrderedMap<MapKey, Record>& map) {
  // The address is compared first, because Expect logs an error on a mismatch and would do so for
  // each table that the reply is not meant for.
  const auto list = reply.address == address ? Expect<List>(reply) : nullptr;
  if (!list) return;
  // Rows are merged into what the map holds: two rows with the key 7 leave one entry, the second,
  // and an entry whose key the list lacks stays.
  for (const Record& record : *list.*records) map[static_cast<MapKey>(record.*key)] = record;
}

void FileLists(const AssetLoadDone& reply, GameConfigComponent& config) {
  FileList(reply, Paths::GAME_ITEMS_CONFIG_PATH, &AllItemsConfigs::allItemsConfig,
           &ItemsConfig::itemId, config.ItemConfigMap);
  FileList(reply, Paths::GAME_EQUIP_CONFIG_PATH, &AllEquipConfig::allEquipConfig,
           &EquipConfig::equipId, config.EquipConfigMap);
  FileList(reply, Paths::GAME_CHARACTOR_CONFIG_PATH, &AllCharactorConfig::allCharactorConfigs,
           &CharactorConfig::charactorId, config.CharactorConfigMap);
  FileList(reply, Paths::GAME_HURTCIRCLE_PATH, &AllHurtCircleConfig::allCircleConfig,
           &HurtCircleConfig::id, config.hurtCircleConfigMap);
  FileList(reply, Paths::GAME_ATTRIENHANCE_PATH, &AllAttriEnhanceConfigs::attriEnhanceConfigs,
           &AttriEnhanceConfig::attriType, config.attriEnhanceMap);
  FileList(reply, Paths::GAME_ENERGYPOS_PATH, &AllEnergyPosConfig::allEnergyPosCfg,
           &EnergyPosConfig::id, config.EnergyPosConfigMap);
  FileList(reply, Paths::GAME_REWARD_PATH, &AllRewardCfg::allRewardCfg, &RewardCfg::ID,
           config.RewardCfgMap);
  FileList(reply, Paths::GAME_RANK_PATH, &AllRankRewardCfg::allRankRewardCfg, &RankRewardCfg::ID,
           config.RankRewardCfgMap);
  FileList(reply, Paths::GAME_BUY_PATH, &AllBuyCostCfg::allBuyCostConfig, &BuyCostConfig::id,
           config.BuyCostConfigMap);
  FileList(reply, Paths::GAME_ATTR_PATH, &AllAttrCfg::allAttrCfg, &AttrCfg::id, config.AttrCfgMap);
  FileList(reply, Paths::GAME_UPDATE_PATH, &AllUpdateCostCfg::allUpdateCostConfig,
           &UpdateCostConfig::id, config.UpdateCostConfigMap);
  FileList(reply, Paths::GAME_EFFECT_PATH, &AllEffectConfig::allEffectConfigs,
           &EffectConfig::effectType, config.EffectAddressMsp);
  FileList(reply, Paths::GAME_GLOBAL_PATH, &AllGlobalCfg::allGlobalCfg, &GlobalCfg::ID,
           config.globalCfgsMsp);
  FileList(reply, Paths::GAME_GUIDE_PATH, &AllGuideConfigs::allEquipConfig,
           &GuideCongfig::guideType, config.playerGuideMsp);
  FileList(reply, Paths::GAME_BEHAVIERTREE_PATH, &AllAIDifficultConfigs::actorConfigs,
           &AIActorDifficultConfig::rank, config.behaviourTreeMaps);
}

void RequestActorConfigs(const AssetLoadDone& reply) {
  const auto list = Expect<AllActorConfigs>(reply);
  if (!list) return;
  // These go through LoadAsset and not AddPreLoad, so they are not entered among the pending
  // preloads and CONFIG_COMPLETE does not wait for them.
  for (const std::string& address : list->actorConfigs) {
    AssetsUtil::LoadAsset(address, AssetType::Asset, AssetsGroup::OutOfBattleAssets);
  }
}

void File(const AssetLoadDone& reply, GameConfigComponent& config) {
  if (reply.address == Paths::GAME_CONTROLLER_CONFIG_PATH) {
    config.controllerConfig = Expect<GameControllerConfig>(reply);
  } else if (reply.address == Paths::GAME_ALL_ACTOR_CONFIG) {
    RequestActorConfigs(reply);
  } else if (reply.address == Paths::GAME_PLAYER_ANIMATION_CONFIG_PATH) {
    config.playerAnimConfig = Expect<AnimationConfig>(reply);
  } else if (const auto actor = std::dynamic_pointer_cast<ActorConfig>(reply.asset)) {
    // An actor's configuration is known by its type, as its address comes from the loaded list.
    // TryAdd keeps the first of an id, where FileList lets the last one win.
    config.actorConfigs.TryAdd(actor->id, actor);
    if (reply.address != Paths::MONSTER1_CONFIG) return;
    // The prefab goes into a pool with a count of 1 and belongs to the battle group, unlike the
    // configuration that names it.
    AssetsUtil::LoadAsset(actor->actorAddress, AssetType::Prefab, AssetsGroup::InBattleAssets, true,
                          1);
  } else {
    FileLists(reply, config);
  }
}

}  // namespace

GameConfigInitSystem::GameConfigInitSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {AssetsMatcher::AssetLoadDone().Added()}) {}

void GameConfigInitSystem::Initialize() {
  game().SetGameConfig({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {});
}

bool GameConfigInitSystem::Filter(const AssetsEntity& reply) const {
  // Both components are needed: the reply carries the asset, but its type is read from the trigger
  // on the same entity. Prefab replies are passed over here.
  return reply.hasAssetLoadDone() && reply.hasAssetLoadTrigger() &&
         reply.assetLoadTrigger().assetType == AssetType::Asset;
}

void GameConfigInitSystem::Execute(EntitySpan<AssetsEntity> replies) {
  for (AssetsEntity& reply : replies) {
    File(reply.assetLoadDone(), game().gameConfig());
    // Comes after File, so that the table is already filled when the last awaited address fires
    // CONFIG_COMPLETE. An asset of the wrong kind is struck off as well and does not hold the
    // event back.
    AssetsUtil::OnPreloadOne(reply.assetLoadDone().address);
  }
}

}  // namespace tarsk
