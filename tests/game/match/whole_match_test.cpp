/*
 * Plays whole matches from the lobby with a bot in the player's seat, and checks what is recorded,
 * what is paid and what is left behind. A match goes from StartMatch through frames in which the
 * bot acts and the world steps, then through ClaimResult or giving up back to the lobby. Several
 * tests play a full match after another one, since leftovers of the first would show in the
 * second.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "game/core/profile/module_manager.h"
#include "game/match/circle/circle_node_logic.h"
#include "support/game/bot.h"
#include "support/game/match_record.h"

namespace tarsk {
namespace {

using testing::IsEmpty;

constexpr int kFighters = 12;
constexpr float kMatchSeconds = 60;

int Count(Matcher<GameEntity> matcher) { return World().game().GetGroup(matcher).count(); }
int Gold() { return Profile().GetResData(EmRes::Gold); }
// The circle's scale is its diameter.
float Radius() {
  return Service<Scene>().FindFirst<CircleNodeLogic>()->outerCircle->localScale().x / 2;
}

class WholeMatch : public testing::Test, public Playtest {
 protected:
  WholeMatch() { EnterLobby(); }
  void TearDown() override {
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(log.warnings, IsEmpty());
  }

  void PlayFor(float seconds) {
    bot.StartMatch();
    KeepPlayerAlive();
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      bot.Act();
      Step();
    }
  }
  // Needs the player's entity, so it comes after StartMatch. The health is raised once, so a blow
  // above 500 still kills.
  static void KeepPlayerAlive() { FindPlayer()->ReplaceHealth(500, 500); }

  // Nothing of the last match stirs, and its signals and requests are gone.
  void ExpectQuietLobby() {
    // The wait is meant to run out: nothing may raise a notice or cover the Play button meanwhile.
    EXPECT_FALSE(WaitUntil([&] { return Shows("CircleNotice") || !CanTap("Play"); }, 12));
    EXPECT_EQ(Count(GameMatcher::Actor()), 1);
    EXPECT_EQ(Count(GameMatcher::AnyOf(GameMatcher::Prop(), GameMatcher::Boomerang(),
                                       GameMatcher::TimeCaculate())),
              0);
    const auto signals =
        GenericMatcher::AnyOf(GenericMatcher::GameStart(), GenericMatcher::GameEnd(),
                              GenericMatcher::EnergyEat(), GenericMatcher::CircleComplete());
    EXPECT_EQ(World().generic().GetGroup(signals).count(), 0);
    EXPECT_EQ(Radius(), CircleNodeLogic::kFullRadius);
  }

  // Plays until the time is up, and claims the result.
  void ExpectAFullMatch() {
    bot.StartMatch();
    EXPECT_EQ(Count(GameMatcher::Actor()), kFighters);
    KeepPlayerAlive();
    MatchRecord record;
    int notices = 0;
    bool wasNoticeShown = false;
    float leastRadius = Radius();
    bot.FinishMatch(kFrame, [&] {
      record.Observe();
      // Counts the frames on which a notice appears, not those on which it stays: shown as no,
      // yes, yes, no, yes it gives 2. The exchange stores the new state before the right side
      // reads it.
      notices += !std::exchange(wasNoticeShown, Shows("CircleNotice")) && wasNoticeShown;
      leastRadius = std::min(leastRadius, Radius());
    });
    EXPECT_NEAR(record.seconds, kMatchSeconds, 0.1f);
    EXPECT_EQ(notices, 4);
    EXPECT_LT(leastRadius, 12);
    EXPECT_GE(record.kills, 3);
    EXPECT_GE(record.catches, 1);
    EXPECT_GE(record.revivals, 3);
    EXPECT_LT(record.longestStandstill, 5);

    // Read before the claim, as the difference has to be one gold for each point of health left.
    const int gold = Gold();
    bot.ClaimResult();
    EXPECT_EQ(Gold() - gold, record.health);
    ExpectQuietLobby();
  }

  Bot bot{*this};
};

TEST_F(WholeMatch, TimeRunsOutAndPaysTheHealthAndTheNextMatchIsAsGood) {
  ExpectAFullMatch();
  EXPECT_EQ(Profile().GetResData(EmRes::Star), 3);
  ExpectAFullMatch();
}

TEST_F(WholeMatch, DeathPaysOneStarAndNoGoldAndTheNextMatchIsAsGood) {
  PlayFor(10);
  // Far more than the 500 health that PlayFor gave the player.
  World().game().CreateEntity().AddDamage(0, FindPlayer()->actorId().id, 1e6f, 0, 0);
  bot.ClaimResult();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Profile().GetResData(EmRes::Star), 1);
  ExpectQuietLobby();
  ExpectAFullMatch();
}

TEST_F(WholeMatch, GivingUpPaysNothingAndTheNextMatchIsAsGood) {
  for (const float seconds : {0.5f, 9.0f, 16.0f}) {
    PlayFor(seconds);
    for (const char* button : {"PauseButton", "GiveUp", "Confirm"}) Tap(button);
    Step(2);
    ExpectQuietLobby();
  }
  EXPECT_EQ(Gold() + Profile().GetResData(EmRes::Star), 0);
  ExpectAFullMatch();
}

TEST_F(WholeMatch, AThrowOrderedAsTheMatchEndsIsDropped) {
  bot.StartMatch();
  // Confirm is left out, so giving up does not end the match here. The entities created below do,
  // with the throw ordered in the same frame.
  for (const char* button : {"PauseButton", "GiveUp"}) Tap(button);
  // Taken before the recycling removes the actors.
  const int thrower = FindPlayer()->actorId().id;
  World().assets().CreateEntity().isObjectsRecycleCMD(true);
  World().generic().CreateEntity().AddGameEnd(1);
  World().game().CreateEntity().AddTarskHooKAttackCMD(thrower);
  Step(3);
  EXPECT_EQ(Count(GameMatcher::Actor()), 0);
}

TEST_F(WholeMatch, AtEveryRankOpponentsFightThrowAndTakeBallsAndNeverStandAbout) {
  for (const auto& [rank, difficulty] : Config().behaviourTreeMaps) {
    SCOPED_TRACE(rank);
    Profile().SetResData(EmRes::Rank, rank);
    bot.keepsHandsOff = true;
    bot.StartMatch();
    KeepPlayerAlive();
    MatchRecord record;
    // Even ranks run at one frame length and odd ones at twice that, so the fights must hold up at
    // either.
    bot.FinishMatch(rank % 2 == 0 ? kFrame : 2 * kFrame, [&] { record.Observe(); });
    EXPECT_GE(record.opponentKills, 3);
    EXPECT_GE(record.opponentThrows, 2);
    EXPECT_GE(record.opponentBalls, 2);
    EXPECT_LT(record.longestStandstill, 5);
    bot.ClaimResult();
  }
}

TEST_F(WholeMatch, EverySpawnPointIsInUseOnOpenGroundAndFightersStartOnTheirOwn) {
  // A copy, so the match started below cannot change the points compared.
  const std::vector<Vec3> points = World().game().actorRebornPosCollector().posList;
  const std::string& listed = Config().EnergyPosConfigMap.Find(1)->pos;
  EXPECT_EQ(points.size(), DataNode::FromJson(listed, "pos").Items().size());
  for (const Vec3& point : points) {
    EXPECT_TRUE(SampleWalkable(Flattened(point), 0.01f)) << point.x << ", " << point.z;
  }
  bot.StartMatch();
  size_t next = 0;
  for (const GameEntity& actor : World().game().GetEntities(GameMatcher::Actor())) {
    // Fighters take the points in the order of their entities, one each; at() throws if there are
    // more fighters than points.
    EXPECT_LT(glm::distance(actor.position().value, Flattened(points.at(next++))), 0.2f);
  }
}

// Both the sharp bot and the person-like one.
class Newcomer : public testing::TestWithParam<Bot::Habits> {};

TEST_P(Newcomer, GetsThroughTheTutorialAndTheSameSeedGivesTheSameMatch) {
  std::set<std::tuple<float, float, int, int>> outcomes;
  // Each run gets a new game with the same seed. The set compares the floats exactly, so the two
  // outcomes leave one entry only if they are equal to the last bit.
  for (int run = 0; run < 2; ++run) {
    Playtest game({.seed = 7, .tutorial = true});
    game.EnterLobby();
    Bot bot(game, 1, GetParam());
    bot.StartMatch();
    MatchRecord record;
    bot.FinishMatch(Playtest::kFrame, [&] { record.Observe(); });
    bot.ClaimResult();
    outcomes.emplace(record.seconds, record.health, record.kills, record.opponentKills);
    for (const GuideType step : {GuideType::move, GuideType::shootWeapon, GuideType::killEnemy}) {
      EXPECT_TRUE(Profile().GetGuideFinish(step)) << EnumName(step);
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
  }
  EXPECT_EQ(outcomes.size(), 1);
}
INSTANTIATE_TEST_SUITE_P(Players, Newcomer, testing::Values(Bot::kSharp, Bot::kPerson));

}  // namespace
}  // namespace tarsk
