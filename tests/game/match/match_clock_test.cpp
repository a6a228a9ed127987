/*
 * Covers the match clock from two sides. MatchClock asks for counting through entities and
 * collects the seconds announced by event, which shows when the count starts, pauses and is
 * forgotten. FirstPlayableFrame plays through the interface, from the lobby into a match by
 * different routes and at three frame rates, and reads the timer on screen. The second part guards
 * against time that leaks into a match from an earlier match, a video or a lesson.
 */
#include "game/battle/fight.h"
#include "game/core/events/event_util.h"
#include "support/game/playtest.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MatchClock : testing::Test, Fight, Tracked {
  MatchClock() { EventUtil::AddListener(EmEvent::TIMESECONDUPDATE, this, &MatchClock::Hear); }

  void Hear(const EventArgs& args) { heard.push_back(args.Get<int>(0)); }
  // A request is an entity of its own, and the step afterwards lets the systems take it up.
  void Request(float time) {
    World().game().CreateEntity().AddTimeCaculate(time);
    Step();
  }
  // Forgets what was heard earlier, so the result holds just the seconds announced during this
  // wait.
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
  // A second is announced as it begins: 1 at the start, 2 after one second and 3 after two. By now
  // 2.5 seconds have been counted.
  EXPECT_THAT(HeardIn(1.6f), ElementsAre(2, 3));
  World().generic().ReplaceGameStatue(GameStatues::GamePause);
  EXPECT_THAT(HeardIn(3), IsEmpty());
  World().generic().ReplaceGameStatue(GameStatues::GameBegin);
  // The pause of 3 seconds does not count. The clock goes on from 2.5 to 2.9 and stays silent,
  // then passes 3.0 and announces 4.
  EXPECT_THAT(HeardIn(0.4f), IsEmpty());
  EXPECT_THAT(HeardIn(0.2f), ElementsAre(4));
}

TEST_F(MatchClock, OnlyTheSignOfARequestCountsAndAStopForgetsTheCount) {
  const std::pair<float, std::vector<int>> requests[] = {
      {-1, {}}, {0.5f, {1, 2}}, {-1, {3}}, {0, {}}, {31, {1, 2}}};
  // A positive request starts the count, whatever its size. A negative one changes nothing: it is
  // silent at first, and later lets the running count go on to 3. Zero stops the count, so the
  // last request begins again at 1.
  for (const auto& [time, seconds] : requests) {
    Request(time);
    EXPECT_EQ(HeardIn(1.3f), seconds) << time;
  }
  World().generic().CreateEntity().AddGameEnd(1);
  Step();
  // Back in the running state a merely paused count would go on, so silence here shows that the
  // end of the match dropped it.
  World().generic().ReplaceGameStatue(GameStatues::GameBegin);
  EXPECT_THAT(HeardIn(2), IsEmpty());
}

// The values index kNames in NameOfStart, so both lists have to keep the same order.
enum class Start {
  kPlain,
  kVideo,
  kVideoSkippedAtOnce,
  kVideoTappedThrough,
  kVideoAfterGivingUp,
  kVideoAfterDoubleGold,
  kVideoWithTheFirstLessons,
};

// How a match is started, and the frames a second.
class FirstPlayableFrame : public testing::TestWithParam<std::tuple<Start, int>> {};

// Gives each case a readable and unique name, such as VideoAt60.
std::string NameOfStart(const testing::TestParamInfo<FirstPlayableFrame::ParamType>& info) {
  constexpr const char* kNames[] = {"Plain",
                                    "Video",
                                    "VideoSkippedAtOnce",
                                    "VideoTappedThrough",
                                    "VideoAfterGivingUp",
                                    "VideoAfterDoubleGold",
                                    "VideoWithTheFirstLessons"};
  const auto& [start, rate] = info.param;
  return std::string(kNames[static_cast<int>(start)]) + "At" + std::to_string(rate);
}

constexpr float kLongEnough = 5;

