/*
 * Answers path and nearest-point queries on a baked mesh through Detour. The constructor bakes the
 * mesh, loads it and ties the finder to it; both queries first snap their points to polygons
 * through Nearest. Heights in the results are replaced by the top of the first floor, as the
 * ground is taken to be level.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

#include "engine/base/error.h"
#include "engine/navigation/nav_mesh_baking.h"

namespace engine {
namespace {

constexpr int kSearchNodes = 1024;
constexpr int kMostPolygons = 128;
constexpr int kMostCorners = 32;
// The ends of a path may lie this far off the mesh, as a point inside a rock does.
constexpr float kPathEndReach = 4;

}  // namespace

struct NavMesh::Query {
  // Zero when there is none within reach.
  dtPolyRef Nearest(const Vec3& position, float reach, Vec3& point) const {
    // Half the sides of a box, not a radius, so the point found may be farther away than `reach`.
    const Vec3 extents(reach);
    dtPolyRef polygon = 0;
    finder.findNearestPoly(&position.x, &extents.x, &filter, &polygon, &point.x);
    return polygon;
  }

  // The finder keeps a pointer to the mesh, so the mesh must neither move nor go first; members
  // are destroyed in reverse order.
  dtNavMesh mesh;
  dtNavMeshQuery finder;
  dtQueryFilter filter;
};

NavMesh::NavMesh(const NavMeshSource& source) : query_(std::make_unique<Query>()) {
  // Comes before front(), which needs a floor: without one the bake raises its error.
  const std::span<unsigned char> baked = BakeNavMesh(source);
  floorHeight_ = source.floors.front().center.y + source.floors.front().halfSize.y;
  const int size = static_cast<int>(baked.size());
  // The flag makes the mesh the owner of the baked bytes, which it frees with itself.
  if (dtStatusFailed(query_->mesh.init(baked.data(), size, DT_TILE_FREE_DATA)) ||
      dtStatusFailed(query_->finder.init(&query_->mesh, kSearchNodes))) {
    Fail("the navigation mesh cannot be loaded");
  }
}

NavMesh::~NavMesh() = default;

void NavMesh::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) const {
  corners.clear();
  Vec3 start{};
  Vec3 end{};
  const dtPolyRef first = query_->Nearest(from, kPathEndReach, start);
  const dtPolyRef last = query_->Nearest(to, kPathEndReach, end);
  if (!first || !last) return;

  std::array<dtPolyRef, kMostPolygons> polygons;
  int polygonCount = 0;
  // When `last` cannot be reached, Detour returns the way to the polygon nearest to it, and the
  // path ends there. One longer than kMostPolygons is cut off and ends short too.
  query_->finder.findPath(first, last, &start.x, &end.x, &query_->filter, polygons.data(),
                          &polygonCount, kMostPolygons);
  if (polygonCount == 0) return;

  // Detour writes the corners straight into the vector, three floats each, so it is sized for the
  // most and then cut to the count.
  corners.resize(kMostCorners);
  int cornerCount = 0;
  query_->finder.findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &corners[0].x,
                                  nullptr, nullptr, &cornerCount, kMostCorners);
  corners.resize(cornerCount);
  // The baked mesh floats a cell above the floor.
  for (Vec3& corner : corners) corner.y = floorHeight_;
}

std::optional<Vec3> NavMesh::Sample(const Vec3& position, float distance) const {
  Vec3 point{};
  if (!query_->Nearest({position.x, floorHeight_, position.z}, distance + 1, point)) return {};
  point.y = floorHeight_;
  // The search box is wider than asked, so the true distance decides here. Height counts: a
  // position 3 above the floor finds nothing within 2, even over walkable ground.
  return glm::distance(point, position) <= distance ? std::optional(point) : std::nullopt;
}

}  // namespace engine
