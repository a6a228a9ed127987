#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/services/local_services.h"
#include "game/app/game.h"
#include "support/engine/log_recorder.h"
#include "support/engine/temporary_folder.h"

namespace tarsk {

// The real game on the real content, with no window, saving into a temporary folder.
class Playtest {
 public:
  static constexpr float kFrame = 1.0f / 60;

  struct Options {
    uint64_t seed = 1;
    // Content files, by their path below content/, that stand in for the real ones.
    std::vector<std::pair<std::string, std::string>> content;
    // Both are called before each boot.
    std::function<OutsideServices()> services = LocalServices;
    std::function<void(EngineSettings&)> adjust = [](EngineSettings&) {};
  };

  // Loads the scene; no frame has run yet.
  Playtest();
  explicit Playtest(Options options);

  Engine& engine() { return game_->engine(); }

  void Step(int frames = 1, float seconds = kFrame);
  void Wait(float seconds);
  // Steps until the condition holds, and says whether it came to within the time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
  // Goes from the boot to where the profile is loaded; an Error if the game does not get there.
  void LogIn();

  // The application goes to the background and comes back.
  void Pause();
  void Quit();
  // Ends the game without a word, as a phone may, and boots another on the same files.
  void Reboot();

  // The logged errors, but for the analytics' notes, which are written at that level.
  std::vector<std::string> Errors() const;

  // Seconds since 1970. It stands still unless it is set.
  int64_t wallClock = 1'800'000'000;
  LogRecorder log;
  TemporaryFolder writableFolder;

 private:
  Options options_;
  TemporaryFolder contentFolder_;
  std::optional<Game> game_;
};

}  // namespace tarsk
