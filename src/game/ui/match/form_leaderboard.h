#pragma once

#include <optional>

#include "game/ui/form.h"

namespace tarsk {

// The result view: pays the player's remaining health as gold, once, and returns to the lobby.
class FormLeaderboard : public Form, public ActionSource {
 public:
  void DeclareFields(Fields& f) override;
  Actions actions() override;

  // Both take the request that opened the view: [ResultView, health].
  void InitArgs(const EventArgs& args);
  void InitViewShow(const EventArgs& args);

  static int GetGoldNum(int kill, int rank);
  static int GetStarNum(int rank, bool eatChiken);
  void showPlane(bool fir, bool suc, bool fai);
  void startGuide();

  Handle<Text> name;
  Handle<Button> getReward;
  Handle<Button> getRewardByWatchAd;
  Handle<Text> defeatNum, starNum, goldGain;
  Handle<Text> First, Success, Fail;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void GetReward();
  void GetRewardByWatAdvertiseMent();
  void OnAdverComplete();
  void FlyCoin(const EventArgs& args);
  void OnGoldArrive(const EventArgs& args) { EndGameIfDoubleReward(args.Get<int>(0) == 1); }
  void EndGameIfDoubleReward(bool isDouble);

  std::optional<EventArgs> _args;
  bool _guideFlag = false;
  int coinNum = 0;
  // From then on the result is spoken for, and neither button nor a late video changes it.
  bool coinsFlying_ = false;
};

}  // namespace tarsk
