/*
 * Runs a whole game from a test, one engine frame at a time, with the afterFrame hook called
 * behind each. Step is where the frames are run, and the waits and the way into the lobby are
 * built on it. Reboot serves the first boot as well as later ones: it builds the game from the
 * kept options and the two temporary folders, which outlive the game object.
 */
#include "support/game/playtest.h"

#include <cmath>

#include "engine/base/files.h"
#include "game/core/lookups.h"
#include "game/core/pools/object_pool_util.h"
#include "game/core/profile/module_manager.h"
#include "game/views/entity_link_view.h"

namespace tarsk {
namespace {

// Rounds to the nearest frame, since a float division can land just below a whole number: half a
// second is 30 frames.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Playtest::kFrame)); }

}  // namespace

Playtest::Playtest() : Playtest(Options()) {}

Playtest::Playtest(Options options) : options_(std::move(options)) {
  for (const auto& [file, text] : options_.content) WriteFile(contentFolder_ / file, text);
  Reboot();
}

void Playtest::Step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) {
    engine().Frame(seconds);
    afterFrame();
  }
}

void Playtest::Wait(float seconds) { Step(FramesIn(seconds)); }

bool Playtest::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last, so a wait of zero
  // seconds still tests it once.
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    Step();
  }
  return true;
}

void Playtest::LogIn() {
  if (!FindProfile()) Step();
  if (CanTap("Start")) Tap("Start");
  Await("the profile", [] { return FindProfile() != nullptr; });
  // Lessons are marked on the loaded profile, which is why this comes after the wait for it.
  if (options_.tutorial) return;
  for (const EnumMember& step : EnumMembers<GuideType>()) {
    Profile().FinishGuide(static_cast<GuideType>(step.value));
  }
}

void Playtest::EnterLobby() {
  LogIn();
  Await("the lobby", [this] { return !Shows("Login"); });
  Step();
  for (const char* greeting : {"Guide/Confirm", "Offline/Confirm"}) {
    if (!Shows(greeting)) continue;
    Wait(kReadingSeconds);
    Tap(greeting);
    // After a greeting that is no lesson this holds at once, unless a lesson is showing too.
    Await("the end of the lesson", [this] { return !Shows("Guide"); });
  }
}

void Playtest::Await(std::string_view what, const std::function<bool()>& condition) {
  if (WaitUntil(condition)) return;
  std::string message = std::string(what) + " never came";
  for (const std::string& error : Errors()) message += "\n" + error;
  Fail(message);
}

void Playtest::Pause() {
  engine().NotifyPause(true);
  engine().NotifyPause(false);
}

void Playtest::Quit() {
  engine().NotifyQuit();
  game_.reset();
}

void Playtest::Reboot() {
  // The old game is destroyed before the new one is built, so two never work on the writable
  // folder together.
  game_.reset();
  EngineSettings settings = Game::DefaultSettings();
  settings.seed = options_.seed;
  settings.application.writableFolder = writableFolder.path();
  // Reads the member at each call, so a test can move the time while the game runs.
  settings.application.wallClock = [this] { return wallClock; };
  settings.content.folders.insert(settings.content.folders.begin(), contentFolder_.path());
  // Comes last, so that a test can override anything set above.
  options_.adjust(settings);
  game_.emplace(std::move(settings), options_.services());
}

std::vector<std::string> Playtest::Errors() const {
  std::vector<std::string> errors = log.errors;
  std::erase_if(errors, [](const std::string& line) { return line.starts_with("event dispatch"); });
  return errors;
}

SceneObject& LayBladeBall(const Vec3& place) {
  const ItemsConfig& item = *Config().ItemConfigMap.Find(static_cast<int>(AllItemsEnum::Melee));
  SceneObject& ball = *ObjectPoolUtil::GetPooledObject(item.prefabAddress, item.prefabName);
  GameEntity& entity = World().game().CreateEntity();
  ball.Get<EntityLinkView>()->Link(World(), entity);
  entity.AddProp(item, &ball, 0);
  // Sight::Take finds balls through this map, so a ball left out of it would go unseen there.
  World().game().propCollector().propmap[AllItemsEnum::Melee].emplace_back(&ball);
  ball.SetPosition(place);
  return ball;
}

}  // namespace tarsk
