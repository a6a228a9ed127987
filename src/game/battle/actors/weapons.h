#pragma once

#include "game/views/actor_view.h"
#include "game/world/item_ids.h"

namespace tarsk {

// The shop's row for what the profile has selected; null when there is none.
const BuyCostConfig* SelectedItem(EmRes selection);

// The weapon of that type that hangs in the body's hand; null when the hand is empty.
SceneObject* WeaponInHand(const ActorView& body, EquipType type);
// Spawns the item into the hand for its type, at the size of its template; null when none came.
SceneObject* TakeWeaponInHand(ActorView& body, const BuyCostConfig& item, std::string_view name);
// Puts what is in the hand for that item back into the item's pool.
void PutWeaponBack(ActorView& body, int itemId);
// Where the item's look in the hand is spawned from.
const std::string& InHandAddress(const BuyCostConfig& item);

// Makes that hook the one that actors of this configuration throw, if they throw any.
void SetThrownHook(ActorConfig& config, const BuyCostConfig& hook);

}  // namespace tarsk
