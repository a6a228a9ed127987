/*
 * Recomputes the gold and diamonds a player should hold and compares them with the profile. Each
 * Audit looks at what changed since the last one, books the matching costs and rewards in
 * expected_, and fails if the amounts differ, so a change and its payment must fall in the same
 * audit. A separate check does the like for a profile loaded after a restart.
 */
#include "soak/ledger.h"

#include "engine/base/codecs.h"
#include "engine/base/text.h"
#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"

namespace tarsk::soak {

Ledger::Ledger(const Playtest& game) : game_(game), last_(Profile().data()) {
  for (const EmRes kind : {EmRes::Gold, EmRes::Diamond}) {
    expected_[kind] = Profile().GetResData(kind);
  }
  EventUtil::AddListener(EmEvent::ADVERTISEMENTPLAYCOMPLETE, this, &Ledger::OnVideoWatched);
}

void Ledger::Audit() {
  const RoleInfo& now = Profile().data();
  AuditItems(last_.allRoleList, now.allRoleList);
  AuditItems(last_.allMeleeList, now.allMeleeList);
  AuditItems(last_.allShootList, now.allShootList);
  AuditRankRewards(now);
  AuditResult();
  for (const auto& [kind, amount] : expected_) {
    const int held = Profile().GetResData(kind);
    // A negative amount fails even when the books agree with it.
    if (held != amount || held < 0) {
      Fail(fmt::format("{} is {}, but the books say {}", EnumName(kind), held, amount));
    }
  }
  last_ = now;
}

void Ledger::AuditItems(const RoleInfo::ItemList& before, const RoleInfo::ItemList& now) {
  for (const auto& [key, item] : now) {
    const ItemInfo* was = before.Find(key);
    if (!was) {
      Charge(Config().BuyCostConfigMap.Find(item.id)->buyCost);
    } else if (was->updateTime == 0 && (item.updateTime > 0 || item.level > was->level)) {
      // An upgrade is charged when it starts, at the old level's price. If the timer goes from 0
      // to 60 at level 2, the cost for level 2 is booked, and the later rise to 3 costs nothing
      // because the timer was not 0 before it.
      Charge(Config().UpdateCostConfigMap.Find(was->level)->updateCost);
    }
    if (item.level > (was ? was->level + 1 : 1) || item.level > Profile().GetMaxLevel(item.id)) {
      Fail(fmt::format("item {} got level {} for nothing", item.id, item.level));
    }
  }
}

void Ledger::AuditRankRewards(const RoleInfo& now) {
  for (const auto& [rank, state] : now.rewardRankList) {
    if (state != RoleModule::kRewardClaimed) continue;
    // Only the step from ready to claimed pays, so a reward that stays claimed is booked once.
    if (last_.rewardRankList.ValueOr(rank) != RoleModule::kRewardReady) continue;
    const RankRewardCfg& reward = *Config().RankRewardCfgMap.Find(ParseInt(rank).value());
    expected_[EmRes::Gold] += reward.Gold;
    expected_[EmRes::Diamond] += reward.Diamond;
  }
}

void Ledger::AuditResult() {
  if (game_.Shows("Result")) {
    // At the first sight of a result, forgets a video that was watched before it.
    if (!unpaidResult_) mayDouble_ = false;
    unpaidResult_ = ParseInt(game_.Read("Result/Gain")).value();
  } else if (unpaidResult_) {
    // Read and cleared in one go, so a result is paid once, when its screen has gone. A gain of
    // 120 adds 120, or 240 if a video was completed since it appeared.
    const int gain = *std::exchange(unpaidResult_, std::nullopt);
    expected_[EmRes::Gold] += mayDouble_ ? 2 * gain : gain;
  }
}

void Ledger::Charge(const std::vector<ResItem>& price) {
  for (const ResItem& part : price) expected_[part.type] -= part.value;
}

void CheckRestoredProfile(RoleInfo saved, int64_t now) {
  const RewardCfg& rates = *Config().RewardCfgMap.Find(1);
  const int64_t loggedOut = saved.dataMap.ValueOr(EnumName(EmRes::LogOutTime));
  if (loggedOut != 0 && now > loggedOut) {
    saved.dataMap[EnumName(EmRes::LogOutTime)] = 0;
    // The cap applies before the sum is narrowed to an int. With Offline 2 and MaxOffline 150, an
    // absence of 100 would add 150, not 200.
    saved.dataMap[EnumName(EmRes::Gold)] +=
        static_cast<int>(std::min<int64_t>(rates.Offline * (now - loggedOut), rates.MaxOffline));
  }
  const std::string wanted = ToJson(WriteValue(saved));
  const std::string found = ToJson(WriteValue(Profile().data()));
  if (found != wanted)
    Fail(fmt::format("the profile came back as\n{}\nand not as\n{}", found, wanted));
}

}  // namespace tarsk::soak
