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
  const SceneObject& place = OnCanvas("Guide/Lesson/Card/Picture");
  for (const auto& [id, lesson] : Config().playerGuideMsp) {
    Open(UItypeEn::guideView, lesson.guideType);
    EXPECT_EQ(Read("Instruction"), lesson.instruction);
    EXPECT_EQ(place.childCount(), 1) << lesson.title;
    Tap("Confirm");
    Wait(0.6f);
    Teach(lesson.guideType);
    EXPECT_FALSE(Shows("Guide"));
    EXPECT_EQ(place.childCount(), 0);
  }
}

TEST_F(Guide, FreezesAMatchUntilHalfASecondAfterItIsConfirmed) {
  Open(UItypeEn::inGameView);
  Teach(GuideType::move);
  Tap("Confirm");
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
  Tap("Confirm");
  Wait(1);
  EXPECT_EQ(Status(), GameStatues::GameEnd);

  EventUtil::DispatchEvent(EmEvent::CLOSEUIVIWBYENUM, UItypeEn::LobbyView);
  Open(UItypeEn::inGameView);
  Teach(GuideType::move);
  TapAll({"Confirm", "PauseButton"});
  Wait(1);
  EXPECT_FALSE(Shows("Guide"));
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(Guide, ALessonThatComesWhileAnotherClosesStaysUpAndAMissingOneShowsNothing) {
  Teach(GuideType::rankReward);
  EXPECT_FALSE(Shows("Guide"));
  Teach(GuideType::getmoreGold);
  Tap("Confirm");
  Teach(GuideType::killEnemy);
  Wait(1);
  EXPECT_TRUE(CanTap("Guide/Confirm"));
  EXPECT_TRUE(Profile().GetGuideFinish(GuideType::getmoreGold));
  EXPECT_FALSE(Profile().GetGuideFinish(GuideType::killEnemy));
}

TEST_F(Guide, AHighlightClicksItsControlIfThatIsEnabled) {
  SceneObject& control = OnCanvas("Lobby/Shops/Hooks");
  control.SetParent(Service<Scene>().Find("Canvas"));
  OnCanvas("Guide").SetParent(control.parent());
  Config().playerGuideMsp[static_cast<int>(GuideType::unlockItem)] = {
      .guideType = GuideType::unlockItem, .touchFlag = true, .touchObj = "Hooks"};
  Teach(GuideType::unlockItem);
  EXPECT_LT(glm::distance(OnCanvas("Guide/Pointing/Target").position(), control.position()), 0.01f);

  control.Require<Button>().SetEnabled(false);
  Tap("Target");
  control.Require<Button>().SetEnabled(true);
  Tap("Target");
  EXPECT_TRUE(Shows("Shop"));
  EXPECT_TRUE(Profile().GetGuideFinish(GuideType::unlockItem));
}

}  // namespace
}  // namespace tarsk
