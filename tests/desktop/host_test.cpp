/*
 * Tests four parts of the desktop host without opening a window: SDL events turned into input and
 * a paused flag, the timing of frames, the wrapping of messages, and the watchdog that ends a
 * process whose quit hangs. The event tests translate hand-made SDL events and read the outcome
 * from the shared input after BeginFrame. The pacer is given made-up times, so its test never
 * sleeps. The watchdog tests do run in real time, with a callback that records the end instead of
 * ending the process.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "desktop/event_translator.h"
#include "desktop/frame_pacer.h"
#include "desktop/message_box.h"
#include "desktop/quit_watchdog.h"

namespace tarsk {
namespace {

using namespace engine;
using namespace std::chrono_literals;

struct Events : testing::Test {
  // Two pixels to each window unit, so that a conversion left out would show in the positions.
  Events() { events.SetWindowSize({800, 1600}, {400, 800}); }

  void SendWindowEvent(Uint8 kind) {
    events.Translate({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
  }

  Input input;
  // Built from `input`, so it has to stay declared after it.
  EventTranslator events{input};
};

TEST_F(Events, PointersArriveInPixelsFromTheBottomLeftOfADenseDisplay) {
  events.Translate(
      {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 200}});
  events.Translate({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0.5f, .y = 0.75f}});
  input.BeginFrame();

  ASSERT_EQ(input.pointerChanges().size(), 2u);
  // The mouse at (100, 200) is at (200, 400) in pixels from the top, and 1600 - 400 = 1200 from
  // the bottom. The finger comes in fractions of the window: 0.5 * 800 = 400 and (1 - 0.75) * 1600
  // = 400.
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
  // The two causes of a pause count separately: the restored window still lacks the focus.
  EXPECT_TRUE(events.paused());
  SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_FALSE(events.paused());
  input.BeginFrame();
  // No SDL_KEYUP was sent; the window events alone let go of the key.
  EXPECT_FALSE(input.key(Key::W).held);
}

TEST(FramePacer, KeepsItsBeatThroughLateWakingButDoesNotHurryAfterAStall) {
  const FramePacer::Time start;
  FramePacer pacer(start);
  // At 50 frames a second a beat lasts 20 ms, counted from the start and not from the end of the
  // frame.
  EXPECT_EQ(pacer.EndFrame(start + 5ms, 50), start + 20ms);
  EXPECT_FLOAT_EQ(pacer.BeginFrame(start + 22ms), 0.022f);
  // The frame woke 2 ms late, yet the next beat is at 20 + 20 = 40 ms, not at 42.
  EXPECT_EQ(pacer.EndFrame(start + 30ms, 50), start + 40ms);
  // The beat due at 60 ms is long past, so the next frame begins at once and the beat is counted
  // anew from 500 ms, which gives 520 below.
  EXPECT_EQ(pacer.EndFrame(start + 500ms, 50), start + 500ms);
  EXPECT_EQ(pacer.EndFrame(start + 505ms, 50), start + 520ms);
  // A rate of 0 sets no limit, so there is nothing to wait for.
  EXPECT_EQ(pacer.EndFrame(start + 525ms, 0), start + 525ms);
}

TEST(MessageBox, WrapsAtSpacesAndBreaksALongPathBetweenItsFolders) {
  // Columns count characters, not bytes, as the Chinese case shows. A path that fits on a line of
  // its own moves there whole; a longer one breaks after a slash, and a word without a usable
  // break is cut at the width.
  const std::tuple<std::string, int, std::string> cases[] = {
      {"Tarsk cannot run: it takes no arguments", 80, "Tarsk cannot run: it takes no arguments"},
      {"Tarsk cannot run: Scenes/Main.scene.json: there is no such file", 30,
       "Tarsk cannot run:\nScenes/Main.scene.json: there\nis no such file"},
      {"Tarsk cannot run: /home/player/tarsk/content/Models/Hero.glb: \"Hero.bin\" names no file",
       24,
       "Tarsk cannot run:\n/home/player/tarsk/\ncontent/Models/Hero.glb:\n\"Hero.bin\" names no "
       "file"},
      {std::string(25, 'x'), 10, "xxxxxxxxxx\nxxxxxxxxxx\nxxxxx"},
      {"/" + std::string(12, 'x'), 10, "/xxxxxxxxx\nxxx"},
      {"one two\nthree four", 9, "one two\nthree\nfour"},
      {"复制文件复制 完成", 4, "复制文件\n复制\n完成"},
      {"", 10, ""},
  };
  for (const auto& [text, columns, wrapped] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(WrappedText(text, columns), wrapped);
  }
}

struct Watchdog : testing::Test {
  static constexpr auto kPatience = 100ms;
  // Long enough for a thread to be woken on the busiest machine.
  static constexpr auto kLongerThanAnyLoad = 30s;
  using Clock = std::chrono::steady_clock;

  struct Ending {
    Clock::time_point at;
    std::chrono::nanoseconds reported;
  };

  // Runs `run` with a watchdog, and then waits as long as `wait` for it to end the process.
  static std::optional<Ending> EndingOf(std::chrono::milliseconds patience,
                                        const std::function<void(QuitWatchdog&)>& run,
                                        Clock::duration wait) {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Ending> ending;
    // The callback uses the three locals above, so they are declared first and outlive the
    // watchdog.
    QuitWatchdog watchdog(patience, [&](std::chrono::nanoseconds sinceRequest) {
      const std::lock_guard lock(mutex);
      ending = Ending{Clock::now(), sinceRequest};
      changed.notify_all();
    });
    run(watchdog);
    std::unique_lock lock(mutex);
    // The predicate also catches an end that came before this wait began, and ignores a wake
    // without one.
    changed.wait_for(lock, wait, [&] { return ending.has_value(); });
    return ending;
  }
};

TEST_F(Watchdog, EndsTheProcessAPatienceAfterAQuitThatIsNotCarriedOutWhenEverItComes) {
  Clock::time_point requested;
  const auto ending = EndingOf(
      kPatience,
      [&](QuitWatchdog& watchdog) {
        requested = Clock::now();
        watchdog.QuitRequested();
        std::this_thread::sleep_for(kPatience / 2);
        watchdog.QuitRequested();
      },
      kLongerThanAnyLoad);
  ASSERT_TRUE(ending.has_value());
  // Never before the main thread has had its chance to save, and counted from the first request.
  EXPECT_GE(ending->at - requested, kPatience);
  EXPECT_GE(ending->reported, kPatience);
  EXPECT_LT(ending->reported, kPatience * 10);
}

TEST_F(Watchdog, EndsNothingWithoutARequestOrOnceTheGameHasSaved) {
  // Nothing may happen here, so each of these checks passes only after its whole wait, which is
  // longer than the patience.
  EXPECT_FALSE(EndingOf(
      kPatience, [](QuitWatchdog&) {}, kPatience * 3));
  EXPECT_FALSE(EndingOf(
      kPatience,
      [](QuitWatchdog& watchdog) {
        // Standing down also holds for a request that comes later.
        watchdog.StandDown();
        watchdog.QuitRequested();
      },
      kPatience * 3));
  // Saving takes a moment in which a busy machine may not run the test at all.
  constexpr auto kLongPatience = 500ms;
  EXPECT_FALSE(EndingOf(
      kLongPatience,
      [](QuitWatchdog& watchdog) {
        watchdog.QuitRequested();
        watchdog.StandDown();
      },
      kLongPatience * 2));
}

}  // namespace
}  // namespace tarsk
