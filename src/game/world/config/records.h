#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/world/config/serial_dictionary.h"
#include "game/world/enums.h"

namespace tarsk {

using AttibuteEhanceSerializedDic = SerialDictionary<AttributeEnum, float>;

// A kind of power ball.
struct ItemsConfig {
  int itemId = 0;
  std::string ItemName = "Item";
  bool isSell = false;
  std::string prefabAddress;
  std::string prefabName;
  float timelast = 0;
  ItemEnhanceType itemEnhancetype{};
  AttibuteEhanceSerializedDic attriEnhanceMap;

  void DeclareFields(Fields& f);
};

struct EquipConfig {
  int equipId = 0;
  std::string equipName = "equip";
  std::string prefabAddress;
  std::string prefabName;
  std::string boomerangAddress;  // The template of a hook in flight.
  EquipType equipType = EquipType::Melee;
  AttibuteEhanceSerializedDic attriEnhanceMap;

  void DeclareFields(Fields& f);
};

struct CharactorConfig {
  int charactorId = 0;
  std::string charactorName = "charactor";
  std::string charactorAddress;
  std::string prefabName;
  AttibuteEhanceSerializedDic attriEnhanceMap;

  void DeclareFields(Fields& f);
};

struct HurtCircleConfig {
  int id = 0;
  float hpPerTime = 10;
  float hurtTime = 2;

  void DeclareFields(Fields& f);
};

struct EnergyPosConfig {
  int id = 0;
  std::string pos;

  void DeclareFields(Fields& f);
};

struct EffectConfig {
  EffectType effectType{};
  std::string effectClipAddress;
  std::string effectAddress;

  void DeclareFields(Fields& f);
};

struct AttriEnhanceConfig {
  AttributeEnum attriType{};
  float maxValue = 0;
  float timelyAddedValue = 0;
  float timeLast = 0;

  void DeclareFields(Fields& f);
};

// One rank: what reaching it pays, and the stars it takes to pass it.
struct RankRewardCfg {
  int ID = 0;
  std::string RankName;
  int Diamond = 0;
  int Gold = 0;
  int Star = 0;

  void DeclareFields(Fields& f);
};

struct RewardCfg {
  int ID = 0;
  int KillGold = 0;
  int Rank1 = 0;
  int Rank2 = 0;
  int Offline = 0;  // Gold for each second away.
  int MaxOffline = 0;
  int Ad = 0;

  void DeclareFields(Fields& f);
};

// An amount of a resource.
struct ResItem {
  EmRes type{};
  int value = 0;

  void DeclareFields(Fields& f);
};

// The shop's entry for a role or a weapon.
struct BuyCostConfig {
  int id = 0;
  std::string name;
  int type = 0;  // The number of its EquipType.
  std::shared_ptr<Template> perfab;
  std::string perfabAddress;
  std::shared_ptr<Template> TrueUseShoot;
  std::string TrueUseShootAddress;
  std::string MeleeCutScenePrefab;  // The address of a role's first melee timeline.
  std::vector<ResItem> buyCost;
  int attrArray = 0;  // The id of its AttrCfg.
  std::shared_ptr<Picture> iconSprite;
  std::string iconAddress;
  float meleeWeaponScale = 1;

  void DeclareFields(Fields& f);
};

// An item's attributes. `attrStr` is JSON: for each level, a list of [attribute id, value] pairs.
struct AttrCfg {
  struct Bonus {
    AttributeEnum attribute;
    float value;
  };
  using Level = std::vector<Bonus>;

  int id = 0;
  std::string name;
  std::string attrStr;
  std::string shopShowStr;  // What the shop shows, separated by commas.

  void DeclareFields(Fields& f);
  void CheckFields(const DataNode& node);

  // `attrStr` as it was read, from level 1.
  std::vector<Level> levels;
};

// What it takes to upgrade any item from the level `id`.
struct UpdateCostConfig {
  int id = 0;
  std::string name;
  int type = 0;
  std::vector<ResItem> updateCost;
  int updateTime = 0;  // In minutes.

  void DeclareFields(Fields& f);
};

struct GlobalCfg {
  int ID = 0;
  std::string Tips;
  std::vector<int> IntValue;
  std::string Str;

  void DeclareFields(Fields& f);
};

// One step of the tutorial: a panel, or with `touchFlag` a highlight on the control `touchObj`.
struct GuideCongfig {
  GuideType guideType{};
  std::string title;
  std::string instruction;
  std::string imageAssetAddress;
  bool touchFlag = false;
  bool pauseGame = false;
  std::string touchObj;

  void DeclareFields(Fields& f);
};

// The opponents' strength at one rank of the player's.
struct AIActorDifficultConfig {
  int rank = 0;
  std::string behavierAddress;
  int AILevel = 1;
  int meleeWeaponLevel = 1;
  int hookWeaponLevel = 1;
  int charactorLevel = 1;
  std::shared_ptr<BehaviorTree> behaviourTree;

  void DeclareFields(Fields& f);
};

}  // namespace tarsk
