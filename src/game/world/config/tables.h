/*
 * Gives each list of records an asset type of its own, made of one vector and the key it is stored
 * under. The elements are described by their own DeclareFields, so a change to a record's fields
 * needs no change here. AllActorConfigs differs in that it holds addresses, as each ActorConfig is
 * an asset by itself.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/base/codecs.h"
#include "game/world/config/records.h"

// The configuration assets that are lists. GameConfigInitSystem files their records by id.
namespace tarsk {

struct AllActorConfigs : Asset {
  std::vector<std::string> actorConfigs;  // Addresses.
  void DeclareFields(Fields& f) override { f("actorConfigs", actorConfigs); }
};

struct AllItemsConfigs : Asset {
  // The records are held by value, here and in the tables below, so a pointer to one is good only
  // while its vector lives and is not resized.
  std::vector<ItemsConfig> allItemsConfig;
  void DeclareFields(Fields& f) override { f("allItemsConfig", allItemsConfig); }
};

struct AllEquipConfig : Asset {
  std::vector<EquipConfig> allEquipConfig;
  void DeclareFields(Fields& f) override { f("allEquipConfig", allEquipConfig); }
};

struct AllCharactorConfig : Asset {
  std::vector<CharactorConfig> allCharactorConfigs;
  void DeclareFields(Fields& f) override { f("allCharactorConfigs", allCharactorConfigs); }
};

struct AllHurtCircleConfig : Asset {
  std::vector<HurtCircleConfig> allCircleConfig;
  void DeclareFields(Fields& f) override { f("allCircleConfig", allCircleConfig); }
};

struct AllEnergyPosConfig : Asset {
  std::vector<EnergyPosConfig> allEnergyPosCfg;
  void DeclareFields(Fields& f) override { f("allEnergyPosCfg", allEnergyPosCfg); }
};

struct AllEffectConfig : Asset {
  std::vector<EffectConfig> allEffectConfigs;
  void DeclareFields(Fields& f) override { f("allEffectConfigs", allEffectConfigs); }
};

struct AllAttriEnhanceConfigs : Asset {
  std::vector<AttriEnhanceConfig> attriEnhanceConfigs;
  void DeclareFields(Fields& f) override { f("attriEnhanceConfigs", attriEnhanceConfigs); }
};

struct AllRankRewardCfg : Asset {
  std::vector<RankRewardCfg> allRankRewardCfg;
  void DeclareFields(Fields& f) override { f("allRankRewardCfg", allRankRewardCfg); }
};

struct AllRewardCfg : Asset {
  std::vector<RewardCfg> allRewardCfg;
  void DeclareFields(Fields& f) override { f("allRewardCfg", allRewardCfg); }
};

struct AllBuyCostCfg : Asset {
  // Copying one of these records shares its templates and its picture, which are held by
  // shared_ptr.
  std::vector<BuyCostConfig> allBuyCostConfig;
  void DeclareFields(Fields& f) override { f("allBuyCostConfig", allBuyCostConfig); }
};

struct AllAttrCfg : Asset {
  // Besides its stored fields each record has `levels`, which AttrCfg::CheckFields builds from the
  // text.
  std::vector<AttrCfg> allAttrCfg;
  void DeclareFields(Fields& f) override { f("allAttrCfg", allAttrCfg); }
};

struct AllUpdateCostCfg : Asset {
  std::vector<UpdateCostConfig> allUpdateCostConfig;
  void DeclareFields(Fields& f) override { f("allUpdateCostConfig", allUpdateCostConfig); }
};

struct AllGlobalCfg : Asset {
  std::vector<GlobalCfg> allGlobalCfg;
  void DeclareFields(Fields& f) override { f("allGlobalCfg", allGlobalCfg); }
};

struct AllGuideConfigs : Asset {
  // The key is `allEquipConfig`, the same as in AllEquipConfig, though the records are steps of
  // the tutorial. The two do not clash, because each is the key of a separate asset.
  std::vector<GuideCongfig> allEquipConfig;
  void DeclareFields(Fields& f) override { f("allEquipConfig", allEquipConfig); }
};

struct AllAIDifficultConfigs : Asset {
  // Here `actorConfigs` holds whole records, while under the same key AllActorConfigs holds
  // addresses.
  std::vector<AIActorDifficultConfig> actorConfigs;
  void DeclareFields(Fields& f) override { f("actorConfigs", actorConfigs); }
};

}  // namespace tarsk
