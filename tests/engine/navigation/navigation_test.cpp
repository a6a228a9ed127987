/*
 * Checks paths and walkable points on a surface of 24 x 24 with its floor at height 0 and a wall
 * in the middle, which covers x from -5 to 5 and z from -2 to 2.
 */
#include "engine/navigation/navigation.h"

#include <gmock/gmock.h>

#include "support/engine/test_engine.h"

namespace engine {
namespace {

struct Navigation : testing::Test, TestEngine {
  Navigation() {
    Load(
        R"({"NavigationSurface": {"size": [24, 4, 24], "floors": ["Default"], "obstacles": ["Wall"]},
      "children": [{"BoxCollider": {"size": [100, 2, 100], "center": [0, -1, 0]}},
                   {"layer": "Wall", "position": [0, 1, 0], "BoxCollider": {"size": [10, 2, 4]}}]})");
    Step();
  }

  // Member initialisers run before the constructor's body, so the agent is loaded before the
  // surface is.
  NavAgent& agent = Load(R"({"position": [1, 0, -8], "NavAgent": {}})").Require<NavAgent>();
  std::vector<Vec3> corners;
};

TEST_F(Navigation, APathKeepsToTheFloorAndClearOfObstacles) {
  ASSERT_TRUE(agent.CalculatePath({1, 0.8f, 8}, corners));
  EXPECT_EQ(corners.front(), Vec3(1, 0, -8));
  EXPECT_EQ(corners.back(), Vec3(1, 0, 8));
  for (size_t i = 1; i < corners.size(); ++i) {
    for (int step = 0; step < 50; ++step) {
      const Vec3 point = Lerp(corners[i - 1], corners[i], static_cast<float>(step) / 50);
      EXPECT_EQ(point.y, 0);
      // The limits are the wall's sides plus a clearance of 0.3.
      EXPECT_TRUE(std::abs(point.x) > 5.3f || std::abs(point.z) > 2.3f);
    }
  }
}

TEST_F(Navigation, TheInsideOfAnObstacleAndTheBeyondAreNotWalkable) {
  ASSERT_TRUE(agent.CalculatePath({1, 0, -1}, corners));
  EXPECT_LT(corners.back().z, -2.3f);
  // The floor's collider reaches x = 50, but the surface ends at 12. A failed search also clears
  // the corners of the path before.
  EXPECT_FALSE(agent.CalculatePath({40, 0, 0}, corners));
  EXPECT_THAT(corners, testing::IsEmpty());

  // The nearest free floor is more than 2 units away, beyond the search radius of 1.
  EXPECT_FALSE(SampleWalkable({0, 0, 0}, 1));
  EXPECT_FALSE(SampleWalkable({0, 3, 6}, 1));
  EXPECT_EQ(SampleWalkable({0, 0.8f, 6}, 1), Vec3(0, 0, 6));
}

}  // namespace
}  // namespace engine
