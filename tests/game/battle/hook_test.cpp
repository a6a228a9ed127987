/*
 * Throws hooks by touch, by button or by command and follows them out and home, looking at the
 * catch, the stun, the chain and the camera. Helpers wait on the number of hooks in the world: one
 * means in flight, none means home. The fixture's tests run at three frame rates, because hook and
 * prey move a step per frame and must end up alike. The last part stops the game in the middle of
 * a drag, under the pause screen and under a lesson's card, and shares one routine for both.
 */
#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "fight.h"
#include "game/battle/actors/body_assembly.h"
#include "game/core/events/event_util.h"
#include "game/views/hud_view.h"

namespace tarsk {
namespace {

class Hook : public AtAnyFrameRate {
 protected:
  // Also serves to show that nothing was thrown, in which case it uses up the full half second.
  bool Flies() {
    return fight.WaitUntil([] { return CountHooks() == 1; }, 0.5f);
  }
  bool ComesHome() {
    return fight.WaitUntil([] { return CountHooks() == 0; });
  }
  // How far from the player the tip of the chain gets.
  float LongestReach() {
    float longest = 0;
    EXPECT_TRUE(fight.WaitUntil([&] {
      // The length is taken before the count is looked at, so no frame of the flight is missed.
      longest = std::max(longest, fight.player().actor().LineRenderer->Length());
      return CountHooks() == 0;
    }));
    return longest;
  }
  // Goes round the input, so it works for any fighter and in either control scheme.
  static void Throw(const GameEntity& thrower) {
    World().game().CreateEntity().AddTarskHooKAttackCMD(thrower.actorId().id);
  }
};
INSTANTIATE_TEST_SUITE_P(At, Hook, FrameRates());

TEST_P(Hook, CatchesDragsAndStunsFromAnySideAndTheBladeFinishesTheJob) {
  GameEntity& player = fight.player();
  for (const Vec2 way : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
    PlaceActor(player, {});
    GameEntity& prey = fight.SpawnDummy(Fight::kMinion, Vec3(way.x, 0, way.y) * 5.0f);
    prey.ReplaceHealth(2, 1);
    // Read anew for each side, because every kill adds 2 to what the player had.
    const float health = HealthOf(player);

    fight.Flick(way);
    ASSERT_TRUE(fight.WaitUntil([&] { return prey.hasBeHooked(); }));
    EXPECT_TRUE(IsStuck(prey));
    ASSERT_TRUE(ComesHome());
    // The hook is gone by now; two more frames let the prey settle into its stun.
    fight.Step(2);
    EXPECT_LT(glm::distance(PlaceOf(prey), PlaceOf(player)), 2);
    // One health is left, which is just what a single blow of the blade takes. Nothing is pressed
    // after this, so the player must finish the prey by itself.
    EXPECT_EQ(HealthOf(prey), 1);
    EXPECT_EQ(prey.actorMove().type, MovingStatus::Dizzy);
    EXPECT_TRUE(FindHudView(prey)->dizzyIcon->activeInHierarchy());

    ASSERT_TRUE(fight.WaitUntil([&] { return !IsAlive(prey); }, 2)) << way.x << " " << way.y;
    EXPECT_EQ(HealthOf(player), health + 2);
    fight.Wait(1);
  }
}

TEST_P(Hook, FliesItsLengthOneAtATimeAndTurnsBackAtAWall) {
  GameEntity& player = fight.player();
  const float length = static_cast<float>(AttributesOf(player).hookLength) +
                       AttributeBonus(player, AttributeEnum::hookLength);
  fight.Flick({0, 1});
  ASSERT_TRUE(Flies());
  // Still on its way out, with the camera raised. The second push must neither throw another hook
  // now nor be kept for later, which the checks after the return show.
  fight.Wait(0.25f);
  EXPECT_GT(World().game().cameraHeightAdjust().adjustHeight, 0);
  fight.Flick({0, 1});
  // Accepts anything from the length itself to 1 more, since the chain is measured once a frame.
  EXPECT_NEAR(LongestReach(), length + 0.5f, 0.5f);
  EXPECT_FALSE(Flies());
  EXPECT_EQ(player.actor().LineRenderer->pointCount(), 0);
  EXPECT_EQ(World().game().cameraHeightAdjust().adjustHeight, 0);

  // An obstacle stands between the player and the sheltered one, 6 away. A chain that stays under
  // 4 turned back at the obstacle and never got to it.
  PlaceActor(player, {0.5f, 0, 11});
  const GameEntity& sheltered = fight.SpawnDummy(Fight::kMinion, {0.5f, 0, 17});
  fight.Flick({0, 1});
  ASSERT_TRUE(Flies());
  EXPECT_LT(LongestReach(), 4);
  EXPECT_FALSE(IsStuck(sheltered));
}

TEST_P(Hook, ComesHomeAtAnySpeedAlsoWhenReeledIn) {
  for (const bool reeled : {false, true}) {
    if (reeled) {
      // The finger is never lifted, so every throw of the second round is reeled in.
      fight.Touch(PointerPhase::kDown);
      fight.Wait(0.6f);
    }
    // Runs from 10 to 69.2 in uneven steps, so that the distance covered per frame differs each
    // time. At 30 frames a second the fastest hook moves 2.3 in a frame and could jump over the
    // point where it should be caught.
    for (float speed = 10; speed < 70; speed += 3.7f) {
      AttributesOf(fight.player()).hookVelocity = speed;
      Throw(fight.player());
      ASSERT_TRUE(Flies()) << speed;
      ASSERT_TRUE(ComesHome()) << speed;
      fight.Wait(0.3f);
    }
  }
}

TEST_P(Hook, AStillFingerReelsItInTwiceAsFast) {
  // Slow on purpose: the way home then takes many frames, and one frame more or less hardly
  // matters to the ratio.
  AttributesOf(fight.player()).hookVelocity = 4;
  const auto secondsHome = [&] {
    Throw(fight.player());
    EXPECT_TRUE(Flies());
    const GameEntity& hook = *World().game().GetGroup(GameMatcher::Boomerang()).GetSingleEntity();
    // Only the way back is timed, as this is the part to be compared.
    EXPECT_TRUE(
        fight.WaitUntil([&] { return hook.boomerang().status == BoomerangStatus::FlyingBack; }));
    int frames = 0;
    // Counts how often the condition is asked, which includes the time before the first frame.
    // Dividing by the frame rate turns the count into seconds.
    EXPECT_TRUE(fight.WaitUntil([&] { return ++frames, CountHooks() == 0; }));
    return static_cast<float>(frames) / static_cast<float>(GetParam());
  };
  const float free = secondsHome();
  // Pressed and not moved. It stays down through the second throw, and the time should halve.
  fight.Touch(PointerPhase::kDown);
  EXPECT_NEAR(secondsHome(), free / 2, 0.08f);
}

TEST_P(Hook, InTheButtonSchemeOnlyItsButtonThrowsAlsoWhileAFingerSteers) {
  fight.UseButtonScheme();
  // The same push that throws a hook in the other scheme only turns the player here.
  fight.Flick({1, 0});
  EXPECT_FALSE(Flies());

  fight.Steer({1, 0});
  // The button is tapped with a second finger, so the first goes on steering and the player must
  // still be running afterwards.
  fight.TapButton("Arrows");
  EXPECT_TRUE(Flies());
  EXPECT_EQ(fight.player().actorMove().type, MovingStatus::Move);
}

TEST_P(Hook, AStunnedPlayerCannotActAndIsThenImmuneForAWhile) {
  GameEntity& player = fight.player();
  GameEntity& rival = fight.SpawnDummy(Fight::kRival, {0, 0, 4.5f});
  // Here lifting the steering finger throws nothing, so the hooks counted below come from the
  // button or from the rival.
  fight.UseButtonScheme();
  Throw(rival);
  ASSERT_TRUE(fight.WaitUntil([&] { return player.actorMove().type == MovingStatus::Dizzy; }));

  const Vec3 dropped = PlaceOf(player);
  // Pushes away from the rival and keeps the finger there throughout the stun.
  fight.Steer({0, -1});
  fight.TapButton("Arrows");
  EXPECT_FALSE(Flies());
  fight.Wait(1.1f);
  // More than a second later the player has hardly moved. It must then set off by itself, under
  // the same finger, once the stun is over.
  EXPECT_LT(glm::distance(PlaceOf(player), dropped), 0.2f);
  ASSERT_TRUE(fight.WaitUntil([&] { return PlaceOf(player).z < 1; }, 1.2f));
  fight.Lift();
  EXPECT_TRUE(FindHudView(player)->noneDizzyIcon->activeInHierarchy());

  // Thrown while the immunity lasts: the hook still catches and drags the player but leaves it
  // free to act on arrival.
  Throw(rival);
  ASSERT_TRUE(fight.WaitUntil([&] { return player.hasBeHooked(); }));
  ASSERT_TRUE(ComesHome());
  EXPECT_FALSE(IsStuck(player));
  EXPECT_TRUE(fight.WaitUntil([&] { return !FindHudView(player)->dizziRoot->activeSelf(); }));
}

TEST_P(Hook, OneThatDiesOnItSlipsOffAndStaysOutOfEveryonesWay) {
  GameEntity& prey = fight.SpawnDummy(Fight::kMinion, {0, 0, 5});
  fight.Flick({0, 1});
  ASSERT_TRUE(fight.WaitUntil([&] { return prey.hasBeHooked(); }));
  // Dies halfway through the drag. The hook flies home without it, so the body stays more than 2.5
  // away instead of ending at the player's feet.
  fight.Hurt(prey, Fight::kHealth);
  ASSERT_TRUE(ComesHome());
  fight.Wait(0.5f);
  const Vec3 grave = PlaceOf(prey);
  EXPECT_GT(grave.z, 2.5f);
  EXPECT_EQ(prey.actor().animator->stateName(), "Die");

  fight.Flick({0, 1});
  // A second hook along the same line must pass over the body.
  EXPECT_FALSE(fight.WaitUntil([&] { return prey.hasBeHooked(); }, 1.5f));
  fight.Steer({0, 1});
  // The player runs through the place of the dead without striking at it, and gets at least 1
  // beyond it, so the body does not block the way either.
  EXPECT_FALSE(fight.WaitUntil([&] { return fight.player().hasMeleeAttackStatus(); }, 1.5f));
  EXPECT_GT(PlaceOf(fight.player()).z, grave.z + 1);
  EXPECT_EQ(PlaceOf(prey), grave);
}

// Stops the game with a prey on the player's hook and again with the player on a rival's, and
// expects no fighter to have moved some seconds later.
void ExpectNobodyMovesWhileStopped(Fight& fight, const std::function<void(const char*)>& stop,
                                   const std::function<void()>& resume) {
  GameEntity& player = fight.player();
  // The two stand at right angles to each other as seen from the player, so a hook thrown at one
  // cannot catch the other.
  const GameEntity& rival = fight.SpawnDummy(Fight::kRival, {0, 0, 4.5f});
  const GameEntity& prey = fight.SpawnDummy(Fight::kMinion, {6, 0, 0});
  // No actor is added or removed between the two readings, so equal positions in the lists mean
  // the same actor.
  const auto places = [] {
    std::vector<Vec3> places;
    for (GameEntity& actor : World().game().GetEntities(GameMatcher::Actor())) {
      places.push_back(PlaceOf(actor));
    }
    return places;
  };
  const auto stopAndWatch = [&](const char* scene) {
    stop(scene);
    const std::vector<Vec3> before = places();
    // Frames go on passing while the game is stopped, which gives anything still moving three
    // seconds to show itself.
    fight.Wait(3);
    const std::vector<Vec3> after = places();
    float farthest = 0;
    for (size_t i = 0; i < before.size(); ++i) {
      farthest = std::max(farthest, glm::distance(before[i], after.at(i)));
    }
    // Compared exactly: even the slightest creep counts as movement. The distance is only there to
    // make a failure readable.
    EXPECT_EQ(after, before) << scene << ": one moved " << farthest << " m";
    resume();
  };

  fight.Flick({1, 0});
  ASSERT_TRUE(fight.WaitUntil([&] { return prey.hasBeHooked(); }));
  // Two frames into the drag, so the stop falls while prey and hook are both on the move.
  fight.Step(2);
  stopAndWatch("holding");
  // The first hook has to be home before the rival throws, or the two scenes would mix.
  ASSERT_TRUE(fight.WaitUntil([] { return CountHooks() == 0; }));

  World().game().CreateEntity().AddTarskHooKAttackCMD(rival.actorId().id);
  ASSERT_TRUE(fight.WaitUntil([&] { return player.hasBeHooked(); }));
  fight.Step(2);
  stopAndWatch("caught");
}

TEST_P(Hook, NobodyMovesUnderThePauseScreenWhetherCaughtOrHolding) {
  // The fight starts without any screen, so the one that holds the pause button has to be opened
  // first.
  EventUtil::DispatchEvent(EmEvent::OPENUIVIWBYENUM, UItypeEn::inGameView);
  ExpectNobodyMovesWhileStopped(
      fight,
      [this](const char* scene) {
        fight.game.Tap("PauseButton");
        ASSERT_TRUE(fight.game.Shows("Resume")) << scene;
      },
      [this] { fight.game.Tap("Resume"); });
}

// With the lessons still to be learnt.
class HookUnderALesson : public testing::TestWithParam<int> {
 protected:
  void TearDown() override { EXPECT_THAT(fight.game.Errors(), testing::IsEmpty()); }

