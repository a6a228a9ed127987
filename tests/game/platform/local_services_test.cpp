/*
 * Checks login, rewarded videos and the privacy text as the local game provides them. An event
 * asks for a video, which appears as a card on the screen; taps go in through Input, and the
 * reward comes back as an event that the fixture counts. Requests and taps take effect over
 * frames, so steps follow them.
 */
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/events/event_util.h"
#include "game/platform/login_util.h"
#include "game/platform/platform_settings.h"
#include "support/game/playtest.h"

namespace tarsk {
namespace {

constexpr Vec2 kAboveTheCard{270, 850};

class LocalServicesTest : public testing::Test, public Tracked {
 protected:
  LocalServicesTest() {
    game.Step(3);
    EventUtil::AddListener(EmEvent::ADVERTISEMENTPLAYCOMPLETE, this, &LocalServicesTest::OnReward);
  }

  void OnReward() { ++rewards; }
  // Down and up are reported within one frame, and the steps let the tap take effect.
  void TapAt(Vec2 point) {
    Service<Input>().ReportPointer(PointerPhase::kDown, 0, point);
    Service<Input>().ReportPointer(PointerPhase::kUp, 0, point);
    game.Step(3);
  }

  Playtest game;
  int rewards = 0;
};

TEST_F(LocalServicesTest, TheLocalPlayerIsAdmitted) {
  LoginUtil::Ins()->StartLogin(EmLoginType::TAPTAP);
  game.Step(5);
  EXPECT_EQ(LoginUtil::Ins()->GetFileName(), "TAPlocal");
}

TEST_F(LocalServicesTest, TheCardBlocksTheScreenAndPaysAfterThreeRealSeconds) {
  Scene& scene = Service<Scene>();
  SceneObject& below = scene.Create("Below", scene.Find("Canvas"));
  below.Add<Panel>().raycastTarget = true;
  int clicks = 0;
  below.Add<Button>().onClick.Connect(*this, [&] { ++clicks; });

  // Game time stands still, so the card has to count real time.
  Service<Clock>().SetTimeScale(0);
  EventUtil::DispatchEvent(EmEvent::PLAYADVERTISEMENT);
  // Asking again while the card is up must not pay twice.
  EventUtil::DispatchEvent(EmEvent::PLAYADVERTISEMENT);
  TapAt(kAboveTheCard);
  // At about 2.8 seconds the card still holds; 0.3 more takes it past 3.
  game.Wait(2.8f);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(rewards, 0);

  game.Wait(0.3f);
  TapAt(kAboveTheCard);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(rewards, 1);
}

TEST_F(LocalServicesTest, OneCardAfterAnotherCanBeSkipped) {
  Scene& scene = Service<Scene>();
  for (int round = 1; round <= 2; ++round) {
    EventUtil::DispatchEvent(EmEvent::PLAYADVERTISEMENT);
    game.Step();
    // Looked up anew each round, as a skip removes the card.
    const Vec3 skip = scene.Find("SkipVideo")->position();
    TapAt(scene.Find("UICamera")->Require<Camera>().WorldToScreenPoint(skip));
    game.Step(3);
    EXPECT_EQ(rewards, round);
    EXPECT_EQ(scene.Find("VideoCard"), nullptr);
  }
  EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST_F(LocalServicesTest, ThePrivacyAddressLeadsToATextThatShipsWithTheGame) {
  std::string opened;
  // Catches the address instead of opening it.
  Service<Application>().openAddress = [&](const std::string& address) { opened = address; };
  OpenPrivacyPolicy();
  const std::string file = "/" + PlatformSettings::Load()->privacyAddress;
  EXPECT_THAT(opened, testing::AllOf(testing::StartsWith("file:///"), testing::EndsWith(file)));
  EXPECT_TRUE(FileExists(ExecutableFolder() + file));
}

}  // namespace
}  // namespace tarsk
