/*
 * Covers what is put into a match and where: the choice of spawn points, power balls, and the
 * revival of dead minions. Small graphs run the nodes concerned, and the tests feed them points, a
 * circle radius or announced seconds by hand. Balls and actors share one collector of points in
 * the game context, so a test that cares about places sets it before it fires or announces.
 */
#include <set>

#include "engine/behavior_tree/behavior_tree.h"
#include "game/battle/actors/body_assembly.h"
#include "game/core/events/event_util.h"
#include "game/skills/binder.h"
#include "game/skills/timelines.h"
#include "graph_bench.h"

namespace tarsk {
namespace {

using testing::ElementsAre;

class Spawning : public GraphBench {
 protected:
  static void UsePoints(const std::vector<Vec3>& points) {
    World().game().ReplaceActorRebornPosCollector(points, points);
  }
  // A kind without an entry counts as 0, so the result has four numbers even when nothing was
  // spawned.
  static std::vector<size_t> BallsByKind() {
    std::vector<size_t> counts(4);
    for (const auto& [kind, balls] : World().game().propCollector().propmap) {
      counts.at(static_cast<size_t>(kind)) = balls.size();
    }
    return counts;
  }

  // The real graph is put away, or it would revive as well.
  void KeepAlive(int actors) {
    Service<Scene>().Find("plane")->Require<FlowGraphOwner>().SetEnabled(false);
    Run(R"("revive": {"type": "EnemyReboardNode"})", "",
        fmt::format(R"("revive.at least number: ": {})", actors));
  }
  GameEntity& Corpse(int configId, const Vec3& position) {
    GameEntity& actor = SpawnDummy(configId, position);
    Hurt(actor, kHealth);
    Step(2);
    return actor;
  }
  // No match is on to drive the clock, so the event is sent directly, and any number can be
  // announced in any order.
  void Announce(int second) {
    EventUtil::DispatchEvent(EmEvent::TIMESECONDUPDATE, second);
    Step(2);
  }
};

TEST_F(Spawning, EachEntryDrawsOneCellButTheFirstAndReplacesTheEarlierPoints) {
  Config().EnergyPosConfigMap[1].pos =
      "[[-20,0,20], [20,0,20], [-20,0,-20], [20,0,-20], [48,0,-20], [49,0,-20], [20,9,-9]]";
  Config().EnergyPosConfigMap[2].pos = "[[-40,0,40], [40,0,-40]]";
  Run(R"("points": {"type": "ReOrderAIPositionNode"})", R"("test.a -> points.In")",
      R"("points.dipartNumber": 1)");
  // A point is known by x + z, which leaves out its height: (20, 9, -9) is 11. The cell of (20, 0,
  // -20) reaches as far as x 48, giving 28, but not to 49, as 29 is missing. A lone 0, which (-20,
  // 0, 20) would give, is not expected either.
  std::set<std::multiset<float>> cells;
  // Forty draws make it very likely that all three cells come up. Points kept from an earlier draw
  // would show as extra sums.
  for (int i = 0; i < 40; ++i) {
    Fire('a');
    const ActorRebornPosCollector& points = World().game().actorRebornPosCollector();
    EXPECT_EQ(points.rebornList, points.posList);
    std::multiset<float> sums;
    for (const Vec3& point : points.posList) sums.insert(point.x + point.z);
    cells.insert(sums);
  }
  EXPECT_EQ(cells, (std::set<std::multiset<float>>{{40}, {-40}, {0, 11, 28}}));
}

TEST_F(Spawning, BallsTakeFreePointsInsideTheCircleAndGiveThemBack) {
  UsePoints({{4, 0.8f, 0}, {-4, 0.8f, 0}, {0, 0.8f, 4}, {0, 0.8f, -10}, {11, 0.8f, 0}});
  Run(R"("balls": {"type": "RandomPowerBallCreateNode"})", R"("test.a -> balls.In")");
  const auto spawn = [&](int radius, size_t kindsLeftShort) {
    Plan().radius = radius;
    Fire('a');
    Step(2);
    // One error is logged for each kind that runs out of points. The log is emptied afterwards, or
    // the next call and TearDown would find these errors again.
    EXPECT_EQ(game.Errors(), std::vector<std::string>(kindsLeftShort, "没得可用的位置点"));
    game.log.errors.clear();
    return BallsByKind();
  };
  // Four points lie within 10, counting the one at exactly 10 and not the one at 11. The first two
  // kinds use them up and the third goes short.
  EXPECT_THAT(spawn(10, 1), ElementsAre(2, 2, 0, 0));

  // The player is put onto a ball to eat it, then moved back to the middle.
  PlaceActor(player(), {4, 0, 0});
  Step(3);
  PlaceActor(player(), {});
  const std::vector<size_t> left = BallsByKind();
  EXPECT_EQ(left[0] + left[1], 3);
  // Just one ball is added, at the point at 11 that the wider circle now takes in. The eaten
  // ball's point is still taken.
  EXPECT_THAT(spawn(20, 3), ElementsAre(left[0] + 1, left[1], 0, 0));

  EndMatch();
  EXPECT_EQ(Service<Scene>().Find("Props")->childCount(), 0);
  EXPECT_EQ(World().game().GetGroup(GameMatcher::Prop()).count(), 0);
  // The end of the match frees the points, so all five are filled again: 2, 2 and 1.
  EXPECT_THAT(spawn(20, 1), ElementsAre(2, 2, 1, 0));
}

TEST_F(Spawning, EveryFifthSecondRevivesAsManyMinionsAsAreNeededButNoRival) {
  KeepAlive(2);
  const GameEntity& rival = Corpse(kRival, {0, 0, 4});
  const GameEntity& first = Corpse(kMinion, {0, 0, -4});
  const GameEntity& second = Corpse(kMinion, {3, 0, 0});
  const auto living = [&] { return IsAlive(first) + IsAlive(second); };
  // The second number is how many minions are alive by then, not how many get up at that moment.
  // Second 0 revives nobody, and one revival at 5 is enough for the wanted two, so 10 adds none.
  for (const auto& [announced, revived] : {std::pair(0, 0), {4, 0}, {6, 0}, {5, 1}, {10, 1}}) {
    Announce(announced);
    EXPECT_EQ(living(), revived) << announced;
  }
  EXPECT_FALSE(IsAlive(rival));
  // Either corpse may be the one chosen.
  const GameEntity& revived = IsAlive(first) ? first : second;
  EXPECT_EQ(HealthOf(revived), revived.health().max);
  EXPECT_TRUE(revived.actor().gameObject->Require<BehaviorTreeOwner>().enabled());
  EXPECT_EQ(FindHudView(revived), nullptr);
}

TEST_F(Spawning, ARevivedMinionIsPutOutOfSightThroughAnyObstacleOrStaysWhereItDied) {
  KeepAlive(2);
  const Vec3 grave{12, 0, 2};
  const Vec3 inSight{1, 0.8f, 3};
  const Vec3 beyondARock{18, 0.8f, 2};
  GameEntity& minion = Corpse(kMinion, grave);
  UsePoints({inSight});
  // The one point on offer is in plain sight, so the minion gets up at its grave.
  Announce(5);
  EXPECT_LT(glm::distance(PlaceOf(minion), grave), 0.2f);

  // It has to die once more before the next fifth second can revive it.
  Hurt(minion, kHealth);
  Step(2);
  UsePoints({inSight, beyondARock});
  Announce(10);
  EXPECT_TRUE(IsAlive(minion));
  // The point's height of 0.8 is dropped, as actors stand on the ground.
  EXPECT_LT(glm::distance(PlaceOf(minion), Flattened(beyondARock)), 0.2f);
}

TEST_F(Spawning, AMinionThatWasStunnedAsItDiedGetsUpAndWalks) {
  KeepAlive(2);
  GameEntity& minion = Corpse(kMinion, {0, 0, -4});
  // The stun is put on the corpse and its timeline is half a second in when the revival comes.
  // Anything left of it would keep the minion from walking the one unit asked for below.
  minion.ReplaceActorGetStuck(true, false);
  PlayTimeline(*AbilityTimeline(minion, ActorAbility::GetStuck));
  Wait(0.5f);
  Announce(5);
  const Vec3 start = PlaceOf(minion);
  EXPECT_TRUE(WaitUntil([&] { return glm::distance(PlaceOf(minion), start) > 1; }));
}

}  // namespace
}  // namespace tarsk
