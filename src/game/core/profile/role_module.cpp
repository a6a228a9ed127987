/*
 * Sets up a loaded profile and serves its resources, name, tutorial steps and analytics events.
 * OnDataInit first brings the saved values into range, then fills in what the save lacks, so that
 * later methods find the entries they count on. After that, resource changes made by AddResData
 * and SubResDataArray end in SetResData, which stores the value, marks the profile and announces
 * the change, in that order. Subtracting does not check the balance, so a price has to pass
 * IsResOk first.
 */
#include "game/core/profile/role_module.h"

#include <algorithm>
#include <limits>

#include "engine/base/application.h"
#include "engine/base/text.h"
#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/core/upward_calls.h"
#include "game/world/config/res_name_util.h"

namespace tarsk {
namespace {

constexpr int kStarterRole = 103;
constexpr int kStarterMelee = 203;
constexpr int kStarterHook = 303;
constexpr int kReservedNamesRow = 1;

// Without an analytics service the event is dropped.
void Record(std::string_view eventName, const std::vector<IAnalytics::Argument>& args) {
  if (auto* analytics = FindService<IAnalytics>()) analytics->RecordEvent(eventName, args);
}

// The round in play holds its own copy of each name, found by actor id, so a rename has to be
// carried over to it.
void RenameInRoundRecord(const std::string& name) {
  GameContext& game = World().game();
  const GameEntity* player = FindPlayer();
  if (!game.hasGameRoundRecord() || !player || !player->hasActorId()) return;

  auto& records = game.gameRoundRecord().gameRoundRecordList;
  if (ActorRoundData* record = records.Find(player->actorId().id)) record->name = name;
  game.ReplaceGameRoundRecord(records);
}

}  // namespace

// These writes go straight into the record: they are neither announced nor a change to save.
void RoleModule::OnDataInit() {
  // Comes first, so that the steps below work on values in range. It lets a rank of 0 through,
  // which marks a new profile: that one starts at rank 1 with the reward ready.
  BringIntoRange();
  if (GetResData(EmRes::Rank) == 0) {
    _data.dataMap[EnumName(EmRes::Rank)] = 1;
    _data.rewardRankList.TryAdd("1", kRewardReady);
  }
  // Follows the setting of the rank, so that a new profile reports rank 1 and not 0.
  RecordLoginData();
  _data.dataMap.TryAdd(EnumName(EmRes::privatePolicy), 0);

  InitItems(static_cast<int>(EquipType::Charactor), kStarterRole);
  InitItems(static_cast<int>(EquipType::Melee), kStarterMelee);
  InitItems(static_cast<int>(EquipType::Shoot), kStarterHook);
  for (const EnumMember& step : EnumMembers<GuideType>()) {
    // FinishGuide marks only entries that exist, so every step is given one; steps already
    // finished stay so.
    _data.newPlayerGuideMap.TryAdd(std::string(step.name), false);
  }
  InitSettings();
}

// GetOfflineReard pays for the time that passes from this moment.
void RoleModule::OnPreExit() { SetResData(EmRes::LogOutTime, GetNowTimeSceond()); }

int64_t RoleModule::GetResData(EmRes type) const { return _data.dataMap.ValueOr(EnumName(type)); }

void RoleModule::SetResData(EmRes type, int64_t value) {
  _data.dataMap[EnumName(type)] = value;
  TrySaveData();
  // Sent last, so that handlers read the new value, and sent even when the value is the same as
  // before.
  EventUtil::DispatchEvent(EmEvent::RES_CHANGE, type, value);
}

void RoleModule::AddResData(EmRes type, int64_t value) {
  using Limits = std::numeric_limits<int>;
  // With 2147483600 held, adding 100 stops at 2147483647. The lower limit is that of an int, not
  // 0.
  const int64_t sum = std::clamp<int64_t>(GetResData(type) + value, Limits::min(), Limits::max());
  SetResData(type, static_cast<int>(sum));
}

// The first entry that falls short ends the check; an empty list can always be paid.
bool RoleModule::IsResOk(const std::vector<ResItem>& items, bool showNotice) const {
  for (const ResItem& item : items) {
    if (GetResData(item.type) >= item.value) continue;
    if (showNotice && Current<ITipDisplay>()) {
      const int type = static_cast<int>(item.type);
      Current<ITipDisplay>()->ShowTips(ResNameUtil::GetName(type) + "不足\n<small>Not enough " +
                                       ResNameUtil::GetCaption(type) + "</small>");
    }
    return false;
  }
  return true;
}

void RoleModule::SubResDataArray(const std::vector<ResItem>& items) {
  // Widened before the sign is turned, since the smallest int has no positive counterpart. Each
  // entry sends its own RES_CHANGE.
  for (const ResItem& item : items) AddResData(item.type, -int64_t{item.value});
}

std::string RoleModule::GetRoleName() const {
  if (_data.roleName) return *_data.roleName;
  const BuyCostConfig* role = Config().BuyCostConfigMap.Find(GetResData(EmRes::chractorType));
  return role ? role->name : "error";
}

// The names are split on first use and kept. While the row cannot be found the map stays empty,
// and the next call tries again.
const OrderedMap<std::string, std::string>& RoleModule::GetNameTmpMap() {
  const GlobalCfg* row = nameMap.empty() ? Config().globalCfgsMsp.Find(kReservedNamesRow) : nullptr;
  if (row) {
    for (std::string_view name : Split(row->Str, '|')) nameMap[std::string(name)] = name;
  }
  return nameMap;
}

bool RoleModule::trySetName(const std::string& name) {
  if (GetNameTmpMap().contains(name)) return false;
  _data.roleName = name;
  TrySaveData(true);
  // Handlers run before the round record is renamed, so one that reads that record still finds the
  // old name.
  EventUtil::DispatchEvent(EmEvent::SETNAME, name);
  RenameInRoundRecord(name);
  return true;
}

bool RoleModule::GetGuideFinish(GuideType type) const {
  for (const EnumMember& step : EnumMembers<GuideType>()) {
    if (step.value == static_cast<int>(type)) return _data.newPlayerGuideMap.ValueOr(step.name);
  }
  return false;
}

void RoleModule::FinishGuide(GuideType type) {
  if (bool* finished = _data.newPlayerGuideMap.Find(EnumName(type))) *finished = true;
}

int64_t RoleModule::GetNowTimeSceond() { return Service<Application>().wallClock(); }

void RoleModule::RecordLoginData() const {
  Record(YouMengEvent::eventLogin, {static_cast<int>(GetResData(EmRes::Rank))});
}

void RoleModule::RecordBattleEndEvent(int rankInbattle, int killCount,
                                      const std::string& reward) const {
  // The rank sent is the one held at the moment of the call, so it includes a promotion only if
  // that was granted before.
  Record(YouMengEvent::eventBattleResult,
         {rankInbattle, killCount, reward, static_cast<int>(GetResData(EmRes::Rank))});
}

}  // namespace tarsk
