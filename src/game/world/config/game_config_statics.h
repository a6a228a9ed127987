/*
 * Gathers the addresses of the configuration assets in one place, so that code names a constant
 * instead of repeating a path. Each address has to match the asset's path to the letter, odd
 * spellings included.
 */
#pragma once

#include <string_view>

namespace tarsk {

// The addresses of the configuration assets.
struct GameConfigStatics {
  // A view of a literal stays good for the whole run, and a static constexpr member needs no
  // definition in a source file.
  static constexpr std::string_view GAME_CONTROLLER_CONFIG_PATH =
      "Assets/CustomResources/Config/ControllerConfig.asset";
  // The spaces belong to the file name; the other addresses here have none.
  static constexpr std::string_view GAME_ALL_ACTOR_CONFIG =
      "Assets/CustomResources/Config/ActorConfigs/All Actor Configs.asset";
  static constexpr std::string_view GAME_PLAYER_CONFIG_PATH =
      "Assets/CustomResources/Config/PlayerConfig.asset";
  static constexpr std::string_view GAME_PLAYER_ANIMATION_CONFIG_PATH =
      "Assets/CustomResources/Config/AnimationConfig.asset";
  static constexpr std::string_view MONSTER1_CONFIG =
      "Assets/CustomResources/Config/MonsterConfig.asset";
  // Shares its folder with the attribute enhancements of GAME_ATTRIENHANCE_PATH.
  static constexpr std::string_view GAME_ITEMS_CONFIG_PATH =
      "Assets/CustomResources/Config/ItemConfigs/AllItemsConfigs.asset";
  static constexpr std::string_view GAME_EQUIP_CONFIG_PATH =
      "Assets/CustomResources/Config/EquipConfigs/AllEquipConfig.asset";
  // The spelling `Charactor` is the same in the folder, the file and the record types.
  static constexpr std::string_view GAME_CHARACTOR_CONFIG_PATH =
      "Assets/CustomResources/Config/CharactorConfigs/AllCharactorConfig.asset";
  // The folder is `HurtCilce`, while the constant says HURTCIRCLE; correcting the text alone would
  // break the address.
  static constexpr std::string_view GAME_HURTCIRCLE_PATH =
      "Assets/CustomResources/Config/HurtCilce/AllHurtConfig.asset";
  static constexpr std::string_view GAME_ATTRIENHANCE_PATH =
      "Assets/CustomResources/Config/ItemConfigs/AllAttriEnhanceConfigs.asset";
  static constexpr std::string_view GAME_ENERGYPOS_PATH =
      "Assets/CustomResources/Config/EnergyPos/AllEnergyPosCfg.asset";
  static constexpr std::string_view GAME_REWARD_PATH =
      "Assets/CustomResources/Config/Reward/AllRewardCfg.asset";
  static constexpr std::string_view GAME_RANK_PATH =
      "Assets/CustomResources/Config/Rank/AllRankRewardCfg.asset";
  // What it costs to buy and what it costs to upgrade are two files in the one Cost folder.
  static constexpr std::string_view GAME_BUY_PATH =
      "Assets/CustomResources/Config/Cost/AllBuyCostCfg.asset";
  static constexpr std::string_view GAME_UPDATE_PATH =
      "Assets/CustomResources/Config/Cost/AllUpdateCostCfg.asset";
  static constexpr std::string_view GAME_ATTR_PATH =
      "Assets/CustomResources/Config/Attr/AllAttrCfg.asset";
  static constexpr std::string_view GAME_EFFECT_PATH =
      "Assets/CustomResources/Config/EffectConfigs/AllEffectConfig.asset";
  static constexpr std::string_view GAME_GLOBAL_PATH =
      "Assets/CustomResources/Config/Global/AllGlobalCfg.asset";
  static constexpr std::string_view GAME_GUIDE_PATH =
      "Assets/CustomResources/Config/GuideConfigs/AllGuideConfigs.asset";
  // This one lies in the ActorConfigs folder, next to the list of actors.
  static constexpr std::string_view GAME_BEHAVIERTREE_PATH =
      "Assets/CustomResources/Config/ActorConfigs/AllAIDifficultConfigs.asset";
};

}  // namespace tarsk
