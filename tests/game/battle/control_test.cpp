/*
 * Feeds the player fingers and keys and checks where it goes, what the joystick and the aiming
 * line show, and how the camera comes after. Other tests place fighters by hand or send them off
 * with a hook, a walking order or a teleport, to try walls and obstacles. Those built on the
 * fixture run at 30, 60 and 144 frames a second and count their loops in frames per second, so
 * that they cover equal times; the rest make a fight of their own.
 */
#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/bodies.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "fight.h"
#include "game/battle/actors/body_assembly.h"
#include "game/battle/movement/navigation.h"
#include "game/views/actor_view.h"
#include "game/views/camera_control.h"
#include "game/views/lines.h"

namespace tarsk {
namespace {

using Control = AtAnyFrameRate;
INSTANTIATE_TEST_SUITE_P(At, Control, FrameRates());

TEST_P(Control, TheJoystickRunsThePlayerAtItsSpeedAndLiftingStopsIt) {
  GameEntity& player = fight.player();
  fight.Steer({1, 0});
  // The first half second is left out of the measurement, so that getting under way does not count
  // against the speed.
  fight.Wait(0.5f);
  const Vec3 from = PlaceOf(player);
  fight.Wait(0.5f);

  const Vec3 run = PlaceOf(player) - from;
  EXPECT_NEAR(run.x, MoveSpeed(player) * 0.5f, 0.05f);
  // The whole distance equals its x part, so the player did not drift sideways.
  EXPECT_NEAR(glm::length(run), run.x, 0.01f);
  EXPECT_GT(player.actor().gameObject->forward().x, 0.99f);
  EXPECT_TRUE(World().input().joyStick().canvas->enabled());
  EXPECT_TRUE(FindActorView(player)->moveEffect->activeSelf());
  // Kept from here so that the same line can be seen to go out once the finger is lifted.
  const LineRenderer& aim = *player.actor().indcator->GetLinerender();
  ASSERT_TRUE(aim.enabled());
  EXPECT_NEAR(aim.points.back().x - PlaceOf(player).x, 5, 0.01f);

  fight.Lift();
  const Vec3 stop = PlaceOf(player);
  fight.Wait(0.3f);
  EXPECT_LT(glm::distance(PlaceOf(player), stop), 0.01f);
  EXPECT_FALSE(World().input().joyStick().canvas->enabled());
  EXPECT_FALSE(FindActorView(player)->moveEffect->activeSelf());
  EXPECT_FALSE(aim.enabled());
}

TEST_P(Control, KeysSteerUnlessAFingerIsDown) {
  // Two keys together run a diagonal, forward and left in equal parts, which is why x must come
  // out as minus z.
  Service<Input>().ReportKey(Key::W, true);
  Service<Input>().ReportKey(Key::A, true);
  fight.Wait(0.5f);
  const Vec3 reached = PlaceOf(fight.player());
  EXPECT_GT(reached.z, 1);
  EXPECT_NEAR(reached.x, -reached.z, 0.1f);

  // The keys stay down while the finger points right, so facing right proves that the finger wins.
  fight.Steer({1, 0});
  fight.Wait(0.2f);
  EXPECT_GT(fight.player().actor().gameObject->forward().x, 0.99f);

  fight.Lift();
  fight.Wait(0.3f);
  Service<Input>().ReportKey(Key::W, false);
  Service<Input>().ReportKey(Key::A, false);
  // With the finger already gone the keys were the last thing steering, and the player must come
  // to rest within a quarter of a second of their release.
  fight.Wait(0.25f);
  EXPECT_EQ(fight.player().actorMove().type, MovingStatus::Stop);
}

TEST_P(Control, ThePlayerSlidesAlongTheWallWithTheCameraGlidingAfter) {
  // About 22.2 from the middle, just inside the wall. The push of one part right and two parts
  // forward then drives the player into the wall, leaving only the slide to the right.
  PlaceActor(fight.player(), {-3, 0, 22});
  fight.Wait(2);
  fight.Steer({1, 2});
  const SceneObject& camera = Camera::Main()->object();
  // Two seconds at whatever rate the test runs.
  for (int frame = 0; frame < 2 * GetParam(); ++frame) {
    const Vec3 before = camera.position();
    fight.Step();
    ASSERT_LT(glm::length(PlaceOf(fight.player())), 24.5f);
    ASSERT_NEAR(PlaceOf(fight.player()).y, 0, 0.01f);
    // The slide only goes right, so a camera that steps back to the left between two frames is
    // jerking. The small allowance is for rounding.
    ASSERT_GE(camera.position().x, before.x - 1e-4f);
  }
  EXPECT_GT(PlaceOf(fight.player()).x, 0.5f);
  // The middle of the view is (0.5, 0.5), so the camera has kept the player near the centre.
  const Vec2 seenAt = Camera::Main()->WorldToViewportPoint(PlaceOf(fight.player()));
  EXPECT_LT(glm::distance(seenAt, Vec2(0.5f)), 0.12f);
}

TEST_P(Control, NobodyStandsOnOrPassesTheOuterWallRunningOrDragged) {
  // The top of the stone wall begins this far from the middle of the arena.
  constexpr float kWallTop = 24.15f;
  constexpr float kHookSpeed = 25;
  enum class Way { kRuns, kIsDragged };
  GameEntity& player = fight.player();
  SceneObject& hook = Service<Scene>().Create("Hook");
  for (const Way way : {Way::kRuns, Way::kIsDragged}) {
    // Along the middle of a stretch of wall, at a joint of two, at a post and on a slant.
    for (const float degrees : {0.0f, 7.5f, 22.5f, 52.5f, 97.5f, 180.0f, 262.5f, 320.0f}) {
      const float angle = degrees * kDegreesToRadians;
      // The angle counts from +z towards +x: 0 degrees is (0, 0, 1) and 90 degrees is (1, 0, 0).
      const Vec3 out{std::sin(angle), 0, std::cos(angle)};
      GameEntity* fighter = &player;
      if (way == Way::kRuns) {
        PlaceActor(player, out * 19.0f);
        fight.Step();
        // Slanted a little, so that the runner slides along the wall and meets its joints and
        // posts instead of pressing on one spot. At 0 degrees the push is (0.3, 1).
        fight.Steer(Vec2(out.x, out.z) + Vec2(out.z, -out.x) * 0.3f);
      } else {
        fighter = &fight.SpawnDummy(Fight::kMinion, out * 22.0f);
        hook.SetPosition(out * 21.0f);
        fighter->ReplaceBeHooked(player.actorId().id, &hook, Vec2(out.x, out.z));
      }

      const float radius = fighter->actor().characterController->radius;
      for (int frame = 0; frame < GetParam(); ++frame) {
        // The hook goes on outwards without regard to the wall. In the one second of the loop it
        // gets from 21 to 46, so a fighter that simply followed it would end far outside.
        hook.SetPosition(hook.position() + out * (kHookSpeed / static_cast<float>(GetParam())));
        fight.Step();
        const Vec3 at = PlaceOf(*fighter);
        // The outer edge of the body counts, not its middle.
        ASSERT_LE(glm::length(Flattened(at)) + radius, kWallTop) << degrees;
        ASSERT_NEAR(at.y, 0, 0.01f) << degrees;
      }
      fight.Lift();
      if (way == Way::kIsDragged) {
        // Shows that the hook really dragged the dummy up to the wall; otherwise the limit above
        // would be met by one that never moved.
        EXPECT_GT(glm::length(Flattened(PlaceOf(*fighter))), 23) << degrees;
        // Freed and then killed with exactly its full health, so that it is no longer a living
        // fighter when the next one is tried.
        fighter->RemoveBeHooked();
        fight.Hurt(*fighter, Fight::kHealth);
      }
    }
  }
}

TEST_P(Control, AnOpponentWalksRoundAnObstacleAndStopsAtItsGoalHoweverFastItIs) {
  // At 40 and 30 frames a second one step covers 1.33, more than the 0.5 allowed around the goal,
  // so a walker that only looks at its distance after each step could jump past it.
  for (const float speed : {3.0f, 40.0f}) {
    GameEntity& walker = fight.SpawnDummy(Fight::kMinion, {0.5f, 0, 11});
    AttributesOf(walker).moveVelocity = speed;
    const Vec3 behindTheRuin{0.5f, 0, 19};
    walker.ReplaceNavemeshController(behindTheRuin, NavemeshControlType::Move);
    // The order takes effect within this frame. Without seeing the walker move first, the wait for
    // a stop could be met before it had set off.
    fight.Step();
    EXPECT_EQ(walker.actorMove().type, MovingStatus::Move);

    ASSERT_TRUE(fight.WaitUntil([&] { return walker.actorMove().type == MovingStatus::Stop; }, 6));
    EXPECT_LT(glm::distance(PlaceOf(walker), behindTheRuin), 0.5f);
    fight.Hurt(walker, Fight::kHealth);
  }
}

TEST(Touch, ADragSteersOnlyPastTheLimitAndInProportionWithinTheRing) {
  Fight fight;
  const auto steering = [] { return World().input().inputVector().x; };
  const float limit = Config().controllerConfig->dragMoveLimit;
  fight.Touch(PointerPhase::kDown);
  // One short of the limit still counts as no drag at all.
  fight.Touch(PointerPhase::kMove, Fight::kThumb + Vec2(limit - 1, 0));
  EXPECT_EQ(steering(), 0);

  // The window is half the canvas's reference size.
  const float radius = World().input().joyStick().joystickBg->Require<Rect>().size().x / 4;
  // Inside the ring the steering is the share of the radius, so half the radius gives 0.5. Beyond
  // it the value stays at 1, even at three radii.
  fight.Touch(PointerPhase::kMove, Fight::kThumb + Vec2(radius / 2, 0));
  EXPECT_NEAR(steering(), 0.5f, 0.01f);
  fight.Touch(PointerPhase::kMove, Fight::kThumb + Vec2(radius * 3, 0));
  EXPECT_NEAR(steering(), 1, 0.01f);
}

TEST(Touch, OneThatEndsWhilePausedOrHiddenStopsThePlayerAndThrowsNothing) {
  // Each takes true to begin the interruption and false to end it, so the loop can treat pausing
  // and hiding alike.
  const std::function<void(bool)> interruptions[] = {
      [](bool on) { Service<Clock>().SetTimeScale(on ? 0 : 1); },
      [](bool on) { World().input().joyStick().joyStickRect->SetActive(!on); }};
  for (const auto& interrupt : interruptions) {
    Fight fight;
    fight.Steer({0, 1});
    fight.Wait(0.6f);
    interrupt(true);
    // The order matters: the finger has to leave while the interruption lasts, so that the stick
    // learns of it only by other means than an ordinary lift.
    fight.Step();
    fight.Lift();
    interrupt(false);

    // A wait that runs out is the wanted result here: no hook at any frame of half a second.
    EXPECT_FALSE(fight.WaitUntil([] { return CountHooks() > 0; }, 0.5f));
    EXPECT_EQ(fight.player().actorMove().type, MovingStatus::Stop);
    EXPECT_FALSE(World().input().joyStick().canvas->enabled());
  }
}

TEST(Touch, OneThatBeganWhilePausedDoesNothing) {
  Fight fight;
  Service<Clock>().SetTimeScale(0);
  // The press falls into stopped time, so the move and the lift that follow in running time belong
  // to no touch the stick has accepted.
  fight.Touch(PointerPhase::kDown);
  Service<Clock>().SetTimeScale(1);
  fight.Touch(PointerPhase::kMove, Fight::kThumb + Vec2(100, 0));
  fight.Lift();
  EXPECT_FALSE(fight.WaitUntil([] { return CountHooks() > 0; }, 0.5f));
  EXPECT_LT(glm::length(PlaceOf(fight.player())), 0.01f);
}

// Angles run from 0 up to 360 and are not negative: forward-left is 315, not -45. A zero direction
// gives 0 rather than something that is not a number.
TEST(PathFinding, HeadsClockwiseFromTheWorldsForward) {
  const struct {
    Vec3 direction;
    float degrees;
  } cases[] = {{kForward, 0},
               {Vec3(1, 0, 0), 90},
               {Vec3(0, 0, -1), 180},
               {Vec3(-1, 0, 0), 270},
               {Normalized(Vec3(-1, 0, 1)), 315},
               {Vec3(0), 0}};
  for (const auto& [direction, degrees] : cases) {
    EXPECT_NEAR(ActorPathFindSystem::GetAngleByVector(direction), degrees, 1e-3f)
        << direction.x << ' ' << direction.y << ' ' << direction.z;
  }
}

TEST(Teleport, PassesThroughAnObstacleAndLeavesTheBodySolid) {
  Fight fight;
  PlaceActor(fight.player(), {0.5f, 0, 11});
  fight.Step();
  // The obstacle lies on the straight way between the two places. After three frames the player
  // must be past it, with its controller on again, or later moves would go unchecked by walls.
  fight.player().AddActorTeleport({0.5f, 0, 19});
  fight.Step(3);
  EXPECT_NEAR(PlaceOf(fight.player()).z, 19, 0.01f);
  EXPECT_TRUE(fight.player().actor().characterController->enabled());
}

TEST(FollowCamera, PansOnlyByWhatTheTargetOvershootsTheFreeBox) {
  Fight fight;
  CameraControl& camera = *CameraControl::Main();
  fight.Wait(3);
  camera.freeBoxExtension = {2, 2};
  const float start = camera.object().position().x;
  // The box reaches 2 to each side. At 1.5 the target is inside and nothing moves; at 3 it
  // overshoots by 1 and the camera pans by 1; back at 0 it is only 1 behind the camera, so the
  // camera stays where it is.
  for (const auto& [targetX, cameraX] : {std::pair(1.5f, 0.0f), {3.0f, 1.0f}, {0.0f, 1.0f}}) {
    PlaceActor(fight.player(), {start + targetX, 0, 0});
    fight.Wait(2);
    EXPECT_NEAR(camera.object().position().x - start, cameraX, 0.01f) << targetX;
  }
}

}  // namespace
}  // namespace tarsk
