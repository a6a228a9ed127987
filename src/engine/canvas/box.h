#pragma once

#include "engine/base/math.h"

namespace engine {

// A rectangle by its bottom left and top right corners.
struct Box {
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0f; }
  // (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Holds its left and bottom edges but not its right and top ones, so that neighbours never share
  // a point and an empty box holds none.
  bool HoldsHalfOpen(Vec2 p) const {
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
  }
  Box Grown(float margin) const { return {min - margin, max + margin}; }
  // By left, top, right and bottom.
  Box Inset(const Vec4& by) const { return {min + Vec2(by[0], by[3]), max - Vec2(by[2], by[1])}; }
  Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  Box Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  bool operator==(const Box&) const = default;

  Vec2 min{};
  Vec2 max{};
};

}  // namespace engine
