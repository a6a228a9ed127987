/*
 * Turns the end of a match, rank rewards and time away into gold, diamonds, stars and ranks. Stars
 * are kept as one running total, counted from the saved rank and stars when a match first ends,
 * and split back into a rank and its stars after each match. Claims and offline pay change the
 * saved state before they pay, so that a handler of the payment events cannot collect twice.
 */
#include <algorithm>

#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/core/profile/role_module.h"

namespace tarsk {
namespace {

constexpr int kHealthForTwoStars = 6;
constexpr int kHealthForThreeStars = 11;

// Health of 5 gives 1 star, 6 to 10 give 2, and 11 gives 3.
int StarsFor(int health) {
  if (health >= kHealthForThreeStars) return 3;
  return health >= kHealthForTwoStars ? 2 : 1;
}

}  // namespace

void RoleModule::AddGameEndReward(int health, bool isDouble) {
  if (FindRewards()) AddResData(EmRes::Gold, int64_t{health} * (isDouble ? 2 : 1));

  if (MAXStar == 0) CountStars();
  // The upper limit keeps the split below from running past the last rank.
  curStarTotal = std::clamp<int64_t>(curStarTotal + StarsFor(health), 0, std::max(MAXStar, 0));

  int rank = 1;
  int stars = static_cast<int>(curStarTotal);
  // A full rank is left only with the next star: with rows of 3 and 5 stars, a total of 3 is rank
  // 1 with 3 stars, and a total of 4 is rank 2 with 1.
  for (const auto& [id, row] : Config().RankRewardCfgMap) {
    if (stars <= row.Star) break;
    stars -= row.Star;
    ++rank;
  }
  if (rank != GetResData(EmRes::Rank)) SetResData(EmRes::Rank, rank);
  if (stars != GetResData(EmRes::Star)) SetResData(EmRes::Star, stars);
  if (CanGetRankReward(rank) == 0) ChangeRankLog(rank, kRewardReady);
  TrySaveData(true);
}

void RoleModule::CountStars() {
  curStarTotal = GetResData(EmRes::Star);
  for (const auto& [id, row] : Config().RankRewardCfgMap) {
    MAXStar += row.Star;
    // Ranks below the current one count in full: rank 3 with 1 star, after rows of 3 and 5, makes
    // 9.
    if (id < GetResData(EmRes::Rank)) curStarTotal += row.Star;
  }
}

int RoleModule::CanGetRankReward(int rank) const {
  return _data.rewardRankList.ValueOr(std::to_string(rank));
}

bool RoleModule::SendRankReward(int newRank) {
  if (CanGetRankReward(newRank) != kRewardReady) return false;
  ChangeRankLog(newRank, kRewardClaimed);
  if (const RankRewardCfg* row = Config().RankRewardCfgMap.Find(newRank)) {
    AddResData(EmRes::Gold, row->Gold);
    AddResData(EmRes::Diamond, row->Diamond);
  }
  return true;
}

// The entry moves to the end, so the saved list reads in the order of events.
void RoleModule::ChangeRankLog(int rank, int value) {
  const std::string key = std::to_string(rank);
  _data.rewardRankList.erase(key);
  _data.rewardRankList[key] = value;
  TrySaveData(true);
  EventUtil::DispatchEvent(EmEvent::RANKREWARDCHANGE, rank, value);
}

int RoleModule::GetOfflineReard() {
  const int64_t loggedOut = GetResData(EmRes::LogOutTime);
  const RewardCfg* row = FindRewards();
  if (loggedOut == 0 || !row) return 0;

  // A time of leaving that is still to come earns nothing, however far off it is.
  const int64_t earned = row->Offline * std::max<int64_t>(GetNowTimeSceond() - loggedOut, 0);
  // At 2 gold a second, 1000 seconds earn 2000, but a limit of 500 pays 500.
  const int64_t reward = std::min<int64_t>(earned, row->MaxOffline);
  // Returns with the logout time still in place, so a later call measures from the same moment.
  if (reward < 1) return 0;
  SetResData(EmRes::LogOutTime, 0);
  AddResData(EmRes::Gold, reward);
  TrySaveData(true);
  return static_cast<int>(reward);
}

}  // namespace tarsk
