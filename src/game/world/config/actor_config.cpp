/*
 * Binds an actor's configuration to the keys it is stored under, and indexes its extra parts by
 * type. The nested records declare their own fields, and ActorConfig lists them among its own.
 * CheckFields builds `componentsDic` from `components`, so it has to run after that list is
 * filled.
 */
#include "game/world/config/actor_config.h"

#include "engine/base/codecs.h"

namespace tarsk {

void AbilityConfig::DeclareFields(Fields& f) { f("ability", ability)("agePath", agePath); }

// The key is `ability` here too, though the value is an ActorBuff.
void ActorBuffConfig::DeclareFields(Fields& f) { f("ability", ability)("agePath", agePath); }

void ActorComponentConfig::DeclareFields(Fields& f) {
  f("componentType", componentType)("path", path)("name", name);
}

void ActorAttribute::DeclareFields(Fields& f) {
  f("health", health)("moveVelocity", moveVelocity)("meleeVelocity", meleeVelocity);
  f("attackRate", attackRate)("hookLength", hookLength)("hookScale", hookScale);
  f("hookVelocity", hookVelocity)("hookDamage", hookDamage)("meleeDamage", meleeDamage);
  f("meleeSpeedValue", meleeSpeedValue)("meleeCoolDown", meleeCoolDown);
  f("meleeCoolDownValue", meleeCoolDownValue)("meleeBackTimeCount", meleeBackTimeCount);
  f("meleeBackAttri", meleeBackAttri);
}

void ActorConfig::DeclareFields(Fields& f) {
  // The override replaces the base's version, so without this call `address` would not be
  // declared.
  GameConfig::DeclareFields(f);
  f("id", id)("actorAddress", actorAddress)("name", name)("isBoss", isBoss);
  f("charactorId", charactorId)("charactorLevel", charactorLevel)("meleeEquipId", meleeEquipId);
  f("meleeEquipLevel", meleeEquipLevel)("hookEquipId", hookEquipId);
  f("hookEquipLevel", hookEquipLevel)("openMovingAccelerator", openMovingAccelerator);
  f("accValue", accValue)("abilityConfigs", abilityConfigs);
  f("abilityCoolDownList", abilityCoolDownList);
  f("attributeLimitTimeAddedList", attributeLimitTimeAddedList)("EffectClips", EffectClips);
  f("Effects", Effects)("GuideArt", GuideArt)("components", components)("attribute", attribute);
  f("checkDistance", checkDistance)("checkRadius", checkRadius)("checkAngle", checkAngle);
  f("extralCharactorList", extralCharactorList)("extralWeaponList", extralWeaponList);
}

void ActorConfig::CheckFields(const DataNode& node) {
  // A second read of the same record would otherwise meet its own earlier entries and report them
  // as duplicates.
  componentsDic.clear();
  for (const ActorComponentConfig& component : components) {
    // The type alone is the key, so two entries of one type fail even when their paths and names
    // differ.
    if (componentsDic.TryAdd(component.componentType, component)) continue;
    node["components"].Fail(EnumName(component.componentType) + " is listed twice");
  }
}

}  // namespace tarsk
