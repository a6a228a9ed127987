/*
 * Runs the shrinking circle in a live fight and reads the result back from the scene. StartScale
 * takes a centre, a target radius, a time of warning and a time of shrinking, and the tests let
 * game time pass between calls. Marking players outside the circle is a separate step that begins
 * with the match, and a second, self-driven circle is followed frame by frame.
 */
#include "engine/scene/scene.h"
#include "game/battle/fight.h"
#include "game/match/circle/circle_check_logic.h"
#include "game/match/circle/circle_node_logic.h"
#include "game/match/dormant/circle_logic.h"
#include "game/match/dormant/idle_systems.h"

namespace tarsk {
namespace {

struct Circle : testing::Test, Fight {
  // The material holds radii in hundredths, so a stored 0.5 reads as 50.
  static float Shaded(const Handle<SceneObject>& area, std::string_view radius) {
    return 100 * area->Require<MeshRenderer>().material.GetFloat(radius);
  }
  void ExpectRadius(float radius) const {
    // The scale is a diameter, hence the half. The object and both shaded areas have to agree on
    // the radius.
    EXPECT_NEAR(circle.outerCircle->localScale().x / 2, radius, 0.05f);
    EXPECT_NEAR(Shaded(circle.hurtArea, "_dis"), radius, 0.05f);
    EXPECT_NEAR(Shaded(circle.scaleArea, "_outdis"), radius, 0.05f);
  }

  CircleNodeLogic& circle = *Service<Scene>().FindFirst<CircleNodeLogic>();
};

TEST_F(Circle, BlinksThenShrinksAndStartsEachStepWhereTheLastEnded) {
  circle.StartScale({}, 45, 5, 5);
  for (int blink = 0; blink < 4; ++blink) {
    // Samples the middle of each half second: shown at 0.25, hidden at 0.75, shown at 1.25, hidden
    // at 1.75.
    Wait(0.25f);
    EXPECT_EQ(circle.scaleArea->activeSelf(), blink % 2 == 0);
    Wait(0.25f);
  }
  // A request during a running step is dropped: the target stays 45, and the 10 is not taken up
  // later either.
  circle.StartScale({}, 10, 1, 1);
  ExpectRadius(50);
  EXPECT_FLOAT_EQ(Shaded(circle.scaleArea, "_dis"), 45);
  // Makes 7.5 seconds in all: 5 of warning and half of the 5 of shrinking, so the radius is
  // halfway from 50 to 45.
  Wait(5.5f);
  ExpectRadius(47.5f);
  EXPECT_TRUE(circle.scaleArea->activeSelf());
  Wait(2.6f);

  circle.StartScale({}, 20, 0, 1);
  ExpectRadius(45);
  Wait(1.1f);
  ExpectRadius(20);
  EXPECT_EQ(circle.nowState(), EmCircleState::None);
}

TEST_F(Circle, MarksThoseOutsideDuringAMatchButCostsThemNothing) {
  circle.StartScale({}, 6, 0, 0);
  const auto isMarkedAt = [&](float z) {
    player().ReplacePosition({0, 0, z});
    Step(4);
    return player().hasCircleDamage();
  };
  // Position 8 is outside the radius of 6, but nobody is marked before the match starts.
  EXPECT_FALSE(isMarkedAt(0) || isMarkedAt(8) || isMarkedAt(0));

  Service<Scene>().FindFirst<CircleCheckLogic>()->OnAnyGameStart(World().generic().CreateEntity(),
                                                                 0);
  EXPECT_TRUE(isMarkedAt(8));
  EXPECT_FALSE(isMarkedAt(5));
  EXPECT_TRUE(isMarkedAt(-8));
  Wait(5);
  EXPECT_EQ(HealthOf(player()), kHealth);

  // The system that would make it cost is part of no feature.
  player().circleDamage().nextTime = 0;
  // With nextTime at 0 the damage is already due, so a single run is enough to cost health.
  CircleDamageSystem(World()).Execute();
  Step();
  EXPECT_LT(HealthOf(player()), kHealth);
}

TEST_F(Circle, TheSelfDrivenOneEndsAfterFiveStepsEachInsideTheLast) {
  Scene& scene = Service<Scene>();
  auto& logic = scene.Create("Logic").Add<CircleLogic>();
  SceneObject& outer = scene.Create("Outer");
  logic.outerCircle = &outer;
  logic.innerCircle = &scene.Create("Inner");
  logic.warnTime = 0.5f;
  Step(2);
  Vec3 centre{};
  float radius = 50;
  for (int frame = 0; frame < 7 * 60; ++frame) {
    Step();
    const float shrunk = radius - outer.localScale().x / 2;
    // A circle lies inside the previous one if its centre moves no further than its radius
    // shrinks. Going from 50 to 49.8, for instance, allows a move of 0.2.
    ASSERT_LE(std::sqrt(SquaredGroundDistance(outer.localPosition(), centre)), shrunk + 1e-3f);
    centre = outer.localPosition();
    radius -= shrunk;
  }
  EXPECT_NEAR(radius, 5, 1e-3f);
}

}  // namespace
}  // namespace tarsk
