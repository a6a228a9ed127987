/*
 * Checks rotations and blends, above all where a formula could divide by zero or lose its axis.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  // A NaN fails this comparison as well.
  EXPECT_LT(glm::distance(actual, expected), 1e-3f)
      << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Rotation, IsLeftHandedAndSurvivesDegenerateInput) {
  ExpectNear(AngleAxis(90, kUp) * kForward, kRight);
  ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
  ExpectNear(Quat{0, 0, 0, 0} * kRight, kRight);
  ExpectNear(LookRotation(Vec3(0)) * kForward, kForward);
  // Straight up, straight down and straight back leave the turning axis undetermined.
  for (const Vec3& to : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
    ExpectNear(LookRotation(to) * kForward, to);
    ExpectNear(FromToRotation(kUp, to) * kUp, to);
  }
}

TEST(Rotation, EulerAnglesComeBackPositive) {
  ExpectNear(ToEuler(FromEuler({-30, 200, 45})), {330, 200, 45});
  // Looking straight down, yaw and roll share an axis, so the whole turn is given as yaw.
  ExpectNear(ToEuler(FromEuler({90, 40, 0})), {90, 40, 0});
}

TEST(Slerp, TurnsTheDirectionAndBlendsTheLength) {
  ExpectNear(Slerp(kRight * 2.0f, kForward * 4.0f, 0.5f), Normalized(kRight + kForward) * 3.0f);
  ExpectNear(Slerp(Vec3(0), kUp, 0.25f), kUp * 0.25f);
}

}  // namespace
}  // namespace engine
