#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

struct NavMeshSource {
  // Nothing outside it is walkable.
  Bounds area;
  // Walked on at their tops.
  std::vector<Shape> floors;
  std::vector<Shape> obstacles;
  float agentRadius = 0.5f;
  float cellSize = 0.2f;
};

// Where on level ground an agent of one radius can walk.
class NavMesh {
 public:
  // Raises an Error when nothing is walkable.
  explicit NavMesh(const NavMeshSource& source);
  ~NavMesh();

  // Fills `corners` with the way from `from` to the reachable point nearest to `to`; leaves it
  // empty when either lies far from the mesh.
  void FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const;
  // The nearest walkable point within that distance.
  std::optional<Vec3> Sample(const Vec3& position, float distance) const;

 private:
  struct Query;

  std::unique_ptr<Query> query_;
  float floorHeight_;
};

}  // namespace engine
