/*
 * Ticks behaviour tree tasks one at a time, with no tree around them, on a rival in a running
 * fight. Run builds a task from its type and JSON settings, binds its "$" names to the rival's
 * blackboard and ticks it at once, so a test sets up places, health and radius first. Tick then
 * repeats the same task, which shows what it keeps between ticks. Findings come back through the
 * blackboard, the status as the return value.
 */
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/behavior_tree/task.h"
#include "engine/scene/scene.h"
#include "game/battle/actors/body_assembly.h"
#include "game/battle/fight.h"

namespace tarsk {
namespace {

using enum TaskStatus;
using testing::ElementsAre;

// Ticks single tasks on a rival's blackboard, where "$Foe" is the player, and "$Found" and "$Place"
// take what a task finds.
struct Tasks : testing::Test, Fight {
  Tasks() {
    // The members below are set up before this body runs, so board already refers to the rival's
    // blackboard.
    board.Declare({{"Foe", player().actorId().id}, {"Found", 0}, {"Place", Vec3(0)}});
    player().actor().gameObject->Find("MeleeRange")->SetActive(false);
  }
  // A test that provokes errors on purpose has to clear them itself before it ends.
  void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

  // The settings follow a comma in the JSON, so they can't be empty. The status returned is that
  // of the first tick.
  TaskStatus Run(std::string_view type, std::string_view settings) {
    const std::string json = fmt::format(R"({{"type": "{}", {}}})", type, settings);
    CopyValue(ReadValue<std::unique_ptr<TreeNode>>(DataNode::FromJson(json, "the test's task")),
              task, BindingContext(board));
    return Tick();
  }
  TaskStatus Tick() { return task->Tick({board.object(), board, Playtest::kFrame}); }

  static void UseRadius(float radius) {
    Service<Scene>().Find("plane")->Require<Blackboard>().Set("Radius", radius);
  }
  static void ExpectNear(const Vec3& found, const Vec3& wanted) {
    EXPECT_LT(SquaredGroundDistance(found, wanted), 1e-4f) << found.x << ", " << found.z;
  }
  Vec3 Place() { return *board.Get<Vec3>("Place"); }

