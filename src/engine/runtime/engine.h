#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/content_library.h"
#include "engine/base/application.h"
#include "engine/base/services.h"

namespace engine {

class SceneObject;

// Everything that a run depends on besides its input and the length of its frames.
struct EngineSettings {
  Application application;
  ContentLocation content;
  // The first is the default layer.
  std::vector<std::string> layers{"Default"};
  uint64_t seed = 1;
};

// One running game: it owns every service, and needs no window.
class Engine {
 public:
  explicit Engine(EngineSettings settings);
  ~Engine();

  // Raises a ContentError, and adds nothing, when the scene or anything it names is at fault.
  SceneObject& LoadScene(std::string_view address);

  void Frame(float realSeconds);
  void NotifyPause(bool paused);
  void NotifyQuit();

 private:
  Services services_;
};

}  // namespace engine
