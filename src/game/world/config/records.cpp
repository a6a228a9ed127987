/*
 * Binds the records of the configuration tables to their stored keys. Most records are plain
 * fields, but AttrCfg carries its levels as JSON inside a string, which CheckFields parses into
 * `levels` with the help of ReadLevel. That step needs `attrStr` to have been read already.
 */
#include "game/world/config/records.h"

#include "engine/assets/picture.h"
#include "engine/assets/template.h"
#include "engine/base/codecs.h"
#include "engine/behavior_tree/behavior_tree.h"

namespace tarsk {
namespace {

// Turns one level's list of pairs into bonuses, in the order they are written. An empty list gives
// a level without bonuses, which still takes its place in the count of levels.
AttrCfg::Level ReadLevel(const DataNode& node) {
  AttrCfg::Level level;
  for (const DataNode& bonus : node.Items()) {
    const std::vector<DataNode> pair = bonus.Items();
    // Both [3] and [3, 1, 2] are refused, because the next line takes exactly two values.
    if (pair.size() != 2) bonus.Fail("expected [attribute id, value]");
    level.push_back({static_cast<AttributeEnum>(pair[0].AsInt()), pair[1].AsFloat()});
  }
  return level;
}

}  // namespace

void ItemsConfig::DeclareFields(Fields& f) {
  f("itemId", itemId)("ItemName", ItemName)("isSell", isSell)("prefabAddress", prefabAddress);
  f("prefabName", prefabName)("timelast", timelast)("itemEnhancetype", itemEnhancetype);
  // The map goes through the SerialDictionary codec: keyData [2, 5] with valueData [1.5, 3] gives
  // 2 the value 1.5 and 5 the value 3.
  f("attriEnhanceMap", attriEnhanceMap);
}

void EquipConfig::DeclareFields(Fields& f) {
  f("equipId", equipId)("equipName", equipName)("prefabAddress", prefabAddress);
  f("prefabName", prefabName)("boomerangAddress", boomerangAddress)("equipType", equipType);
  f("attriEnhanceMap", attriEnhanceMap);
}

void CharactorConfig::DeclareFields(Fields& f) {
  f("charactorId", charactorId)("charactorName", charactorName);
  f("charactorAddress", charactorAddress)("prefabName", prefabName);
  f("attriEnhanceMap", attriEnhanceMap);
}

void HurtCircleConfig::DeclareFields(Fields& f) {
  f("id", id)("hpPerTime", hpPerTime)("hurtTime", hurtTime);
}

void EnergyPosConfig::DeclareFields(Fields& f) { f("id", id)("pos", pos); }

void EffectConfig::DeclareFields(Fields& f) {
  f("effectType", effectType)("effectClipAddress", effectClipAddress);
  f("effectAddress", effectAddress);
}

void AttriEnhanceConfig::DeclareFields(Fields& f) {
  f("attriType", attriType)("maxValue", maxValue)("timelyAddedValue", timelyAddedValue);
  f("timeLast", timeLast);
}

void RankRewardCfg::DeclareFields(Fields& f) {
  f("ID", ID)("RankName", RankName)("Diamond", Diamond)("Gold", Gold)("Star", Star);
}

void RewardCfg::DeclareFields(Fields& f) {
  f("ID", ID)("KillGold", KillGold)("Rank1", Rank1)("Rank2", Rank2)("Offline", Offline);
  f("MaxOffline", MaxOffline)("Ad", Ad);
}

// One entry is an amount of one resource, so a price in both gold and diamonds takes two entries
// in a cost list.
void ResItem::DeclareFields(Fields& f) { f("type", type)("value", value); }

void BuyCostConfig::DeclareFields(Fields& f) {
  f("id", id)("name", name)("type", type)("perfab", perfab)("perfabAddress", perfabAddress);
  f("TrueUseShoot", TrueUseShoot)("TrueUseShootAddress", TrueUseShootAddress);
  f("MeleeCutScenePrefab", MeleeCutScenePrefab)("buyCost", buyCost)("attrArray", attrArray);
  f("iconSprite", iconSprite)("iconAddress", iconAddress)("meleeWeaponScale", meleeWeaponScale);
}

// `levels` is not declared, since it is derived from `attrStr` and would otherwise need a key of
// its own.
void AttrCfg::DeclareFields(Fields& f) {
  f("id", id)("name", name)("attrStr", attrStr)("shopShowStr", shopShowStr);
}

// The text [[[3, 0.5]], [[3, 0.8], [4, 2]]] gives two levels: levels[0], which is level 1, has one
// bonus, and levels[1] has two. An index into `levels` is therefore the level less one.
void AttrCfg::CheckFields(const DataNode& node) {
  levels.clear();
  // An item without text has no levels; the parser is not asked to read an empty string.
  if (attrStr.empty()) return;
  try {
    for (const DataNode& level : DataNode::FromJson(attrStr, "its text").Items()) {
      levels.push_back(ReadLevel(level));
    }
  } catch (const ContentError& error) {
    // The inner error can only tell of a place within the text. Failing again on the outer node
    // ties it to the record that holds the text.
    node["attrStr"].Fail(error.what());
  }
}

void UpdateCostConfig::DeclareFields(Fields& f) {
  f("id", id)("name", name)("type", type)("updateCost", updateCost)("updateTime", updateTime);
}

void GlobalCfg::DeclareFields(Fields& f) {
  f("ID", ID)("Tips", Tips)("IntValue", IntValue)("Str", Str);
}

void GuideCongfig::DeclareFields(Fields& f) {
  f("guideType", guideType)("title", title)("instruction", instruction);
  f("imageAssetAddress", imageAssetAddress)("touchFlag", touchFlag)("pauseGame", pauseGame);
  f("touchObj", touchObj);
}

void AIActorDifficultConfig::DeclareFields(Fields& f) {
  f("rank", rank)("behavierAddress", behavierAddress)("AILevel", AILevel);
  f("meleeWeaponLevel", meleeWeaponLevel)("hookWeaponLevel", hookWeaponLevel);
  f("charactorLevel", charactorLevel);
  f("behaviourTree", behaviourTree);
}

}  // namespace tarsk
