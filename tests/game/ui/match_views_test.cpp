/*
 * Tests the timer, pause, result and notice views of a match by sending the events that normally
 * come from a running one. Set-up closes the lobby, and the tests then open views by request, tap
 * through them and watch the time scale, the purse and the coins that fly to it. Payment depends
 * on timing: stars come with the claim, gold when the coins land.
 */
#include "engine/base/clock.h"
#include "game/ui/form_controller.h"
#include "game/ui/match/ui_form_in_game.h"
#include "screens_fixture.h"

namespace tarsk {
namespace {

// The views are opened by their events, without a match behind them.
class MatchViews : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    CloseLobby();
  }

  static void CloseLobby() {
    // Closes the form and nothing more: no match begins. Tests call it again after a result, which
    // leads back to the lobby.
    EventUtil::DispatchEvent(EmEvent::CLOSEUIVIWBYENUM, UItypeEn::LobbyView);
  }
  static float TimeScale() { return Service<Clock>().timeScale(); }
  static int Stars() { return Profile().GetResData(EmRes::Star); }
  static int CoinsInFlight() {
    const auto images = Service<Scene>().FindAll<Image>();
    return static_cast<int>(std::ranges::count_if(
        images, [](const Image* image) { return image->object().name == "Gold.prefab"; }));
  }
};

TEST_F(MatchViews, TheTimerStopsAtZeroAndTheNextTickEndsTheMatch) {
  auto& view = FormController::Ins()->formInGameView->Require<UIFormInGame>();
  // A total of 606 seconds makes second 1 read 605 left, "10:05", and second 531 read 75 left,
  // "01:15". Second 607 would be -1, so the text stays at zero and the view closes.
  view.totalTime = 606;
  Open(UItypeEn::inGameView);
  const std::pair<int, const char*> ticks[] = {
      {1, "10:05"}, {531, "01:15"}, {597, "00:09"}, {606, "00:00"}, {607, "00:00"}};
  for (const auto& [second, shown] : ticks) {
    // Checked before the tick, so the last round proves that the view was still up at zero.
    EXPECT_TRUE(Shows("Timer"));
    EventUtil::DispatchEvent(EmEvent::TIMESECONDUPDATE, second);
    EXPECT_EQ(view.timerText->text(), shown);
  }
  EXPECT_FALSE(Shows("Timer"));
}

// The result, the lobby and the match are closed by request; the other views close themselves.
TEST_F(MatchViews, ARequestToCloseLeavesTheViewsThatCloseThemselves) {
  const auto close = [this](UItypeEn view) {
    EventUtil::DispatchEvent(EmEvent::CLOSEUIVIWBYENUM, view);
    Step();
  };
  Open(UItypeEn::inGameView);
  Open(UItypeEn::pauseView);
  close(UItypeEn::pauseView);
  close(UItypeEn::guideView);
  close(UItypeEn::policy);
  EXPECT_TRUE(Shows("Resume") && Shows("Timer"));
  // The pause screen goes with its match.
  close(UItypeEn::inGameView);
  EXPECT_FALSE(Shows("Timer") || Shows("Resume"));

  // The scene has no privacy form, and a request without its view is no request.
  Open(UItypeEn::pauseView);
  Open(UItypeEn::policy);
  // Neither event carries a view. They must not close the pause screen or bring up the lobby by
  // default.
  EventUtil::DispatchEvent(EmEvent::OPENUIVIWBYENUM);
  EventUtil::DispatchEvent(EmEvent::CLOSEUIVIWBYENUM);
  Step();
  EXPECT_TRUE(Shows("Resume"));
  EXPECT_FALSE(Shows("Play"));
}

TEST_F(MatchViews, PausingStopsTimeAndGivingUpPaysNothing) {
  Open(UItypeEn::inGameView);
  TapAll({"PauseButton", "GiveUp", "Cancel"});
  EXPECT_EQ(TimeScale(), 0);
  Tap("Resume");
  EXPECT_EQ(TimeScale(), 1);
  TapAll({"PauseButton", "GiveUp", "Confirm"});
  Wait(3);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(CanTap("Play") && !Shows("Match"));
  // A sum of zero stands for no gold and no star.
  EXPECT_EQ(Gold() + Stars(), 0);
}

TEST_F(MatchViews, TheCircleNoticeOfOneMatchDoesNotCutShortThatOfTheNext) {
  FormController::Ins()->ShowCircleNotice();
  // The notice lasts about 1.5 seconds, and the match ends after one of them. If the old countdown
  // ran on, it would hide the second notice after half a second, well before the check at 1.4.
  Wait(1);
  World().generic().CreateEntity().AddGameEnd(1);
  Step(2);
  EXPECT_FALSE(Shows("CircleNotice"));
  FormController::Ins()->ShowCircleNotice();
  Wait(1.4f);
  EXPECT_TRUE(Shows("CircleNotice"));
  Wait(0.2f);
  EXPECT_FALSE(Shows("CircleNotice"));
}

TEST_F(MatchViews, AResultPaysWhenItsCoinsLand) {
  Open(UItypeEn::ResultView, 0.0f);
  // Without gold there is nothing to double, and the star is paid at once, with no coins to wait
  // for.
  EXPECT_FALSE(Shows("Double"));
  Tap("Claim");
  EXPECT_EQ(Stars(), 1);

  CloseLobby();
  Open(UItypeEn::ResultView, 37.0f);
  EXPECT_EQ(Read("Gain"), "37");
  Tap("Claim");
  Wait(1.3f);
  // Ten coins stand for 37 gold, while smaller sums below fly one coin for each piece. The purse
  // stays at 0 until they land, about 1.5 seconds after the claim.
  EXPECT_EQ(CoinsInFlight(), 10);
  EXPECT_EQ(Gold(), 0);
  Wait(0.2f);
  EXPECT_EQ(CoinsInFlight(), 0);
  EXPECT_EQ(Read("Wealth/Gold"), "37");
  EXPECT_TRUE(CanTap("Play"));
}

TEST_F(MatchViews, AResultPaysOnceHoweverItsButtonsAreHammered) {
  for (const bool doubled : {false, true}) {
    Profile().SetResData(EmRes::Gold, 0);
    const int stars = Stars();
    CloseLobby();
    Open(UItypeEn::ResultView, 4.0f);
    doubled ? WatchVideo("Double") : Tap("Claim");
    // These taps go on after the first claim, and the event below reports a second finished video.
    // Neither may add coins, gold or a star.
    for (int i = 0; i < 15; ++i) TapAll({"Claim", "Double"});
    World().game().ReplaceGameAdvertisement(AdvertisementType::DoubleGold);
    EventUtil::DispatchEvent(EmEvent::ADVERTISEMENTPLAYCOMPLETE);
    EXPECT_EQ(CoinsInFlight(), doubled ? 8 : 4);
    Wait(5);
    EXPECT_EQ(Gold(), doubled ? 8 : 4);
    EXPECT_EQ(Stars(), stars + 1);
  }
}

TEST_F(MatchViews, APauseInTheVeryFrameThatTheMatchEndsDoesNotOutliveIt) {
  Open(UItypeEn::inGameView);
  Tap("PauseButton");
  // Sent without a step after the tap, and later than any match lasts, so the end meets a pause
  // that has just begun. The result must be usable and time must run again.
  EventUtil::DispatchEvent(EmEvent::TIMESECONDUPDATE, std::numeric_limits<int>::max());
  Step();
  EXPECT_FALSE(Shows("GiveUp"));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(CanTap("Claim"));
}

}  // namespace
}  // namespace tarsk
