#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/math.h"

namespace engine {

enum class Platform { kDesktop, kAndroid };

// What the host hands to the game about the device, and what the game asks of the host.
struct Application {
  Platform platform = Platform::kDesktop;
  // Both folders are given without a trailing separator.
  std::string readOnlyFolder;
  std::string writableFolder;
  // In pixels. The host keeps it current.
  Vec2 screenSize{540, 960};

  // Whole seconds since 1970, UTC.
  std::function<int64_t()> wallClock = [] { return int64_t{0}; };
  std::function<void(const std::string&)> openAddress = [](const std::string&) {};
  std::function<void()> vibrate = [] {};

  int targetFrameRate = 60;
  bool verticalSync = false;
  bool quitRequested = false;
};

}  // namespace engine
