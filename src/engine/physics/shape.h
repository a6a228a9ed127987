#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

// A convex solid placed in the world. Capsules and cylinders stand along their own y axis; a
// sphere is a capsule as high as it is wide.
struct Shape {
  enum class Kind { kBox, kCapsule, kCylinder };

  Bounds bounds() const;
  // Its footprint seen from above, for a shape that stands upright.
  std::vector<Vec3> Outline() const;

  Kind kind = Kind::kBox;
  Vec3 center{};
  Quat rotation;
  // For round shapes x and z are the radius.
  Vec3 halfSize{};
};

// How far apart two shapes are, negative when they overlap, and the way to move the first out.
struct Gap {
  float distance;
  Vec3 normal;
};

Gap MeasureGap(const Shape& first, const Shape& second);
// Far cheaper than measuring, for shapes that may lie deep in one another.
bool Overlap(const Shape& first, const Shape& second);

}  // namespace engine
