/*
 * Checks and stores triangle geometry, then derives what others read from it: the bounds and a
 * change count.
 */
#include "engine/assets/mesh.h"

#include <algorithm>

#include "engine/base/error.h"

namespace engine {

void Mesh::Set(std::span<const MeshVertex> vertices, std::span<const uint32_t> triangles) {
  const auto isStray = [&](uint32_t index) { return index >= vertices.size(); };
  if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, isStray)) {
    Fail("a mesh's triangles must each name three of its vertices");
  }
  vertices_.assign(vertices.begin(), vertices.end());
  triangles_.assign(triangles.begin(), triangles.end());
  ++revision_;

  // Starting from the first vertex keeps the origin out of the bounds. Corners at x = -1 and 3
  // give a centre of 1 and a size of 4.
  Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().position;
  Vec3 high = low;
  for (const MeshVertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  bounds_ = {(low + high) / 2.0f, high - low};
}

}  // namespace engine
