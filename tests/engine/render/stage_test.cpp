/*
 * Checks the camera's conversions between world and screen, and how particle systems count, stop
 * and reset. Scenes are loaded from JSON and time moves only through Step and Wait, so particle
 * numbers can be worked out exactly.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

struct Staging : testing::Test, TestEngine {};

TEST_F(Staging, ACameraConvertsBetweenTheWorldAndAScreenThatBeginsAtTheBottomLeft) {
  Service<Application>().screenSize = {100, 200};
  SceneObject& object = Load(R"({"position": [0, 10, 0], "rotation": [90, 0, 0],
    "Camera": {"main": true, "fieldOfView": 90, "orthographicSize": 10}})");
  // At depth 10 a 90 degree field of view and an orthographic size of 10 both see 10 units up and,
  // on this narrow screen, 5 to the side, so one set of numbers serves both projections. The
  // point's x of 2.5 is halfway to the right edge, pixel 75; its z of -5 is halfway down, pixel
  // 50.
  Camera& camera = *Camera::Main();
  const Vec3 point{2.5f, 0, -5};
  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint(point), Vec3(75, 50, 10)), 0.001f);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint({75, 50, 10}), point), 0.001f);
    const Ray ray = camera.ScreenPointToRay({75, 50});
    // Follows the ray to where it meets the ground, y = 0.
    EXPECT_LT(glm::distance(ray.At(-ray.origin.y / ray.direction.y), point), 0.001f);
    EXPECT_LT(camera.WorldToViewportPoint({0, 11, 0}).z, 0);
  }
  object.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Staging, ParticlesComeInTheSameNumbersAtAnyFrameRateAndThenEnd) {
  for (int rate : {10, 60, 240}) {
    auto& system =
        Load(R"({"ParticleSystem": {"burst": 5, "rate": 21, "duration": 0.5, "life": 2}})")
            .Require<ParticleSystem>();
    // One second in all, at each rate. Half a second at 21 gives 10.5, so 10 whole particles join
    // the burst of 5, and none has reached its life of 2 yet.
    Step(rate, 1.0f / rate);
    EXPECT_EQ(system.particleCount(), 15) << rate;
    EXPECT_TRUE(system.IsPlaying());
    Wait(2);
    EXPECT_FALSE(system.IsPlaying());
  }
}

TEST_F(Staging, AnEffectPlaysAndStopsWithItsChildrenAndComesCleanFromAPool) {
  // Draws from a copy, which leaves the service's generator where it was; the last check shows
  // that the effects did not advance it either.
  const uint64_t rulesNumber = Random(Service<Random>()).Next();
  SceneObject& effect = Load(R"({"ParticleSystem": {"playOnEnable": false}, "children": [
    {"ParticleSystem": {"playOnEnable": false, "loop": true, "burst": 3, "life": 1.5}}]})");
  auto& system = effect.Require<ParticleSystem>();
  const auto& sparks = effect.child(0)->Require<ParticleSystem>();
  EXPECT_FALSE(system.IsPlaying());

  system.Play();
  Wait(3.2f);
  // Two bursts of 3 are alive.
  EXPECT_EQ(sparks.particleCount(), 6);
  system.Stop();
  // Stopping ends the emission, but the parent counts as playing until the child's last particles
  // have lived their 1.5 seconds.
  EXPECT_TRUE(system.IsPlaying());
  Wait(1.5f);
  EXPECT_FALSE(system.IsPlaying());

  system.Play();
  Step();
  effect.SetActive(false);
  effect.SetActive(true);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(Service<Random>().Next(), rulesNumber);
}

}  // namespace
}  // namespace engine
