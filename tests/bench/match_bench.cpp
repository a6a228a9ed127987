/*
 * Measures matches played by a bot: frame times, allocations, memory growth, the effect of more
 * fighters, drawing, and the boot to the lobby. PlayTimed adds one time and one allocation count
 * per frame to Frames, and the Measure functions reduce such lists to a mean or percentile for
 * Report. BootToLobby is the work of a separate process, which MeasureBoot starts through a
 * command and times from outside.
 */
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <numeric>

#include "bench/bench.h"
#include "engine/scene/scene.h"
#include "support/engine/offscreen_display.h"
#include "support/game/bot.h"

namespace tarsk::bench {
namespace {

constexpr int kFighters = 12;
constexpr int kWarmUpMatches = 10;
constexpr int kMeasuredMatches = 20;

struct Frames {
  std::vector<double> microseconds;
  std::vector<double> allocations;
};

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Takes a copy, as it sorts. Of 5 values, percent 50 picks index 2, the middle one. The percent
// must stay below 100 and the list mustn't be empty, or the index falls outside.
double Percentile(std::vector<double> values, size_t percent) {
  std::ranges::sort(values);
  return values[values.size() * percent / 100];
}

// Only the game's frame is timed, not the bot's thinking.
void PlayTimed(Playtest& game, Bot& bot, Frames& frames, int mostFrames) {
  for (int i = 0; i < mostFrames && Bot::IsMatchOn(); ++i) {
    bot.Act();
    const uint64_t allocations = Allocations();
    const Stopwatch watch;
    game.Step();
    // Read before the lists grow, so that their growth isn't timed; the allocation count is
    // likewise subtracted before push_back can allocate.
    const double microseconds = watch.seconds() * 1e6;
    frames.allocations.push_back(static_cast<double>(Allocations() - allocations));
    frames.microseconds.push_back(microseconds);
  }
}

// The player, two rivals and minions, on a spiral that fills the arena evenly.
std::string BindersOf(int fighters) {
  constexpr const char* kKinds[] = {"Player", "Rival1", "Rival2", "Minion1", "Minion2", "Minion3"};
  constexpr float kGoldenAngle = 137.5f;
  constexpr float kSpread = 22;
  std::string binders;
  for (int i = 0; i < fighters; ++i) {
    // The first three are the player and the rivals, then the minions take turns: 3, 4 and 5 give
    // Minion1, Minion2 and Minion3, and 6 gives Minion1 again.
    const int kind = i < 3 ? i : 3 + i % 3;
    // The square root gives each fighter an equal share of the area: number 3 of 12 stands at half
    // the spread, 11 from the centre, with a quarter of the fighters inside.
    const float radius = kSpread * std::sqrt(static_cast<float>(i) / static_cast<float>(fighters));
    const Vec3 at = AngleAxis(kGoldenAngle * static_cast<float>(i), kUp) * kForward * radius;
    binders += fmt::format(R"({}{{"position": [{:f}, 0, {:f}], "ActorConfigBinder": {{"id": {},
                              "actorInfo": "Assets/ActorInfo/{}.bytes", "isActive": {}}}}})",
                           i == 0 ? "" : ",", at.x, at.z, kind + 1, kKinds[kind], i == 0);
  }
  return R"({"children": [)" + binders + "]}";
}

// Of the first seconds, while nearly all are still alive.
double OpeningFrameMicroseconds(int fighters) {
  constexpr int kOpeningFrames = 180;
  constexpr uint64_t kOpenings = 8;
  Frames frames;
  for (uint64_t seed = 1; seed <= kOpenings; ++seed) {
    Playtest game({.seed = seed, .content = {{"Scenes/Binders.prefab.json", BindersOf(fighters)}}});
    Bot bot(game);
    game.EnterLobby();
    bot.StartMatch();
    PlayTimed(game, bot, frames, kOpeningFrames);
  }
  return Mean(frames.microseconds);
}

double HeapKilobytes(Playtest& game) {
  // Messages kept in the log would otherwise count as growth.
  game.log.messages = game.log.errors = {};
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace

void MeasureFrames() {
  Playtest game;
  Bot bot(game);
  game.EnterLobby();
  Frames frames;
  for (int match = 0; match < kWarmUpMatches; ++match) {
    bot.StartMatch();
    PlayTimed(game, bot, frames, std::numeric_limits<int>::max());
    bot.ClaimResult();
  }
  Report("frame_mean_us", Mean(frames.microseconds));
  Report("frame_p99_us", Percentile(frames.microseconds, 99));
  Report("frame_allocs_median", Percentile(frames.allocations, 50));

  // The baseline is taken after the warm-up matches, so memory that the first matches claim once
  // isn't counted as growth.
  const double heap = HeapKilobytes(game);
  const int objects = Service<Scene>().CountObjects();
  for (int match = 0; match < kMeasuredMatches; ++match) bot.PlayMatch();
  Report("growth_kb_per_match", (HeapKilobytes(game) - heap) / kMeasuredMatches);
  Report("growth_objects", Service<Scene>().CountObjects() - objects);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes.
  Report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

void MeasureScaling() {
  const double few = OpeningFrameMicroseconds(kFighters);
  // Compares 120 fighters with 12; a ratio of 10 means that a frame's cost grows in step with
  // their number.
  Report("scale_10x_ratio", OpeningFrameMicroseconds(10 * kFighters) / few);
}

void MeasureDrawing() {
  Playtest game;
  Bot bot(game);
  game.EnterLobby();
  OffscreenDisplay display;
  RenderStatistics busiest;
  std::vector<double> milliseconds;
  bot.StartMatch();
  bot.FinishMatch(Playtest::kFrame, [&] {
    const Stopwatch watch;
    display.Capture();
    milliseconds.push_back(watch.seconds() * 1e3);
    const RenderStatistics& drawn = display.renderer().statistics();
    // The two peaks are kept apart and can come from different frames.
    busiest.drawCalls = std::max(busiest.drawCalls, drawn.drawCalls);
    busiest.triangles = std::max(busiest.triangles, drawn.triangles);
  });
  Report("draw_calls", busiest.drawCalls);
  Report("triangles", busiest.triangles);
  Report("render_ms", Mean(milliseconds));
}

// Frames follow one another at once, which leaves out the fixed waits for loads to settle.
void BootToLobby() {
  Playtest game;
  OffscreenDisplay display;
  game.Step();
  display.Capture();
  game.LogIn();
  display.Capture();
  game.EnterLobby();
  display.Capture();
}

void MeasureBoot(const std::string& command) {
  std::vector<double> milliseconds(5);
  for (double& time : milliseconds) {
    const Stopwatch watch;
    // The time includes the shell that system starts. Of the five times, the third in order is
    // reported.
    if (std::system(command.c_str()) != 0) Fail("the boot to be timed failed");
    time = watch.seconds() * 1e3;
  }
  Report("boot_ms", Percentile(milliseconds, 50));
}

}  // namespace tarsk::bench
