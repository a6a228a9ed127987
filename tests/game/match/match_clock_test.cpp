#include "game/battle/fight.h"
#include "game/core/events/event_util.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MatchClock : testing::Test, Fight, Tracked {
  MatchClock() { EventUtil::AddListener(EmEvent::TIMESECONDUPDATE, this, &MatchClock::Hear); }

  void Hear(const EventArgs& args) { heard.push_back(args.Get<int>(0)); }
  void Request(float time) {
    World().game().CreateEntity().AddTimeCaculate(time);
    Step();
  }
  std::vector<int> HeardIn(float seconds) {
    heard.clear();
    Wait(seconds);
    return heard;
  }

  std::vector<int> heard;
};

TEST_F(MatchClock, AnnouncesEachSecondAsItBeginsAndHoldsWhileTheMatchIsPaused) {
  Request(31);
  EXPECT_THAT(HeardIn(0.9f), ElementsAre(1));
  EXPECT_THAT(HeardIn(1.6f), ElementsAre(2, 3));
  World().generic().ReplaceGameStatue(GameStatues::GamePause);
  EXPECT_THAT(HeardIn(3), IsEmpty());
  World().generic().ReplaceGameStatue(GameStatues::GameBegin);
  EXPECT_THAT(HeardIn(0.4f), IsEmpty());
  EXPECT_THAT(HeardIn(0.2f), ElementsAre(4));
}

TEST_F(MatchClock, OnlyTheSignOfARequestCountsAndAStopForgetsTheCount) {
  const std::pair<float, std::vector<int>> requests[] = {
      {-1, {}}, {0.5f, {1, 2}}, {-1, {3}}, {0, {}}, {31, {1, 2}}};
  for (const auto& [time, seconds] : requests) {
    Request(time);
    EXPECT_EQ(HeardIn(1.3f), seconds) << time;
  }
  World().generic().CreateEntity().AddGameEnd(1);
  Step();
  World().generic().ReplaceGameStatue(GameStatues::GameBegin);
  EXPECT_THAT(HeardIn(2), IsEmpty());
}

}  // namespace
}  // namespace tarsk
