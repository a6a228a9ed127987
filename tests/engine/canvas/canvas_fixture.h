/*
 * Builds a small scene around children that a test passes in as JSON: an orthographic camera named
 * Eye and a canvas drawn through it. Show must run before The, camera or OnScreen, since these
 * look up objects that it loads, with paths taken from the canvas downwards.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/canvas/pointer_router.h"
#include "support/engine/test_engine.h"

namespace engine {

// A screen canvas in a window of 540 x 960, so that a pixel is two of its units.
class CanvasFixture : public testing::Test, public TestEngine {
 protected:
  static constexpr Vec2 kMiddle{270, 480};

  void Show(std::string_view children) {
    Load(fmt::format(R"({{"children": [
      {{"name": "Eye", "Camera": {{"orthographic": true, "orthographicSize": 30}}}},
      {{"name": "Canvas", "Canvas": {{"camera": "Eye"}}, "Raycaster": {{}}, "children": [{}]}}]}})",
                     children));
    Step();
  }

  template <class T>
  T& The(std::string_view path) {
    return scene.Find("Canvas")->Find(path)->Require<T>();
  }

  Camera& camera() { return scene.Find("Eye")->Require<Camera>(); }

  Vec2 OnScreen(std::string_view path) {
    return glm::round(Vec2(camera().WorldToScreenPoint(The<Rect>(path).WorldCenter())));
  }

  // Both reports are made before a frame runs; the two steps leave a frame each for the press and
  // the release.
  void Tap(Vec2 position, int finger = 0) {
    input.ReportPointer(PointerPhase::kDown, finger, position);
    input.ReportPointer(PointerPhase::kUp, finger, position);
    Step(2);
  }

  Input& input = Service<Input>();
};

}  // namespace engine
