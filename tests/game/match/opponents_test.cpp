/*
 * Lets one opponent at a time act by its behaviour tree in a real fight and waits for what it
 * should do to a passive player. Wake spawns the opponent and switches its tree on, and the tests
 * then poll positions, health and hooks within time limits. Health doubles as size, so raising it
 * on one side decides who flees and who attacks.
 */
#include "engine/animation/animator.h"
#include "engine/behavior_tree/behavior_tree.h"
#include "engine/scene/scene.h"
#include "game/battle/fight.h"

namespace tarsk {
namespace {

// One opponent at a time, thinking with its real tree, and a player who neither moves nor strikes.
struct Opponents : testing::Test, Fight {
  // Without its melee range the player cannot strike back and disturb the outcome.
  Opponents() { player().actor().gameObject->Find("MeleeRange")->SetActive(false); }
  void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

  GameEntity& Wake(int configId, const Vec3& position) {
    GameEntity& actor = Spawn(configId, position);
    actor.actor().gameObject->Require<BehaviorTreeOwner>().SetEnabled(true);
    return actor;
  }
  float DistanceTo(const GameEntity& actor) {
    return glm::distance(PlaceOf(actor), PlaceOf(player()));
  }
};

TEST_F(Opponents, AMinionRunsUpToThePlayerAndStrikes) {
  const GameEntity& minion = Wake(kMinion, {3.5f, 0, 0});
  EXPECT_TRUE(WaitUntil([&] { return minion.actor().animator->stateName() == "Run"; }));
  EXPECT_TRUE(WaitUntil([&] { return HealthOf(player()) < kHealth; }));
}

TEST_F(Opponents, ARivalRunsFromABiggerPlayerAndKeepsToTheCircle) {
  constexpr float kRadius = 10;
  // The rival gets to know the circle through this blackboard value, so no circle has to shrink
  // for it.
  Service<Scene>().Find("plane")->Require<Blackboard>().Set("Radius", kRadius);
  player().ReplaceHealth(99, 99);
  const GameEntity& rival = Wake(kRival, {0, 0, 3});
  Wait(1);
  EXPECT_GT(DistanceTo(rival), 6);
  // Watches for 10 seconds, allowing one unit beyond the radius.
  EXPECT_FALSE(WaitUntil([&] { return glm::length(PlaceOf(rival)) > kRadius + 1; }, 10));
}

TEST_F(Opponents, ABiggerRivalLeavesThePlayerTimeToGrowAndThenHooksAndStrikesIt) {
  player().ReplaceHealth(50, 50);
  Wake(kRival, {0, 0, 10}).ReplaceHealth(99, 99);
  // For the first 8 seconds no hook may be thrown, although the rival is the stronger by 99 to 50.
  EXPECT_FALSE(WaitUntil([] { return CountHooks() > 0; }, 8));
  ASSERT_TRUE(WaitUntil([&] { return player().hasBeHooked(); }, 40));
  // Read after the hook has caught the player, so that the loss has to come from what follows.
  const float health = HealthOf(player());
  EXPECT_TRUE(WaitUntil([&] { return HealthOf(player()) < health; }));
}

}  // namespace
}  // namespace tarsk
