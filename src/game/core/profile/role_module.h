#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/profile/module.h"
#include "game/core/profile/role_info.h"
#include "game/world/config/records.h"

namespace tarsk {

// The player's profile. Every change goes through here, is announced on the event bus and marks
// the profile for saving. What the player earns, buys, claims or chooses is written at the end of
// the frame, so that a crash takes away no more than the match in play. An item's `type` is the
// number of its EquipType; a pointer to an item is good until the next purchase.
class RoleModule : public ModuleBaseC<RoleInfo> {
 public:
  static constexpr std::string_view kName = "RoleModule";
  // The states of a rank's reward; 0 before the rank is reached.
  static constexpr int kRewardReady = 1;
  static constexpr int kRewardClaimed = 2;
  // The most characters that a name may have, as typed into the rename field or read from a save.
  static constexpr int kLongestName = 12;

  std::string_view GetName() const override { return kName; }
  void OnPreExit() override;
  void OnUpdate() override;

  int64_t GetResData(EmRes type) const;
  void SetResData(EmRes type, int64_t value);
  // Stops at the limits of an int.
  void AddResData(EmRes type, int64_t value);
  // The notice names the first resource that falls short.
  bool IsResOk(const std::vector<ResItem>& items, bool showNotice) const;
  void SubResDataArray(const std::vector<ResItem>& items);

  // Null when the item is not owned.
  const ItemInfo* GetItemInfo(int id, int type) const;
  // The item, whether it was bought now or before; null when the price is too high.
  const ItemInfo* TryBuyItemInfo(const BuyCostConfig& cfg);
  // Pays for an upgrade and starts it.
  bool TryUpdateItemInfo(const BuyCostConfig& cfg);
  // Finishes the item's running upgrade at once.
  void UpdateItemColdDown(const BuyCostConfig& cfg);
  void TryUseItemInfo(const BuyCostConfig& cfg);
  int GetUseItemId(int type) const;
  void SetUseItemId(int type, int id);
  // 1 for a weapon that is not owned.
  int GetWeaponLevelById(int weaponId) const;

  // These answer 0 or nothing for an item or a level that the tables do not have.
  int GetMaxLevel(int id) const;
  const AttrCfg::Level* GetItemAttr(int id, int level) const;
  const AttrCfg::Level* GetItemAttrById(int id) const;
  std::optional<std::vector<std::string>> GetItemAttrNew(int id) const;

  // Pays the health that the player ended a match with as gold, and awards stars for it.
  void AddGameEndReward(int health, bool isDouble);
  int CanGetRankReward(int rank) const;
  bool SendRankReward(int newRank);
  // Pays for the time since the last quit, and answers how much.
  int GetOfflineReard();

  std::string GetRoleName() const;
  bool ISChangeName() const { return _data.roleName.has_value(); }
  // The reserved names.
  const OrderedMap<std::string, std::string>& GetNameTmpMap();
  bool trySetName(const std::string& name);

  bool GetGuideFinish(GuideType type) const;
  void FinishGuide(GuideType type);

  int GetSetData(EmSet type) const;
  // Applies the setting and stores it rounded.
  void SetSetData(EmSet type, float v);

  static int64_t GetNowTimeSceond();
  void RecordLoginData() const;
  void RecordBattleEndEvent(int rankInbattle, int killCount, const std::string& reward) const;

 private:
  void OnDataInit() override;
  void BringIntoRange();
  void BringItemsIntoRange(int type);
  void BringRewardsIntoRange();
  void InitItems(int type, int starterId);
  void InitSettings();
  RoleInfo::ItemList* ListOf(int type);
  ItemInfo* FindItem(int id, int type);
  void UpdateItemTime(int type);
  void FinishUpgrade(ItemInfo& item);
  void AnnounceItem(std::optional<ItemInfo> item);
  void CountStars();
  void ChangeRankLog(int rank, int value);

  // The stars of all ranks together, 0 until they are counted, and the player's share of them.
  int MAXStar = 0;
  int64_t curStarTotal = -1;
  // Seconds since upgrades last ticked.
  float dt = 0;
  OrderedMap<std::string, std::string> nameMap;
};

}  // namespace tarsk
