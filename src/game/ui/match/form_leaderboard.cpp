/*
 * Shows the result of a match and pays out its coins. InitArgs keeps the event's arguments, and
 * the collect button or a finished video sends GOLDFLY, which FlyCoin turns into a coin animation.
 * EndGameIfDoubleReward then credits the profile from the kept arguments and returns to the lobby.
 * The flag coinsFlying_ blocks a second collection during the flight, and emptying _args blocks a
 * second payment.
 */
#include "game/ui/match/form_leaderboard.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/scene/reference.h"
#include "game/battle/input/controls.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/core/sound_util.h"
#include "game/ui/overlays/dialogs.h"
#include "game/ui/overlays/ui_top.h"
#include "game/ui/requests.h"

namespace tarsk {
namespace {

constexpr int kMostCoins = 10;
constexpr int kFewestCoins = 1;
constexpr float kBurstRadius = 5;
constexpr float kBurstSeconds = 0.3f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kCollectSeconds = 0.3f;
constexpr const char* kCoinAddress = "Assets/CustomResources/Prefab/UIUtil/Gold.prefab";
constexpr int kLastRankWithStars = 3;

}  // namespace

void FormLeaderboard::DeclareFields(Fields& f) {
  f("name", name)("getReward", getReward)("getRewardByWatchAd", getRewardByWatchAd);
  f("defeatNum", defeatNum)("starNum", starNum)("goldGain", goldGain);
  f("First", First)("Success", Success)("Fail", Fail);
}

ActionSource::Actions FormLeaderboard::actions() {
  return {{"startGuide", [this] { startGuide(); }}};
}

void FormLeaderboard::OnEnable() {
  // The same form serves match after match, so the flag from the last flight has to be cleared.
  coinsFlying_ = false;
  BindWhileShown(getReward, &FormLeaderboard::GetReward);
  BindWhileShown(getRewardByWatchAd, &FormLeaderboard::GetRewardByWatAdvertiseMent);
  ListenWhileShown(EmEvent::ADVERTISEMENTPLAYCOMPLETE, &FormLeaderboard::OnAdverComplete);
  ListenWhileShown(EmEvent::GOLDARRIVE, &FormLeaderboard::OnGoldArrive);
  ListenWhileShown(EmEvent::GOLDFLY, &FormLeaderboard::FlyCoin);
  PutControlsAway();
}

void FormLeaderboard::OnDisable() {
  // The base call releases the bindings made in OnEnable; without it they would be added again at
  // the next showing.
  Form::OnDisable();
  SetJoystickShown(true);
}

void FormLeaderboard::InitArgs(const EventArgs& args) {
  // Kept until EndGameIfDoubleReward takes it, since the payment comes only after the player has
  // chosen how to collect.
  _args = args;
  InitViewShow(args);
}

void FormLeaderboard::InitViewShow(const EventArgs& args) {
  const std::string health = fmt::format("{}", args.Get<float>(1));
  SoundUtil::Play(&SoundUtil::bgmResult);
  name->SetText(Profile().GetRoleName());
  goldGain->SetText(health);
  // With nothing to double, the video is not offered.
  SetShown(getRewardByWatchAd, health != "0");
  // Text that does not parse counts as 0 coins, and GetReward then ends the screen without a
  // flight.
  coinNum = ParseInt(health).value_or(0);
  defeatNum->SetText(health);
}

void FormLeaderboard::GetReward() {
  if (coinsFlying_) return;
  if (coinNum <= 0) return EndGameIfDoubleReward(false);
  // Reaches FlyCoin through the listener set in OnEnable; 0 asks for the plain amount and 1 for
  // the double.
  EventUtil::DispatchEvent(EmEvent::GOLDFLY, 0);
}

void FormLeaderboard::GetRewardByWatAdvertiseMent() {
  if (!coinsFlying_) RequestVideo(AdvertisementType::DoubleGold);
}

void FormLeaderboard::OnAdverComplete() {
  // The lobby's videos raise the same event, so the purpose of the last one is checked before gold
  // is paid.
  if (coinsFlying_ || !LastVideoWasFor(AdvertisementType::DoubleGold)) return;
  ShowCentreTip("您已双倍领取金币！\n<small>Double gold collected!</small>");
  EventUtil::DispatchEvent(EmEvent::GOLDFLY, 1);
}

void FormLeaderboard::FlyCoin(const EventArgs& args) {
  // Sets the flag and tests its old value in one step, so only the first GOLDFLY of a showing
  // starts a flight.
  if (std::exchange(coinsFlying_, true)) return;
  const int mode = args.Get<int>(0);
  const bool isDouble = mode == 1;
  // With coinNum 15, mode 0 gives 15, mode 1 gives 30 and other modes give 0.
  const int icons = isDouble ? 2 * coinNum : mode == 0 ? coinNum : 0;
  World().uI().CreateEntity().AddUICollect(
      icons, kMostCoins, kFewestCoins, kBurstRadius, kBurstSeconds, kFlightSeconds, kCollectSeconds,
      goldGain->object().position(), UITop::Ins()->goldImage->object().position(), kCoinAddress,
      std::string(LastSegment(kCoinAddress)), isDouble ? 1 : 0);
  SoundUtil::Play(&SoundUtil::sfxUICoin);
}

void FormLeaderboard::EndGameIfDoubleReward(bool isDouble) {
  // Takes the result out before paying, so a repeated call finds nothing and returns.
  const std::optional<EventArgs> result = std::exchange(_args, std::nullopt);
  if (!result) return;
  // The fraction is cut off, so 12.7 pays as 12. The doubling is left to the profile, which gets
  // the plain amount and the flag.
  Profile().AddGameEndReward(static_cast<int>(result->Get<float>(1)), isDouble);
  Hide();
  EventUtil::DispatchEvent(EmEvent::OPENUIVIWBYENUM, UItypeEn::LobbyView);
  RequestPlayerForLobby();
}

void FormLeaderboard::startGuide() {
  // The first call only raises the flag; the guide is requested from the second call on.
  if (std::exchange(_guideFlag, true)) RequestGuide(GuideType::getmoreGold);
}

int FormLeaderboard::GetGoldNum(int kill, int rank) {
  const RewardCfg* reward = FindRewards();
  // With Rank1 100, KillGold 5 and Rank2 10, three kills at rank 2 give 100 + 15 - 20 = 95.
  // Without a reward entry the result is 0.
  return reward ? reward->Rank1 + kill * reward->KillGold - rank * reward->Rank2 : 0;
}

int FormLeaderboard::GetStarNum(int rank, bool eatChiken) {
  // Rank 4 and below lose a star whatever the second argument says; rank 3 gains one, or two with
  // eatChiken.
  if (rank > kLastRankWithStars) return -1;
  return eatChiken ? 2 : 1;
}

void FormLeaderboard::showPlane(bool fir, bool suc, bool fai) {
  SetShown(First, fir);
  SetShown(Success, suc);
  SetShown(Fail, fai);
}

}  // namespace tarsk
