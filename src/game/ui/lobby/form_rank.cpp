/*
 * Shows one page for each rank, with its stars, its reward and whether that can be claimed. Pages
 * count from 0 and ranks from 1, and RankShown converts between them. DrawPage reads the claim
 * state afresh from the profile, while OnRewardChange updates it in place when an event reports a
 * change to the rank on display.
 */
#include "game/ui/lobby/form_rank.h"

#include "engine/scene/reference.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/ui/overlays/ui_top.h"

namespace tarsk {

void FormRank::DeclareFields(Fields& f) {
  PagedForm::DeclareFields(f);
  f("returnButton", returnButton)("rewardCon", rewardCon)("txtGold", txtGold)("txtDia", txtDia);
  f("rankLv", rankLv)("starList", starList)("arrowList", arrowList)("rankList", rankList);
  f("btnGet", btnGet)("canGet", canGet)("cantGet", cantGet)("hasGot", hasGot);
}

void FormRank::OnEnable() {
  BindWhileShown(btnLeft, &FormRank::OnLeft);
  BindWhileShown(btnRight, &FormRank::OnRight);
  BindWhileShown(btnGet, &FormRank::OnGet);
  BindWhileShown(returnButton, &FormRank::OnReturnClick);
  ListenWhileShown(EmEvent::RANKREWARDCHANGE, &FormRank::OnRewardChange);
  allCnt = static_cast<int>(Config().RankRewardCfgMap.size());
  // Opens on the player's own rank: rank 3 is page 2.
  ShowIndex(Profile().GetResData(EmRes::Rank) - 1);
}

void FormRank::DrawPage() {
  const RankRewardCfg* rank = Config().RankRewardCfgMap.Find(RankShown());
  // A rank without a configuration leaves the previous drawing untouched.
  if (!rank) return;
  ShowClaimState(Profile().CanGetRankReward(RankShown()));
  rankLv->SetText(rank->RankName);
  txtGold->SetText(std::to_string(rank->Gold));
  txtDia->SetText(std::to_string(rank->Diamond));

  const bool isPlayersRank = RankShown() == Profile().GetResData(EmRes::Rank);
  // Two stars put the arrow at slot 1. On another rank's page, or with no stars, the slot is -1,
  // which matches no arrow.
  const int playersSlot = isPlayersRank ? Profile().GetResData(EmRes::Star) - 1 : -1;
  for (int i = 0; i < std::ssize(starList); ++i) SetShown(starList[i], i < rank->Star);
  for (int i = 0; i < std::ssize(arrowList); ++i) SetShown(arrowList[i], i == playersSlot);
  for (int i = 0; i < std::ssize(rankList); ++i) SetShown(rankList[i], i == curIndex);
}

// A state that is neither ready nor claimed counts as not yet available, so new states fall under
// cantGet. The button works only when the reward is ready.
void FormRank::ShowClaimState(int state) {
  const bool ready = state == RoleModule::kRewardReady;
  const bool claimed = state == RoleModule::kRewardClaimed;
  SetShown(canGet, ready);
  SetShown(hasGot, claimed);
  SetShown(cantGet, !ready && !claimed);
  btnGet->SetEnabled(ready);
  btnGet->interactable = ready;
}

void FormRank::OnRewardChange(const EventArgs& args) {
  // The event carries the rank and its new state. A change to another rank can be ignored, since
  // DrawPage asks for the state when that page is drawn.
  if (args.Get<int>(0) == RankShown()) ShowClaimState(args.Get<int>(1));
}

void FormRank::OnGet() {
  // The tip appears only if the profile accepts the claim.
  if (Profile().SendRankReward(RankShown())) {
    UITop::Ins()->ShowTips("领取成功\n<small>Reward collected</small>");
  }
}

void FormRank::OnReturnClick() {
  Hide();
  formController->LobbyActive();
}

}  // namespace tarsk