// The first frame in which the match can be played shows its whole time, whatever came before.
TEST_P(FirstPlayableFrame, ShowsTheWholeMatchOnTheClock) {
  // A match that is given up after this long leaves a count behind, unless its end clears it.
  constexpr float kPlayedBeforeGivingUp = 14;
  // The clock starts at 01:00, so 70 seconds leave room for the result to appear.
  constexpr float kLongerThanAMatch = 70;
  const auto [start, rate] = GetParam();
  const float frame = 1.0f / static_cast<float>(rate);
  Playtest game({.tutorial = start == Start::kVideoWithTheFirstLessons});
  game.EnterLobby();
  // Tests the condition before each frame and fails once the limit has passed. A guide that waits
  // for confirmation would block the way, so it is read and tapped away here. That reading time is
  // not counted against the limit.
  const auto stepUntil = [&](std::string_view what, const std::function<bool()>& condition,
                             float longest = kLongEnough) {
    for (float seconds = 0; !condition(); seconds += frame) {
      if (seconds > longest) Fail(std::string(what) + " never came");
      if (game.CanTap("Guide/Confirm")) {
        game.Step(static_cast<int>(Playtest::kReadingSeconds / frame) + 1, frame);
        game.TapAt(game.PointOf("Guide/Confirm"), frame);
      }
      game.Step(1, frame);
    }
  };
  const auto tap = [&](std::string_view name) {
    stepUntil(name, [&] { return game.CanTap(name); });
    game.TapAt(game.PointOf(name), frame);
  };
  // Waits for the match itself, since the player's health is to be raised there. With 500 the
  // player should outlast the opponents until the match is given up or over.
  const auto keepThePlayerAlive = [&] {
    stepUntil("the match", [&] { return game.CanTap("PauseButton"); });
    GameEntity& player = *FindPlayer();
    player.health().value = player.health().max = 500;
  };

  if (start == Start::kVideoAfterGivingUp) {
    tap("Play");
    keepThePlayerAlive();
    game.Step(static_cast<int>(kPlayedBeforeGivingUp / frame), frame);
    for (const char* button : {"PauseButton", "GiveUp", "Confirm"}) tap(button);
  } else if (start == Start::kVideoAfterDoubleGold) {
    tap("Play");
    keepThePlayerAlive();
    stepUntil(
        "the result", [&] { return game.CanTap("Double"); }, kLongerThanAMatch);
    tap("Double");
  }
  stepUntil("the lobby", [&] { return game.CanTap("Play") && FindPlayer(); });
  // Taken before the start as the base for the last comparison, in which a start through the video
  // adds 2.
  const float health = FindPlayer()->health().max;

  if (start == Start::kPlain) {
    tap("Play");
  } else {
    // The points are noted while the lobby is still open. The taps below go to these places during
    // the video, without asking whether a button can be tapped there.
    const Vec2 play = game.PointOf("Play");
    const Vec2 boost = game.PointOf("Boost");
    tap("Boost");
    if (start == Start::kVideoSkippedAtOnce) tap("SkipVideo");
    if (start == Start::kVideoTappedThrough) {
      for (const Vec2 point : {play, boost, play}) game.TapAt(point, frame);
    }
  }
  stepUntil("the match", [&] { return game.CanTap("PauseButton"); });
  // Must be read in the very frame in which the pause button becomes usable. Half a second later
  // 59.5 seconds remain, shown as 00:59.
  EXPECT_EQ(game.Read("Timer"), "01:00");
  game.Step(rate / 2, frame);
  EXPECT_EQ(game.Read("Timer"), "00:59");
  EXPECT_EQ(FindPlayer()->health().max, start == Start::kPlain ? health : health + 2);
  EXPECT_THAT(game.Errors(), IsEmpty());
}

// Seven starts at three frame rates make 21 cases.
INSTANTIATE_TEST_SUITE_P(
    Starts, FirstPlayableFrame,
    testing::Combine(testing::Values(Start::kPlain, Start::kVideo, Start::kVideoSkippedAtOnce,
                                     Start::kVideoTappedThrough, Start::kVideoAfterGivingUp,
                                     Start::kVideoAfterDoubleGold,
                                     Start::kVideoWithTheFirstLessons),
                     testing::Values(30, 60, 144)),
    NameOfStart);

}  // namespace
}  // namespace tarsk
