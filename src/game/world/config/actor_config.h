#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "game/world/config/game_config.h"
#include "game/world/enums.h"

namespace tarsk {

// An ability and the address of its timeline.
struct AbilityConfig {
  ActorAbility ability{};
  std::string agePath;

  void DeclareFields(Fields& f);
};

struct ActorBuffConfig {
  ActorBuff ability{};
  std::string agePath;

  void DeclareFields(Fields& f);
};

// An extra part of an actor: the address of its template and the name it is spawned by.
struct ActorComponentConfig {
  ActorComponentType componentType{};
  std::string path;
  std::string name;

  void DeclareFields(Fields& f);
};

// An actor's attributes before any bonus.
struct ActorAttribute {
  int health = 0;
  float moveVelocity = 0;
  float meleeVelocity = 0;
  float attackRate = 0;
  int hookLength = 0;
  float hookScale = 0;
  float hookVelocity = 0;
  float hookDamage = 0;
  float meleeDamage = 0;
  float meleeSpeedValue = 0;
  float meleeCoolDown = 0;
  float meleeCoolDownValue = 0;
  float meleeBackTimeCount = 0;
  float meleeBackAttri = 0;

  void DeclareFields(Fields& f);
};

// Everything about one kind of actor. All actors of the kind share the one record. Item ids and
// levels are decimal text.
struct ActorConfig : GameConfig {
  using AttributeEnum = tarsk::AttributeEnum;

  int id = 0;
  std::string actorAddress;
  std::string name;
  bool isBoss = false;
  std::string charactorId;
  std::string charactorLevel;
  std::string meleeEquipId;
  std::string meleeEquipLevel;
  std::string hookEquipId;
  std::string hookEquipLevel;
  bool openMovingAccelerator = true;
  float accValue = 10;
  std::vector<AbilityConfig> abilityConfigs;
  std::vector<AbilityConfig> abilityCoolDownList;
  std::vector<ActorBuffConfig> attributeLimitTimeAddedList;
  std::vector<std::string> EffectClips;
  std::vector<std::string> Effects;
  std::vector<std::string> GuideArt;
  std::vector<ActorComponentConfig> components;
  ActorAttribute attribute;
  float checkDistance = 1;
  float checkRadius = 0.5f;
  float checkAngle = 50;
  std::vector<std::string> extralCharactorList;
  std::vector<std::string> extralWeaponList;

  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  // Built from `components` when the asset is read.
  OrderedMap<ActorComponentType, ActorComponentConfig> componentsDic;
};

}  // namespace tarsk
