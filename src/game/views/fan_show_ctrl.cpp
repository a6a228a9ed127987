/*
 * Adds up an actor's reach and stretches the ground marker to that length.
 */
#include "game/views/fan_show_ctrl.h"

#include "engine/scene/reference.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"

namespace tarsk {

std::vector<ReachRow> ReachRowsOf(const GameEntity& actor) {
  std::vector<ReachRow> rows;
  if (!actor.hasEquip()) return rows;
  for (const EquipData& weapon : actor.equip().equipList) {
    const BuyCostConfig* item = Config().BuyCostConfigMap.Find(weapon.equipID);
    const AttrCfg::Level* bonuses = Profile().GetItemAttr(weapon.equipID, weapon.equipLevel);
    // Skips a weapon that is not melee, that the shop does not know, or that has no attributes at
    // its level; item and bonuses are not used before this check.
    if (weapon.equipType != EquipType::Melee || !item || !bonuses) continue;
    for (const auto& [attribute, value] : *bonuses) {
      if (attribute != AttributeEnum::meleeCheckDistance) continue;
      rows.push_back({value, item->meleeWeaponScale});
    }
  }
  return rows;
}

void FanShowCtrl::DeclareFields(Fields& f) { f("cubeScale", cubeScale)("cubeHead", cubeHead); }

void FanShowCtrl::OnStart(const GameEntity& actor) {
  const ActorConfig* config = actor.hasActor() ? actor.actor().actorConfig.get() : nullptr;
  float length = config ? config->checkDistance : 0;
  // Every matching row counts: a checkDistance of 2 with rows of 0.5 and 1 gives 3.5.
  for (const ReachRow& row : ReachRowsOf(actor)) length += row.value;
  SetAttackDis(length);
}

void FanShowCtrl::SetAttackDis(float length) {
  object().SetActive(true);
  object().SetLocalScale(Vec3(1));
  nowDis_ = length;
  if (cubeScale) cubeScale->SetLocalScale({length, 1, 1});
  // Cancels the stretch that the head inherits from the body: at length 4 it is scaled by 0.25. A
  // length of 0 would divide by zero, so the head is then left alone.
  if (cubeHead && length != 0) cubeHead->SetLocalScale({1 / length, 1, 1});
}

}  // namespace tarsk
