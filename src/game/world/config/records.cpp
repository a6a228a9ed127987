#include "game/world/config/records.h"

#include "engine/assets/template.h"
#include "engine/base/codecs.h"

namespace tarsk {

void ItemsConfig::DeclareFields(Fields& f) {
  f("itemId", itemId)("ItemName", ItemName)("isSell", isSell)("prefabAddress", prefabAddress);
  f("prefabName", prefabName)("timelast", timelast)("itemEnhancetype", itemEnhancetype);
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

void ResItem::DeclareFields(Fields& f) { f("type", type)("value", value); }

void BuyCostConfig::DeclareFields(Fields& f) {
  f("id", id)("name", name)("type", type)("perfab", perfab)("perfabAddress", perfabAddress);
  f("TrueUseShoot", TrueUseShoot)("TrueUseShootAddress", TrueUseShootAddress);
  f("MeleeCutScenePrefab", MeleeCutScenePrefab)("buyCost", buyCost)("attrArray", attrArray);
  f("iconAddress", iconAddress)("meleeWeaponScale", meleeWeaponScale);
}

void AttrCfg::DeclareFields(Fields& f) {
  f("id", id)("name", name)("attrStr", attrStr)("shopShowStr", shopShowStr);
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
}

}  // namespace tarsk
