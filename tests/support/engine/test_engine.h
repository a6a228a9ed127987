#pragma once

#include <string>

#include "engine/base/type_registry.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"
#include "support/engine/log_recorder.h"
#include "support/engine/temporary_folder.h"

namespace engine {

// An engine on content that the test writes itself, and on the generated content. Its layers are
// "Default", "UI", "Wall", "Body" and "Shot". It fails the test if an error was logged and is
// still in `log.errors` at the end.
class TestEngine {
 public:
  static constexpr float kFrame = 1.0f / 60;

  TestEngine();
  ~TestEngine();

  void WriteContent(const std::string& file, std::string_view bytes) const;
  // Adds the object that the JSON describes to the scene.
  SceneObject& Load(std::string_view json);
  // The text of the ContentError that loading it raises; empty if it loads.
  std::string ErrorOfLoading(std::string_view json);

  void Step(int frames = 1, float seconds = kFrame);
  void Wait(float seconds);

  LogRecorder log;
  TemporaryFolder folder;
  Engine engine;
  Scene& scene;
  TypeRegistry& types;

 private:
  int scenesLoaded_ = 0;
};

}  // namespace engine
