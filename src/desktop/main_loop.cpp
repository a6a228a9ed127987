/*
 * Drives the engine from the window's events, one turn at a time: read events, run a frame, show
 * it, then sleep until the next is due. While the game is paused the turns go on at a low rate, so
 * that events, signals and the return of focus are still noticed. However the loop ends, the
 * engine is told to quit before the watchdog is stood down.
 */
#include "desktop/main_loop.h"

#include <SDL.h>

#include <thread>

#include "desktop/event_translator.h"
#include "desktop/frame_pacer.h"
#include "engine/render/renderer.h"

namespace tarsk {
namespace {

using engine::Application;
using engine::Input;
using engine::Service;

constexpr int kPausedFrameRate = 10;

FramePacer::Time Now() { return std::chrono::steady_clock::now(); }

class MainLoop {
 public:
  MainLoop(engine::Engine& engine, Window& window, QuitSignal& quitSignal)
      : engine_(engine), window_(window), quitSignal_(quitSignal) {}

  void Run() {
    while (!events_.quitRequested() && !application_.quitRequested && !quitSignal_.received()) {
      const bool hadEvents = ReadEvents();
      // The pacer is called in paused turns too, so the first frame after a pause gets the time
      // since the last turn and not the length of the whole pause.
      const float seconds = pacer_.BeginFrame(Now());
      if (!events_.paused()) engine_.Frame(seconds);
      window_.SetTextCaret(Service<Input>().textCaret);
      // A paused window is drawn again only after events, since one of them may have resized or
      // uncovered it.
      if (!events_.paused() || hadEvents) Show();
      std::this_thread::sleep_until(pacer_.EndFrame(
          Now(), events_.paused() ? kPausedFrameRate : application_.targetFrameRate));
    }
  }

 private:
  bool ReadEvents() {
    // Pumping first lets the library take in a resize, so the sizes read next suit the events
    // polled after them.
    SDL_PumpEvents();
    application_.screenSize = window_.sizeInPixels();
    events_.SetWindowSize(application_.screenSize, window_.sizeInPoints());
    const bool wasPaused = events_.paused();
    bool hadEvents = false;
    for (SDL_Event event; SDL_PollEvent(&event); hadEvents = true) events_.Translate(event);
    // The state is compared once for the whole batch, so a pause that begins and ends within it is
    // not passed on.
    if (events_.paused() != wasPaused) engine_.NotifyPause(events_.paused());
    return hadEvents;
  }

  void Show() {
    renderer_.Draw();
    renderer_.Present();
    window_.Swap(application_.verticalSync);
  }

  engine::Engine& engine_;
  Window& window_;
  QuitSignal& quitSignal_;
  Application& application_ = Service<Application>();
  EventTranslator events_{Service<Input>()};
  engine::Renderer renderer_;
  FramePacer pacer_{Now()};
};

}  // namespace

// The game gets to save even when the loop ends in an error.
void RunMainLoop(engine::Engine& engine, Window& window, QuitSignal& quitSignal) {
  try {
    MainLoop(engine, window, quitSignal).Run();
  } catch (...) {
    engine.NotifyQuit();
    // This comes after NotifyQuit, so that the watchdog still guards the save itself.
    quitSignal.Saved();
    throw;
  }
  engine.NotifyQuit();
  quitSignal.Saved();
}

}  // namespace tarsk
