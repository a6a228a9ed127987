/*
 * Fills in the engine settings with what the desktop provides, through the SDL library and the C++
 * runtime. The values are read at once, while the address opener and the rumble are stored as
 * callbacks for the engine to call later. A missing save folder stops the start, but a missing
 * browser or rumble device does not.
 */
#include "desktop/device.h"

#include <SDL.h>

#include <ctime>
#include <random>

#include "engine/base/log.h"

namespace tarsk {
namespace {

constexpr float kRumbleStrength = 0.6f;
constexpr int kRumbleMilliseconds = 120;

std::string UserDataFolder(const char* name) {
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", name), SDL_free);
  if (!path) engine::Fail(fmt::format("there is no folder to save in ({})", SDL_GetError()));
  std::string folder = path.get();
  // The library ends the path with a separator, which is taken off here, so "/home/me/tarsk/"
  // becomes "/home/me/tarsk".
  folder.pop_back();
  return folder;
}

void OpenAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) == 0) return;
  engine::LogWarning("cannot open {}: {}", address, SDL_GetError());
}

// Null when there is no device that can rumble.
std::shared_ptr<SDL_Haptic> OpenRumbleDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return nullptr;
  std::shared_ptr<SDL_Haptic> device(SDL_HapticOpen(0), SDL_HapticClose);
  // A device that opens but cannot play simple rumbles is closed here, as the last pointer to it
  // goes.
  return device && SDL_HapticRumbleInit(device.get()) == 0 ? device : nullptr;
}

}  // namespace

void DescribeDevice(engine::EngineSettings& settings, const char* folderName) {
  settings.seed = std::random_device()();
  engine::Application& application = settings.application;
  application.writableFolder = UserDataFolder(folderName);
  application.wallClock = [] { return int64_t{std::time(nullptr)}; };
  application.openAddress = OpenAddress;
  // The callback shares ownership of the device, which stays open as long as a copy of the
  // callback exists.
  application.vibrate = [device = OpenRumbleDevice()] {
    if (device) SDL_HapticRumblePlay(device.get(), kRumbleStrength, kRumbleMilliseconds);
  };
}

}  // namespace tarsk
