/*
 * Checks how tutorial lessons open, freeze the game, close and are recorded as finished. Teach
 * requests a lesson as the game would, and the tests then wait out the reading time, confirm, and
 * look at the profile, the time scale and the game status. Closing takes half a second after
 * confirming, and several tests act inside that gap. The last test starts its own game to vary the
 * frame rate.
 */
#include "engine/base/clock.h"
#include "game/ui/form.h"
#include "screens_fixture.h"

namespace tarsk {
namespace {

class Guide : public ScreensFixture {
 protected:
  Guide() : ScreensFixture({.tutorial = true}) {}

  void Teach(GuideType step) {
    RequestGuide(step);
    Step(2);
  }
  static SceneObject& OnCanvas(std::string_view path) {
    return *Service<Scene>().Find("Canvas")->Find(path);
  }
  static float TimeScale() { return Service<Clock>().timeScale(); }
  static GameStatues Status() { return World().generic().gameStatue().gameStatus; }
};

TEST_F(Guide, EveryLessonHasOnePictureAndIsTaughtOnce) {
  EXPECT_TRUE(Profile().GetGuideFinish(GuideType::gameStart));
  // Fetched once and kept: the pictures come and go as children of this object, which itself
  // stays.
  const SceneObject& place = OnCanvas("Guide/Lesson/Card/Picture");
  for (const auto& [id, lesson] : Config().playerGuideMsp) {
    Open(UItypeEn::guideView, lesson.guideType);
    EXPECT_EQ(Read("Instruction"), lesson.instruction);
    EXPECT_EQ(place.childCount(), 1) << lesson.title;
    Wait(kReadingSeconds);
    Tap("Confirm");
    // Longer than the closing half second, so that the second request meets a closed guide and
    // shows nothing because the lesson is finished, not because one is still up.
    Wait(0.6f);
    Teach(lesson.guideType);
    EXPECT_FALSE(Shows("Guide"));
    EXPECT_EQ(place.childCount(), 0);
  }
}

TEST_F(Guide, ALessonLearntIsNotTaughtAgainAfterACrash) {
  Teach(GuideType::getmoreGold);
  Wait(kReadingSeconds);
  Tap("Confirm");
  Wait(1);
  // No Quit comes before this, so the finished lesson must already have been saved.
  Reboot();
  LogIn();
  EXPECT_TRUE(Profile().GetGuideFinish(GuideType::getmoreGold));
}

TEST_F(Guide, FreezesAMatchUntilHalfASecondAfterItIsConfirmed) {
  Open(UItypeEn::inGameView);
  Teach(GuideType::move);
  Wait(kReadingSeconds);
  Tap("Confirm");
  // The time scale is 0 here, so the closing delay has to run on unscaled time or the match would
  // stay frozen.
  Wait(0.4f);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(Status(), GameStatues::GamePause);
  Wait(0.2f);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Status(), GameStatues::GameBegin);
}

TEST_F(Guide, ClosingNeitherStartsAMatchNorEndsThePlayersPause) {
  World().generic().ReplaceGameStatue(GameStatues::GameEnd);
  Teach(GuideType::getmoreGold);
  Wait(kReadingSeconds);
  Tap("Confirm");
  Wait(1);
  // Closing a lesson must put back the status it found, not set GameBegin in every case.
  EXPECT_EQ(Status(), GameStatues::GameEnd);

  EventUtil::DispatchEvent(EmEvent::CLOSEUIVIWBYENUM, UItypeEn::LobbyView);
  Open(UItypeEn::inGameView);
  Teach(GuideType::move);
  Wait(kReadingSeconds);
  // The pause falls within the closing half second. When the lesson then ends, it must leave the
  // time scale at 0 for the pause screen.
  TapAll({"Confirm", "PauseButton"});
  Wait(1);
  EXPECT_FALSE(Shows("Guide"));
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(Guide, ALessonThatComesWhileAnotherClosesStaysUpAndAMissingOneShowsNothing) {
  // There is no lesson for this type, so the request opens nothing.
  Teach(GuideType::rankReward);
  EXPECT_FALSE(Shows("Guide"));
  Teach(GuideType::getmoreGold);
  Wait(kReadingSeconds);
  Tap("Confirm");
  // Comes while the first lesson is closing. The pending close has to finish that lesson without
  // hiding or finishing this one.
  Teach(GuideType::killEnemy);
  Wait(1);
  EXPECT_TRUE(CanTap("Guide/Confirm"));
  EXPECT_TRUE(Profile().GetGuideFinish(GuideType::getmoreGold));
  EXPECT_FALSE(Profile().GetGuideFinish(GuideType::killEnemy));
}

TEST_F(Guide, AHighlightClicksItsControlIfThatIsEnabled) {
  // Found by its path before it moves; the lesson below refers to it by its bare name.
  SceneObject& control = OnCanvas("Lobby/Shops/Hooks");
  control.SetParent(Service<Scene>().Find("Canvas"));
  OnCanvas("Guide").SetParent(control.parent());
  Config().playerGuideMsp[static_cast<int>(GuideType::unlockItem)] = {
      .guideType = GuideType::unlockItem, .touchFlag = true, .touchObj = "Hooks"};
  Teach(GuideType::unlockItem);
  EXPECT_LT(glm::distance(OnCanvas("Guide/Pointing/Target").position(), control.position()), 0.01f);

  control.Require<Button>().SetEnabled(false);
  Wait(kReadingSeconds);
  // The control is disabled, so this tap must leave the lesson up. The second tap needs the
  // highlight to be still there.
  Tap("Target");
  control.Require<Button>().SetEnabled(true);
  Tap("Target");
  EXPECT_TRUE(Shows("Shop"));
  EXPECT_TRUE(Profile().GetGuideFinish(GuideType::unlockItem));
}

// Frames a second, and the seconds between the two clicks.
class DoubleClickOnPlay : public testing::TestWithParam<std::tuple<int, float>> {};

TEST_P(DoubleClickOnPlay, LeavesTheFirstLessonUpUntilItCanBeRead) {
  const auto [rate, gap] = GetParam();
  const float frame = 1.0f / static_cast<float>(rate);
  Playtest game({.tutorial = true});
  game.EnterLobby();
  // Taken while the lobby is open, as the same point is tapped again after the lesson covers it.
  const Vec2 play = game.PointOf("Play");

  game.TapAt(play, frame);
  game.Step(static_cast<int>(gap / frame), frame);
  game.TapAt(play, frame);
  // Past the closing half second: had the second click confirmed the lesson, it would be gone by
  // now.
  game.Step(static_cast<int>(0.6f / frame), frame);
  ASSERT_TRUE(game.Shows("Guide/Confirm"));
  EXPECT_THAT(game.Read("Guide/Title"), testing::HasSubstr("Move"));
  EXPECT_FALSE(Profile().GetGuideFinish(GuideType::move));

  // The same place is the card's button, which now takes the tap of a player who has read it.
  game.TapAt(play, frame);
  game.Step(static_cast<int>(0.6f / frame), frame);
  EXPECT_FALSE(game.Shows("Guide"));
  EXPECT_TRUE(Profile().GetGuideFinish(GuideType::move));
  EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// Nine runs. The latest second click comes about 0.45 seconds after the first and must be ignored,
// while the earliest third tap comes after about 0.67 and must count, so the reading time has to
// lie between them.
INSTANTIATE_TEST_SUITE_P(Guide, DoubleClickOnPlay,
                         testing::Combine(testing::Values(30, 60, 144),
                                          testing::Values(0.07f, 0.25f, 0.45f)));

}  // namespace
}  // namespace tarsk
