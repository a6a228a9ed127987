#include <algorithm>
#include <limits>

#include "engine/base/text.h"
#include "engine/canvas/unicode.h"
#include "game/core/lookups.h"
#include "game/core/profile/role_module.h"

namespace tarsk {
namespace {

constexpr int kSecondsPerMinute = 60;

int64_t Clamped(int64_t value, int64_t low, int64_t high) {
  return std::clamp(value, low, std::max(low, high));
}

// The number that a key of ids or ranks spells in decimal, written as the game writes it.
std::optional<int> IdOf(const std::string& key) {
  const std::optional<int> id = ParseInt(key);
  return id && std::to_string(*id) == key ? id : std::nullopt;
}

}  // namespace

// A save may come from anywhere, so whatever it holds is brought into the range that the rules
// use, against the tables of what exists; a save that the game wrote is left as it is. A rank of 0
// stays, for a profile that has not been given its first rank.
void RoleModule::BringIntoRange() {
  using Limits = std::numeric_limits<int>;
  for (auto& [name, value] : _data.dataMap) {
    if (name != EnumName(EmRes::LogOutTime)) value = Clamped(value, Limits::min(), Limits::max());
  }
  const auto& ranks = Config().RankRewardCfgMap;
  for (EmRes purse : {EmRes::Gold, EmRes::Diamond, EmRes::LogOutTime}) {
    if (int64_t* held = _data.dataMap.Find(EnumName(purse))) *held = std::max<int64_t>(*held, 0);
  }
  if (int64_t* rank = _data.dataMap.Find(EnumName(EmRes::Rank)); rank && *rank != 0) {
    *rank = Clamped(*rank, 1, std::ssize(ranks));
  }
  if (int64_t* stars = _data.dataMap.Find(EnumName(EmRes::Star))) {
    const RankRewardCfg* rank = ranks.Find(std::max(static_cast<int>(GetResData(EmRes::Rank)), 1));
    *stars = Clamped(*stars, 0, rank ? rank->Star : 0);
  }
  BringRewardsIntoRange();
  // A setting is on or off, and each rule that reads one takes whatever is not 0 for on.
  for (const EnumMember& setting : EnumMembers<EmSet>()) {
    if (int* value = _data.setMap.Find(setting.name)) *value = *value != 0 ? 1 : 0;
  }

  for (int type : {static_cast<int>(EquipType::Charactor), static_cast<int>(EquipType::Melee),
                   static_cast<int>(EquipType::Shoot)}) {
    BringItemsIntoRange(type);
  }

  // The name is held to what the rename field lets through; it never lets an empty one through.
  if (_data.roleName) {
    const std::u32string name = WithoutControlCharacters(*_data.roleName);
    _data.roleName = EncodeUtf8(std::u32string_view(name).substr(0, kLongestName));
    if (_data.roleName->empty()) _data.roleName.reset();
  }
}

// Every rank that the player has reached has its reward, ready or claimed, so that none is lost;
// a rank not reached keeps only a state that the rules know. Ranks that the table lacks go.
void RoleModule::BringRewardsIntoRange() {
  const auto& ranks = Config().RankRewardCfgMap;
  const int64_t reached = GetResData(EmRes::Rank);
  OrderedMap<std::string, int> rewards;
  for (const auto& [key, state] : _data.rewardRankList) {
    const int rank = IdOf(key).value_or(0);
    if (!ranks.contains(rank)) continue;
    if (state == kRewardReady || state == kRewardClaimed) {
      rewards.TryAdd(key, state);
    } else if (rank <= reached) {
      rewards.TryAdd(key, kRewardReady);
    }
  }
  for (const auto& [rank, row] : ranks) {
    if (rank <= reached) rewards.TryAdd(std::to_string(rank), kRewardReady);
  }
  _data.rewardRankList = std::move(rewards);
}

// Only items that the tables have are kept, under their own ids, each at a level that the upgrade
// table reaches, with no more of a running upgrade left than that level's upgrade takes.
void RoleModule::BringItemsIntoRange(int type) {
  const auto& costs = Config().UpdateCostConfigMap;
  RoleInfo::ItemList kept;
  for (auto [key, item] : *ListOf(type)) {
    const BuyCostConfig* row = Config().BuyCostConfigMap.Find(IdOf(key).value_or(0));
    if (!row || row->type != type) continue;
    item.id = row->id;
    item.level = static_cast<int>(Clamped(item.level, 1, std::ssize(costs)));
    const UpdateCostConfig* cost =
        item.level < std::ssize(costs) ? costs.Find(item.level) : nullptr;
    const int64_t longest = cost ? int64_t{cost->updateTime} * kSecondsPerMinute : 0;
    item.updateTime = static_cast<int>(Clamped(item.updateTime, 0, longest));
    kept.TryAdd(key, item);
  }
  *ListOf(type) = std::move(kept);
}

}  // namespace tarsk
