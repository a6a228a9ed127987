#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/services/local_services.h"
#include "engine/canvas/text.h"
#include "game/app/game.h"
#include "support/engine/log_recorder.h"
#include "support/engine/temporary_folder.h"

namespace tarsk {

// The real game on the real content, with no window, saving into a temporary folder.
class Playtest {
 public:
  static constexpr float kFrame = 1.0f / 60;
  // How long a player looks at a lesson or a popup before tapping it: a lesson ignores one sooner.
  static constexpr float kReadingSeconds = 0.6f;

  struct Options {
    uint64_t seed = 1;
    // Without it, LogIn marks every lesson as learnt, so that none interrupts a match.
    bool tutorial = false;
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
  // The same, but an Error that names `what` if it does not.
  void Await(std::string_view what, const std::function<bool()>& condition);
  // Goes from the boot to where the profile is loaded; an Error if the game does not get there.
  void LogIn();

  // Logs in, and closes the popups that greet the player in the lobby.
  void EnterLobby();

  // A control is named by its object, after any of its ancestors that tell it apart: "Shop/Close".
  // Only what is shown is found, and only what a pointer reaches can be tapped; else an Error.
  bool Shows(std::string_view name) const;
  bool CanTap(std::string_view name) const;
  void Tap(std::string_view name);
  // A press and a lift at a point, a frame of that length apart, and a frame after.
  void TapAt(Vec2 point, float frameSeconds = kFrame);
  Vec2 PointOf(std::string_view name) const;
  // Where on the screen a tap would press a button.
  std::vector<Vec2> ReachableButtons() const;
  std::string Read(std::string_view name) const;
  // The one label shown as `name`, as Read finds it.
  Text& LabelOf(std::string_view name) const;
  // One finger, in pixels from the bottom left. Each of these takes a frame.
  void Press(Vec2 position);
  void DragTo(Vec2 position);
  void Release();
  void Type(std::string text);
  // Taps the button that plays a video and lets the video run out.
  void WatchVideo(std::string_view button);

  // The application goes to the background and comes back.
  void Pause();
  void Quit();
  // Ends the game without a word, as a phone may, and boots another on the same files.
  void Reboot();

  // The logged errors, but for the analytics' notes, which are written at that level.
  std::vector<std::string> Errors() const;

  // Called after every frame, whoever runs it.
  std::function<void()> afterFrame = [] {};
  // Seconds since 1970. It stands still unless it is set.
  int64_t wallClock = 1'800'000'000;
  LogRecorder log;
  TemporaryFolder writableFolder;

 private:
  Options options_;
  Vec2 finger_{};
  TemporaryFolder contentFolder_;
  std::optional<Game> game_;
};

// A real blade ball from its pool, laid at `place` as the match lays one.
SceneObject& LayBladeBall(const Vec3& place);

}  // namespace tarsk
