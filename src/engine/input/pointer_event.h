#pragma once

#include "engine/base/math.h"

namespace engine {

// One finger, or the mouse, at a moment. Positions are in pixels from the bottom left.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{};
};

}  // namespace engine