  static constexpr std::string_view kAtTheFoe = R"("actorId": "$InstanceId", "targetId": "$Foe")";
  GameEntity& rival = SpawnDummy(kRival, {0, 0, -4});
  Blackboard& board = rival.actor().gameObject->Require<Blackboard>();
  std::unique_ptr<TreeNode> task;
};

TEST_F(Tasks, AThrowLeadsOnlyASlowerTargetThatRunsInLineAndPoorAimTurnsItAside) {
  struct Case {
    float targetSpeed;
    float targetFacing;
    int aim;
    Vec3 aimPoint;
  };
  const Vec3 target{3, 0, 0};
  const Vec3 thrower = Flattened(PlaceOf(rival));
  // The rival faces along z. At speed 7 a target that runs parallel to it, facing 0 or 180, is
  // aimed at one unit ahead; facing 15, or a speed of 12 or more against a hook of 12, gets the
  // target's own place. Aim 10 leaves the direction as it is, and -80, which is 90 less, turns it
  // by 90 degrees, from (3, 0, 4) to (4, 0, -3).
  const Case cases[] = {{7, 0, 10, {3, 0, 1}}, {7, 180, 10, {3, 0, -1}},
                        {7, 15, 10, target},   {12, 0, 10, target},
                        {14, 0, 10, target},   {7, 90, -80, thrower + Vec3(4, 0, -3)}};
  PlaceActor(player(), target);
  AttributesOf(rival).hookVelocity = 12;
  rival.actor().gameObject->SetRotation({});
  player().ReplaceActorMove(0, MovingStatus::Move);
  // No frame passes between the cases, so no hook comes out that would make the next throw fail.
  for (const auto& [speed, facing, aim, aimPoint] : cases) {
    AttributesOf(player()).moveVelocity = speed;
    player().actor().gameObject->SetRotation(AngleAxis(facing, kUp));
    EXPECT_EQ(Run("ActorHookNode", fmt::format(R"({}, "aiAimLivel": {})", kAtTheFoe, aim)),
              kSuccess);
    ExpectNear(rival.aIShootAiming().targeVector, Normalized(aimPoint - thrower));
  }
}

TEST_F(Tasks, NobodyThrowsWhileItsHookIsOutOrItIsStunned) {
  EXPECT_EQ(Run("ActorHookNode", kAtTheFoe), kSuccess);
  ASSERT_TRUE(WaitUntil([] { return CountHooks() == 1; }));
  EXPECT_EQ(Tick(), kFailure);
  ASSERT_TRUE(WaitUntil([] { return CountHooks() == 0; }));
  rival.ReplaceActorGetStuck(true, true);
  EXPECT_EQ(Tick(), kFailure);
  EXPECT_EQ(World().game().GetGroup(GameMatcher::TarskHooKAttackCMD()).count(), 0);
}

TEST_F(Tasks, AWalkGoesRoundARockAndSucceedsOnlyOnArrival) {
  PlaceActor(rival, {11, 0, 2});
  // Failure here means that the walk is still under way, so the wait goes on ticking the same
  // task.
  EXPECT_EQ(Run("ActorMoveNode", R"("actorId": "$InstanceId", "position": [19, 0, 2])"), kFailure);
  EXPECT_TRUE(WaitUntil([&] { return Tick() == kSuccess; }));
  EXPECT_NEAR(PlaceOf(rival).x, 19, 0.4f);
}

TEST_F(Tasks, AFlightTurnsAsideAtTheCirclesEdgeAndFailsWhenThereIsNoRoom) {
  PlaceActor(player(), {});
  PlaceActor(rival, {0, 0, -4});
  // The rival flees 3 from (0, 0, -4), so a turn of t degrees ends at a squared distance of 25 +
  // 24 cos t from the origin. Straight on that is 49, just within radius 7; at 90 it is 25, within
  // 5.01; at 110 about 16.8, within 4.3. At radius 2 even 120 degrees gives 13 against 4, so the
  // task fails and leaves the place at -120.
  const std::tuple<float, TaskStatus, float> cases[] = {
      {7, kSuccess, 0}, {5.01f, kSuccess, 90}, {4.3f, kSuccess, 110}, {2, kFailure, -120}};
  for (const auto& [radius, status, turn] : cases) {
    UseRadius(radius);
    EXPECT_EQ(Run("GetAwayFromEnemyNode", R"("actorId": "$InstanceId", "enemyId": "$Foe",
                                             "targetPosition": "$Place", "runAwayValue": 3)"),
              status);
    ExpectNear(Place(), Vec3(0, 0, -4) + AngleAxis(turn, kUp) * Vec3(0, 0, -3));
  }
}

TEST_F(Tasks, TheSearchFindsTheNearestOfTheLivingAndSeesNoFurtherThanTwenty) {
  const GameEntity& minion = SpawnDummy(kMinion, {2, 0, -4});
  const auto found = [&](std::string_view settings) {
    const TaskStatus status =
        Run("CheckHasEnemies",
            fmt::format(R"("hostId": "$InstanceId", "actorId": "$Found", {})", settings));
    // Found is 0 when nobody is found, so a failed search must also wipe out the actor found
    // before.
    EXPECT_EQ(status == kSuccess, board.Get<int>("Found") != 0);
    return FindActor(*board.Get<int>("Found"));
  };
  EXPECT_EQ(found(R"("radiusSqr": 25)"), &minion);
  EXPECT_EQ(found(R"("radiusSqr": 3)"), nullptr);
  EXPECT_EQ(found(R"("ignoreAI": true)"), &player());
  Hurt(minion, kHealth);
  EXPECT_EQ(found(R"("radiusSqr": 25)"), &player());
  // The player is now 21 away, or 441 squared: within the 1000 asked for, yet beyond the limit of
  // 20.
  PlaceActor(player(), {0, 0, 17});
  EXPECT_EQ(found(R"("radiusSqr": 1000)"), nullptr);
}

TEST_F(Tasks, BallsAreFoundAndCountedByKind) {
  auto& balls = World().game().propCollector().propmap[AllItemsEnum::Melee];
  // On the ground these are 13, 3 and 6 from the rival. The second would lose to the third if
  // height counted.
  for (const Vec3& place : {Vec3(0, 0, 9), Vec3(3, 50, -4), Vec3(-6, 0, -4)}) {
    balls.emplace_back(&Service<Scene>().Create("Ball"))->SetPosition(place);
  }
  balls.emplace_back();
  const auto seek = [&](std::string_view kind) {
    return Run("FindNearestPBallNode",
               fmt::format(R"("actorId": "$InstanceId", "targetVector": "$Place",
                              "powerballType": "{}")",
                           kind));
  };
  EXPECT_EQ(seek("Role"), kFailure);
  EXPECT_EQ(seek("Melee"), kSuccess);
  ExpectNear(Place(), {3, 0, -4});
  EXPECT_EQ(Run("GetEnergyNumInCircle", R"("radius": 5, "meleePBNum": "$Found")"), kSuccess);
  EXPECT_EQ(board.Get<int>("Found"), 1);
}

TEST_F(Tasks, ARandomPointLiesStrictlyInsideTheCircle) {
  UseRadius(5);
  // (3, 0, 4) is exactly 5 from the centre and so counts as outside.
  EXPECT_EQ(Run("RandomPointNode", R"("targetPositions": [[3, 0, 4], [9, 0, 0]])"), kFailure);
  // With one point left inside, the random choice has one outcome. Its height of 9 would put it
  // outside if height counted.
  Run("RandomPointNode", R"("result": "$Place", "targetPositions": [[3, 0, 4], [1, 9, 2]])");
  ExpectNear(Place(), {1, 0, 2});
}

TEST_F(Tasks, HealthIsComparedAsItStandsWhenTheTreeComesToIt) {
  const std::pair<const char*, std::string_view> cases[] = {{"Equal", "-+-"},
                                                            {"Greater", "--+"},
                                                            {"Less", "+--"},
                                                            {"GreaterOrEqual", "-++"},
                                                            {"LessOrEqual", "++-"}};
  // The patterns answer for a health one below, level with and one above kHealth, with + for
  // success. One task gives all three answers, so it must read the health anew at each tick.
  for (const auto& [comparison, expected] : cases) {
    Run("HealthCompareNode",
        fmt::format(R"("actorId": "$InstanceId", "enemyId": "$Foe", "checkType": "{}")",
                    comparison));
    std::string answers;
    for (const float health : {kHealth - 1, kHealth, kHealth + 1}) {
      rival.health().value = health;
      answers += Tick() == kSuccess ? '+' : '-';
    }
    EXPECT_EQ(answers, expected) << comparison;
  }
}

TEST_F(Tasks, ATurnRunsUntilItFacesTheTarget) {
  PlaceActor(player(), {4, 0, -4});
  EXPECT_EQ(Run("RotateActorNode", R"("hostActorId": "$InstanceId", "targetActorId": "$Foe",
                                      "rotationVelocity": 10)"),
            kRunning);
  EXPECT_TRUE(WaitUntil([&] { return Tick() == kSuccess; }));
  EXPECT_LT(AngleBetween(rival.rotation().rotation * kForward, kRight), 1);
}

TEST_F(Tasks, TheAnimatorIsWaitedForOnlyWhileItIsInTheState) {
  Animator& animator = *rival.actor().animator;
  animator.Play("Die");
  EXPECT_EQ(Run("CheckAnimator", R"("animState": "Run")"), kFailure);
  // The wait ends 0.3 before the state does, at a normalized time of 1 - 0.3 = 0.7.
  EXPECT_EQ(Run("CheckAnimator", R"("animState": "Die", "checkAfterFinish": true,
                                    "transitionTimeNormalized": 0.3)"),
            kRunning);
  EXPECT_TRUE(WaitUntil([&] { return Tick() == kSuccess; }));
  EXPECT_NEAR(animator.normalizedTime(), 0.7f, 0.05f);
}

TEST_F(Tasks, OneThatLacksItsActorOrAnimatorSaysSoOnce) {
  EXPECT_EQ(Run("ActorHookNode", R"("actorId": 0)"), kFailure);
  EXPECT_EQ(Tick(), kFailure);
  auto& bare = Service<Scene>().Create("Bare").Add<Blackboard>();
  task = ReadValue<std::unique_ptr<TreeNode>>(DataNode::FromJson(R"({"type": "SetHurtEnum"})", ""));
  EXPECT_EQ(task->Tick({bare.object(), bare, 0}), kFailure);
  EXPECT_THAT(game.Errors(), ElementsAre("Actor is null!", "can't find Animator"));
  game.log.errors.clear();
}

}  // namespace
}  // namespace tarsk
