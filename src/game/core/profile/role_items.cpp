/*
 * Keeps the items that the player owns and has selected, and sells and upgrades them. An item's
 * type picks one of three lists, and its id in decimal is the key there, while the selection is a
 * profile value stored among the resources. Purchases and upgrades check the price, pay, change
 * the item and then announce it. OnUpdate counts down upgrades that take time; timed, instant and
 * skipped ones end alike in FinishUpgrade. Paying and announcing run event handlers, so the code
 * looks an item up again afterwards instead of trusting an earlier pointer.
 */
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/core/profile/role_module.h"
#include "game/world/item_ids.h"

namespace tarsk {
namespace {

constexpr int kRole = static_cast<int>(EquipType::Charactor);
constexpr int kMelee = static_cast<int>(EquipType::Melee);
constexpr int kHook = static_cast<int>(EquipType::Shoot);
constexpr int kSecondsPerMinute = 60;

// The profile value that holds the selected item of a type.
std::optional<EmRes> SelectionOf(int type) {
  switch (type) {
    case kRole: return EmRes::chractorType;
    case kMelee: return EmRes::meleeWeaponId;
    case kHook: return EmRes::hookWeaponId;
    default: return std::nullopt;
  }
}

// Goes by way of the item's price row, which names its row of attributes; null when either row is
// missing.
const AttrCfg* FindAttributes(int itemId) {
  const BuyCostConfig* item = Config().BuyCostConfigMap.Find(itemId);
  return item ? Config().AttrCfgMap.Find(item->attrArray) : nullptr;
}

}  // namespace

// Leaves the list with an item that is selected, whatever the save held.
void RoleModule::InitItems(int type, int starterId) {
  RoleInfo::ItemList& items = *ListOf(type);
  const int selected = GetUseItemId(type);
  if (FindItem(selected, type) && Config().BuyCostConfigMap.contains(selected)) return;
  // A starter that is already owned keeps its level. The selection is then written directly, so
  // neither an event nor an equipment change record comes of it.
  items.TryAdd(std::to_string(starterId), {.id = starterId});
  _data.dataMap[EnumName(*SelectionOf(type))] = starterId;
}

RoleInfo::ItemList* RoleModule::ListOf(int type) {
  switch (type) {
    case kRole: return &_data.allRoleList;
    case kMelee: return &_data.allMeleeList;
    case kHook: return &_data.allShootList;
    default: return nullptr;
  }
}

ItemInfo* RoleModule::FindItem(int id, int type) {
  RoleInfo::ItemList* items = ListOf(type);
  return items ? items->Find(std::to_string(id)) : nullptr;
}

const ItemInfo* RoleModule::GetItemInfo(int id, int type) const {
  return const_cast<RoleModule*>(this)->FindItem(id, type);
}

const ItemInfo* RoleModule::TryBuyItemInfo(const BuyCostConfig& cfg) {
  if (const ItemInfo* owned = FindItem(cfg.id, cfg.type)) return owned;

  std::optional<ItemInfo> bought;
  RoleInfo::ItemList* items = ListOf(cfg.type);
  // A type without a list is turned away before payment, so nothing is charged for an item that
  // could not be stored.
  if (items && IsResOk(cfg.buyCost, true)) {
    SubResDataArray(cfg.buyCost);
    bought = ItemInfo{.id = cfg.id};
    items->TryAdd(std::to_string(cfg.id), *bought);
  }
  // Sent even when nothing was bought, then with an empty item; only a purchase asks for a save.
  AnnounceItem(bought);
  return FindItem(cfg.id, cfg.type);
}

bool RoleModule::TryUpdateItemInfo(const BuyCostConfig& cfg) {
  const ItemInfo* owned = FindItem(cfg.id, cfg.type);
  const auto& costs = Config().UpdateCostConfigMap;
  // The number of cost rows is also the top level: with 5 rows, an item at level 4 pays the price
  // in row 4, and one at level 5 is refused.
  if (!owned || owned->updateTime != 0 || owned->level == std::ssize(costs)) return false;
  const UpdateCostConfig* cost = costs.Find(owned->level);
  if (!cost || !IsResOk(cost->updateCost, true)) return false;

  SubResDataArray(cost->updateCost);
  // Paying has dispatched events, and a handler that bought an item would have made the earlier
  // pointer stale.
  ItemInfo& item = *FindItem(cfg.id, cfg.type);
  if (cost->updateTime > 0) {
    item.updateTime = cost->updateTime * kSecondsPerMinute;
    AnnounceItem(item);
  } else {
    FinishUpgrade(item);
  }
  return true;
}

void RoleModule::UpdateItemColdDown(const BuyCostConfig& cfg) {
  ItemInfo* item = FindItem(cfg.id, cfg.type);
  // Takes no payment itself. The test for time left keeps an item with no running upgrade from
  // gaining a level.
  if (item && item->updateTime > 0) FinishUpgrade(*item);
}

// One tick is one second, however long the frame was.
void RoleModule::OnUpdate() {
  dt += DeltaTime();
  if (dt < 1) return;
  // The excess is dropped, not carried over: frames of 0.4 seconds tick on the third, at 1.2, and
  // the count starts again from 0.
  dt = 0;
  for (int type : {kRole, kMelee, kHook}) UpdateItemTime(type);
}

void RoleModule::UpdateItemTime(int type) {
  RoleInfo::ItemList& items = *ListOf(type);
  // Goes by index, reading the size and the start afresh each turn, because finishing an upgrade
  // runs handlers that may add to this list.
  for (size_t i = 0; i < items.size(); ++i) {
    ItemInfo& item = (items.begin() + i)->second;
    if (item.updateTime <= 0) continue;
    TrySaveData();
    if (--item.updateTime == 0) FinishUpgrade(item);
  }
}

void RoleModule::FinishUpgrade(ItemInfo& item) {
  if (item.level < std::numeric_limits<int>::max()) ++item.level;
  // Needed when an upgrade is skipped with time left, which would otherwise go on ticking and give
  // a second level.
  item.updateTime = 0;
  AnnounceItem(item);
}

// The item is taken by value, so handlers work with a copy that outlives changes to the list.
void RoleModule::AnnounceItem(std::optional<ItemInfo> item) {
  if (item) TrySaveData(true);
  EventUtil::DispatchEvent(EmEvent::ITEMDATACHANGE, item);
}

void RoleModule::TryUseItemInfo(const BuyCostConfig& cfg) {
  if (!FindItem(cfg.id, cfg.type) || GetUseItemId(cfg.type) == cfg.id) return;
  SetUseItemId(cfg.type, cfg.id);
  TrySaveData(true);
  EventUtil::DispatchEvent(EmEvent::ITEMSELECT, cfg.type);
}

int RoleModule::GetUseItemId(int type) const {
  const std::optional<EmRes> selection = SelectionOf(type);
  return selection ? GetResData(*selection) : 0;
}

// The record of the weapon given up lets the change of equipment find the view to put back.
void RoleModule::SetUseItemId(int type, int id) {
  if (type == kMelee || type == kHook) {
    GameContext& game = World().game();
    PlayerEquipChangeRecord old;
    // Starts from the record already there, so that changing one weapon keeps the old id noted for
    // the other.
    if (game.hasPlayerEquipChangeRecord()) old = game.playerEquipChangeRecord();
    (type == kMelee ? old.oldMeleeEquipId : old.oldHookEquipId) = GetUseItemId(type);
    game.ReplacePlayerEquipChangeRecord(old.oldMeleeEquipId, old.oldHookEquipId);
  }
  // Must follow the record above, which reads the selection as it was before the change.
  if (const std::optional<EmRes> selection = SelectionOf(type)) SetResData(*selection, id);
}

int RoleModule::GetWeaponLevelById(int weaponId) const {
  const ItemInfo* weapon =
      GetItemInfo(weaponId, TypeOfItem(weaponId) == EquipType::Melee ? kMelee : kHook);
  return weapon ? weapon->level : 1;
}

int RoleModule::GetMaxLevel(int id) const {
  const AttrCfg* attributes = FindAttributes(id);
  return attributes ? static_cast<int>(attributes->levels.size()) : 0;
}

const AttrCfg::Level* RoleModule::GetItemAttr(int id, int level) const {
  // An item without attributes has a top level of 0, so passing this check also proves that the
  // row exists. Level 1 is levels[0].
  if (level < 1 || level > GetMaxLevel(id)) return nullptr;
  return &FindAttributes(id)->levels[level - 1];
}

const AttrCfg::Level* RoleModule::GetItemAttrById(int id) const {
  const ItemInfo* item = GetItemInfo(id, static_cast<int>(TypeOfItem(id)));
  return item ? GetItemAttr(id, item->level) : nullptr;
}

std::optional<std::vector<std::string>> RoleModule::GetItemAttrNew(int id) const {
  const AttrCfg* attributes = FindAttributes(id);
  if (!attributes) return std::nullopt;

  std::string text = attributes->shopShowStr;
  // For example, "[10,20]" becomes "10" and "20".
  std::erase_if(text, [](char letter) { return letter == '[' || letter == ']'; });
  const std::vector<std::string_view> values = Split(text, ',');
  // The pieces point into the local text, so they are copied before it goes away.
  return std::vector<std::string>(values.begin(), values.end());
}

}  // namespace tarsk
