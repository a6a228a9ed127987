/*
 * Holds the shared steps for buying and using an item. The profile decides whether a purchase goes
 * through, while a change on the fighter is asked for with a new game entity that carries a
 * request component.
 */
#include "game/ui/shop/item_actions.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/ui/overlays/dialogs.h"
#include "game/world/config/res_name_util.h"
#include "game/world/item_ids.h"

namespace tarsk {

EmRes CurrencyOf(const ResItem& price) {
  return price.type == EmRes::Diamond ? EmRes::Diamond : EmRes::Gold;
}

const ItemInfo* FindOwned(const BuyCostConfig& item) {
  return Profile().GetItemInfo(item.id, item.type);
}

bool IsInUse(const BuyCostConfig& item) { return Profile().GetUseItemId(item.type) == item.id; }

void OfferPurchase(const BuyCostConfig& item, const Tracked& asker,
                   std::function<void()> onBought) {
  if (FindOwned(item)) return;
  // Only the first part of a price is named in the question; an item without a price uses a
  // default ResItem.
  const ResItem price = item.buyCost.empty() ? ResItem() : item.buyCost.front();
  const int currency = static_cast<int>(CurrencyOf(price));
  const std::string question =
      fmt::format("是否花费{0}{1}解锁{2}\n<small>Unlock it for {0} {3}?</small>", price.value,
                  ResNameUtil::GetName(currency), item.name, ResNameUtil::GetCaption(currency));
  // The callback holds its own item and onBought, so it does not lean on the caller's references
  // when the answer comes.
  Confirm(question, asker, [item, onBought = std::move(onBought)] {
    if (Profile().TryBuyItemInfo(item)) onBought();
  });
}

void UseItem(const BuyCostConfig& item) {
  if (!FindOwned(item)) return;
  // With no fighter in the world the choice is still passed to the profile below.
  if (const GameEntity* player = FindPlayer()) {
    GameEntity& request = World().game().CreateEntity();
    if (TypeOfItem(item.id) == EquipType::Charactor) {
      request.AddActorCharactorChange(player->actorId().id, item.id);
    } else {
      request.AddActorEquipChange(player->actorId().id, item.id, 0);
    }
  }
  Profile().TryUseItemInfo(item);
}

bool UpgradeTimerRuns(float& shownFor) {
  constexpr float kTimerStart = 1;
  shownFor += DeltaTime();
  // With frames of 0.4 s the sums are 0.4, 0.8 and 1.2, so the third frame is the first to answer
  // true.
  return shownFor >= kTimerStart;
}

}  // namespace tarsk
