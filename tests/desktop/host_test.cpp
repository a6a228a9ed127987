#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <thread>

#include "desktop/event_translator.h"
#include "desktop/frame_pacer.h"
#include "desktop/quit_watchdog.h"

namespace tarsk {
namespace {

using namespace engine;
using namespace std::chrono_literals;

struct Events : testing::Test {
  Events() { events.SetWindowSize({800, 1600}, {400, 800}); }

  void SendWindowEvent(Uint8 kind) {
    events.Translate({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
  }

  Input input;
  EventTranslator events{input};
};

TEST_F(Events, PointersArriveInPixelsFromTheBottomLeftOfADenseDisplay) {
  events.Translate(
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 200}});
  events.Translate({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0.5f, .y = 0.75f}});
  input.BeginFrame();

  ASSERT_EQ(input.pointerChanges().size(), 2u);
  EXPECT_EQ(input.pointerChanges()[0].pointer.position, Vec2(200, 1200));
  EXPECT_EQ(input.pointerChanges()[1].pointer.position, Vec2(400, 400));
  EXPECT_NE(input.pointerChanges()[1].pointer.pointerId, Input::kMousePointer);
}

TEST_F(Events, LosingFocusOrBeingMinimisedPausesAndLetsGoOfTheKeys) {
  events.Translate({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_w}}});
  input.BeginFrame();
  ASSERT_TRUE(input.key(Key::W).held);

  SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(events.paused());
  SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(events.paused());
  SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(events.paused());
  input.BeginFrame();
  EXPECT_FALSE(input.key(Key::W).held);
}

TEST(FramePacer, KeepsItsBeatThroughLateWakingButDoesNotHurryAfterAStall) {
  const FramePacer::Time start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.EndFrame(start + 5ms, 50), start + 20ms);
  EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 22ms), 0.022f);
  EXPECT_EQ(pacer.EndFrame(start + 30ms, 50), start + 40ms);
  EXPECT_EQ(pacer.EndFrame(start + 500ms, 50), start + 500ms);
  EXPECT_EQ(pacer.EndFrame(start + 505ms, 50), start + 520ms);
  EXPECT_EQ(pacer.EndFrame(start + 525ms, 0), start + 525ms);
}

struct Watchdog : testing::Test {
  static constexpr auto kPatience = 100ms;
  using Clock = std::chrono::steady_clock;

  // Says when the watchdog ended the process, if it did while `run` ran or just after.
  std::optional<Clock::duration> EndedAfter(const std::function<void(QuitWatchdog&)>& run) {
    std::atomic<Clock::time_point> ended{};
    const Clock::time_point start = Clock::now();
    {
      QuitWatchdog watchdog(kPatience, [&] { ended = Clock::now(); });
      run(watchdog);
    }
    std::this_thread::sleep_for(kPatience * 2);
    if (ended.load() == Clock::time_point()) return std::nullopt;
    return ended.load() - start;
  }
};

TEST_F(Watchdog, EndsTheProcessWhenAQuitDuringTheFramesIsNotCarriedOutInTime) {
  const auto ended = EndedAfter([](QuitWatchdog& watchdog) {
    watchdog.FramesBegin();
    std::this_thread::sleep_for(kPatience);
    watchdog.QuitRequested();
    std::this_thread::sleep_for(kPatience * 10);
  });
  ASSERT_TRUE(ended.has_value());
  EXPECT_GE(*ended, kPatience * 2);
  EXPECT_LT(*ended, kPatience * 10);
}

TEST_F(Watchdog, CountsFromTheFramesForAQuitBeforeThemAndEndsNothingOnceTheGameHasSaved) {
  const auto ended = EndedAfter([](QuitWatchdog& watchdog) {
    watchdog.QuitRequested();
    std::this_thread::sleep_for(kPatience * 2);
    watchdog.FramesBegin();
    std::this_thread::sleep_for(kPatience / 2);
  });
  EXPECT_FALSE(ended.has_value());
  EXPECT_FALSE(EndedAfter([](QuitWatchdog&) { std::this_thread::sleep_for(kPatience * 2); }));
  EXPECT_FALSE(EndedAfter([](QuitWatchdog& watchdog) {
    watchdog.FramesBegin();
    watchdog.QuitRequested();
    watchdog.StandDown();
    std::this_thread::sleep_for(kPatience * 3);
  }));
}

}  // namespace
}  // namespace tarsk