  // A fight of its own, since the common fixture builds one without the tutorial.
  Fight fight{GetParam(), {.tutorial = true}};
};
INSTANTIATE_TEST_SUITE_P(At, HookUnderALesson, FrameRates());

// Lessons that nothing here asks for; each is asked for as the first ball of its kind would.
TEST_P(HookUnderALesson, NobodyMovesUnderTheCardWhetherCaughtOrHolding) {
  // Two, because the game is stopped twice and each stop uses up one. They are taken from the
  // back, the health ball's first.
  std::vector<GuideType> lessons = {GuideType::getShootPowerBall, GuideType::getHealthPowerBall};
  for (const EnumMember& step : EnumMembers<GuideType>()) {
    const auto lesson = static_cast<GuideType>(step.value);
    // All other lessons are marked as learnt, so that none of them can put up its card in between.
    if (std::ranges::find(lessons, lesson) == lessons.end()) Profile().FinishGuide(lesson);
  }
  ExpectNobodyMovesWhileStopped(
      fight,
      [&](const char* scene) {
        RequestGuide(lessons.back());
        lessons.pop_back();
        // The card must come up almost at once, since whatever moves before it would go unwatched.
        ASSERT_TRUE(fight.WaitUntil([this] { return fight.game.Shows("Guide/Confirm"); }, 0.2f))
            << scene;
      },
      [this] {
        fight.game.Tap("Guide/Confirm");
        // The drag goes on only after the whole guide has gone, so the next scene starts without a
        // card.
        ASSERT_TRUE(fight.WaitUntil([this] { return !fight.game.Shows("Guide"); }));
      });
}

}  // namespace
}  // namespace tarsk
