#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct MeshVertex {
  Vec3 position{};
  Vec3 normal = kUp;
  Vec2 uv{};
  Color color;
  std::array<uint8_t, 4> joints{};
  Vec4 weights{1, 0, 0, 0};
};

// Triangles whose corners run clockwise when seen from the front.
class Mesh {
 public:
  // Three indices a triangle; one that names no vertex is an Error.
  void Set(std::span<const MeshVertex> vertices, std::span<const uint32_t> triangles);

  const std::vector<MeshVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& triangles() const { return triangles_; }
  const Bounds& bounds() const { return bounds_; }
  // Grows with each change.
  uint32_t revision() const { return revision_; }

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> triangles_;
  Bounds bounds_;
  uint32_t revision_ = 0;
};

}  // namespace engine
