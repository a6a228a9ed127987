/*
 * Puts weapons into a body's hands and takes them out again, through the object pools. The item's
 * type decides the hand, and the hand decides where among the holder's children the weapon hangs.
 * Spawning and returning use the same InHandAddress, so a weapon goes back to the pool it came
 * from.
 */
#include "game/battle/actors/weapons.h"

#include "game/core/lookups.h"
#include "game/core/pools/object_pool_util.h"
#include "game/core/profile/module_manager.h"

namespace tarsk {
namespace {

// One of the body's two hands.
struct Hand {
  // Null if the body has no such placeholder.
  SceneObject* holder;
  // A pointer to member, so the same code can set either weapon field of a body.
  Handle<SceneObject> ActorView::*weapon;
  // The holder's own children, which come before the weapon.
  int ownChildren;
};

// Every type other than Melee goes to the hook hand. Its holder has one child of its own, so the
// weapon is child 1 there and child 0 in the melee hand.
Hand HandFor(const ActorView& body, EquipType type) {
  if (type == EquipType::Melee) {
    return {body.actorMeleePlaceHolder.get(), &ActorView::actorMeleeWeapon, 0};
  }
  return {body.actorHookPlaceHolder.get(), &ActorView::actorHookWeapon, 1};
}

}  // namespace

const BuyCostConfig* SelectedItem(EmRes selection) {
  return Config().BuyCostConfigMap.Find(Profile().GetResData(selection));
}

const std::string& InHandAddress(const BuyCostConfig& item) {
  // For other types TrueUseShootAddress is what flies when thrown, as SetThrownHook shows, so the
  // hand shows perfabAddress.
  return TypeOfItem(item.id) == EquipType::Melee ? item.TrueUseShootAddress : item.perfabAddress;
}

SceneObject* WeaponInHand(const ActorView& body, EquipType type) {
  const Hand hand = HandFor(body, type);
  return hand.holder ? hand.holder->child(hand.ownChildren) : nullptr;
}

// Does not look whether the hand is full; callers empty it or check it first.
SceneObject* TakeWeaponInHand(ActorView& body, const BuyCostConfig& item, std::string_view name) {
  const Hand hand = HandFor(body, TypeOfItem(item.id));
  if (!hand.holder) return nullptr;
  SceneObject* weapon = ObjectPoolUtil::GetPooledObject(InHandAddress(item), name);
  body.*hand.weapon = weapon;
  if (weapon) {
    weapon->SetParent(hand.holder, false);
    weapon->SetLocalPosition({});
    weapon->SetLocalRotation({});
  }
  return weapon;
}

// Takes whatever hangs in that hand and pools it under this item's address, so the id must be that
// of the weapon really held.
void PutWeaponBack(ActorView& body, int itemId) {
  const BuyCostConfig* item = Config().BuyCostConfigMap.Find(itemId);
  SceneObject* weapon = WeaponInHand(body, TypeOfItem(itemId));
  if (!item || !weapon) return;
  body.*HandFor(body, TypeOfItem(itemId)).weapon = nullptr;
  weapon->SetParent(nullptr);
  ObjectPoolUtil::PutBack(InHandAddress(*item), *weapon, false);
}

void SetThrownHook(ActorConfig& config, const BuyCostConfig& hook) {
  ActorComponentConfig* thrown = config.componentsDic.Find(ActorComponentType::Hook);
  if (!thrown) return;
  thrown->path = hook.TrueUseShootAddress;
  thrown->name = LastSegment(hook.TrueUseShootAddress);
}

}  // namespace tarsk
