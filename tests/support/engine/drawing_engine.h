#pragma once

#include "support/engine/offscreen_display.h"
#include "support/engine/test_engine.h"

namespace engine {

// A TestEngine whose frames can be looked at.
class DrawingEngine : public TestEngine {
 public:
  void Draw() { frame = display.Capture(); }
  // The colour of the last frame drawn, where the main camera shows that point of the world.
  Vec3 ColorAt(const Vec3& point) const;
  // How many pixels of the last frame drawn have nearly that colour.
  int CountPixels(const Vec3& color) const;

  OffscreenDisplay display;
  Picture frame{1, 1};
};

bool LooksLike(const Vec3& color, const Vec3& expected);

}  // namespace engine
