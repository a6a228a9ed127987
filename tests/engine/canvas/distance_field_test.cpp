/*
 * Checks DistanceField on a drawn disc whose exact signed depth at a pixel is known, positive
 * inside and negative outside.
 */
#include "engine/canvas/distance_field.h"

#include <gtest/gtest.h>

#include "engine/base/math.h"

namespace engine {
namespace {

TEST(DistanceField, FollowsTheTrueDistanceToADiscToAFractionOfAPixel) {
  constexpr int kSide = 44;
  constexpr int kReach = 8;
  std::vector<float> depths;
  std::vector<uint8_t> coverage;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      depths.push_back(11.3f - glm::distance(Vec2(x, y), Vec2(21.4f, 21.7f)));
      coverage.push_back(static_cast<uint8_t>(255 * Clamp01(depths.back() + 0.5f)));
    }
  }
  const std::vector<uint8_t> field = DistanceField(coverage, kSide, kReach);
  for (size_t i = 0; i < field.size(); ++i) {
    // A byte of 128 is the edge and one step is 1/16 pixel, so 0 decodes to -8 and 255 to 7.94;
    // deeper pixels saturate, hence the clamp below.
    const float depth = (static_cast<float>(field[i]) / 128 - 1) * kReach;
    ASSERT_NEAR(depth, glm::clamp<float>(depths[i], -kReach, kReach), 0.4f) << i;
  }
}

}  // namespace
}  // namespace engine
