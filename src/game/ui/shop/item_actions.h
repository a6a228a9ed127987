#pragma once

#include <functional>

#include "engine/base/handle.h"
#include "game/core/profile/role_info.h"
#include "game/world/config/records.h"

namespace tarsk {

// What the shop's page and a list cell both do with an item.

// The resource that a price is named in: diamonds for a price in diamonds, gold for any other.
EmRes CurrencyOf(const ResItem& price);

// Null when the player does not own it.
const ItemInfo* FindOwned(const BuyCostConfig& item);
bool IsInUse(const BuyCostConfig& item);

// Asks the player first, and calls `onBought` if the purchase goes through while `asker` lives.
void OfferPurchase(const BuyCostConfig& item, const Tracked& asker, std::function<void()> onBought);
// Puts an owned item on the fighter, and stores the choice.
void UseItem(const BuyCostConfig& item);

// Adds this frame's time to `shownFor`, which is never reset, and answers whether the upgrade
// timer is to be written: from the frame on which a second has been shown.
bool UpgradeTimerRuns(float& shownFor);

}  // namespace tarsk
