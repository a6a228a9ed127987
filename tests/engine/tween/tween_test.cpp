/*
 * Moves tweens on with hand-made steps of time and checks where the object stands, whether the
 * tween still lives and how often the shared completion counter was raised.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

class Tweening : public testing::Test, public TestEngine {
 protected:
  SceneObject& object = scene.Create("Coin");
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweening, StepsFollowOneAnotherAndKeepTheirTotalLength) {
  Animate(object)
      .MoveTo(object, {4, 0, 0}, 0.25f)
      .MoveTo(object, {4, 10, 0}, 0.5f)
      .Eased(Ease::kLinear)
      .OnComplete(count);
  // Half a second in, the first move has used 0.25 s and the second is 0.25 s into its 0.5 s, so y
  // is 5. No step ends at 0.25 s, so the remainder must carry over.
  Step(5, 0.1f);
  EXPECT_LT(glm::distance(object.position(), Vec3(4, 5, 0)), 1e-3f);
  Step(2, 0.1f);
  EXPECT_EQ(completions, 0);
  Step(3, 0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object.position(), Vec3(4, 10, 0));
}

TEST_F(Tweening, ALoopedPunchSwingsOutEachTimeAndLeavesTheScaleAsItWas) {
  const Handle<Tween> punch = &Animate(object).PunchScale(object, {1, 1, 0}, 1, 2, 5).Loop(3);
  // Sixteen steps of 0.0625 s make one second, a whole loop, and a binary float holds that step
  // exactly, so no drift builds up.
  for (int loop = 0; loop < 3; ++loop) {
    Step(4, 0.0625f);
    EXPECT_GT(object.localScale().x, 1.5f);
    Step(12, 0.0625f);
  }
  EXPECT_FALSE(punch);
  EXPECT_EQ(object.localScale(), Vec3(1));
}

TEST_F(Tweening, NeverCompletesOnceKilledOrOwnerless) {
  SceneObject& doomed = scene.Create("Doomed");
  // The owner is gone before the second call has its turn, so neither that call nor the completion
  // may count.
  Animate(doomed).Call([&] { doomed.Destroy(); }).Call(count).OnComplete(count);
  Animate(object).Call([&] { KillTweens(object); }).OnComplete(count);
  Animate(object).OnComplete(count);
  Step(3);
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, StandsStillWhileTimeDoesUnlessToldOtherwise) {
  Service<Clock>().SetTimeScale(0);
  Animate(object).Wait(0.1f).OnComplete(count);
  Animate(object).ScaleTo(object, Vec3(2), 0.1f).IgnoreTimeScale();
  Step(30);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(object.localScale(), Vec3(2));
}

}  // namespace
}  // namespace engine
