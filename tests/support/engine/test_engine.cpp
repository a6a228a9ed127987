/*
 * Runs an engine on a temporary folder: Load writes JSON there as a scene file and has the engine
 * load it by address, and Step advances frames by hand.
 */
#include "support/engine/test_engine.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"

namespace engine {
namespace {

EngineSettings SettingsIn(const TemporaryFolder& folder) {
  EngineSettings settings;
  settings.application.writableFolder = folder / "data";
  settings.content.folders = {folder / "content", ExecutableFolder() + "/generated"};
  settings.layers = {"Default", "UI", "Wall", "Body", "Shot"};
  return settings;
}

}  // namespace

// Members are made in the order of declaration, so the log already records and the folder exists
// when the engine starts.
TestEngine::TestEngine()
    : engine(SettingsIn(folder)), scene(Service<Scene>()), types(Service<TypeRegistry>()) {}

TestEngine::~TestEngine() { EXPECT_THAT(log.errors, testing::IsEmpty()); }

void TestEngine::WriteContent(const std::string& file, std::string_view bytes) const {
  WriteFile(folder / ("content/" + file), bytes);
}

SceneObject& TestEngine::Load(std::string_view json) {
  // A new number for each load, so a later scene does not overwrite the file of an earlier one.
  const std::string address = fmt::format("Test{}.scene", ++scenesLoaded_);
  WriteContent(address + ".json", json);
  return engine.LoadScene(address);
}

std::string TestEngine::ErrorOfLoading(std::string_view json) {
  try {
    Load(json);
  } catch (const ContentError& error) {
    return error.what();
  }
  return "";
}

void TestEngine::Step(int frames, float seconds) {
  for (int i = 0; i < frames; ++i) engine.Frame(seconds);
}

// Rounds to whole frames: 0.1 seconds is 6 steps, and less than half a frame is none.
void TestEngine::Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

}  // namespace engine
