/*
 * Builds a navigation mesh from floor and obstacle shapes with Recast and packs it for Detour.
 * WalkableCells turns the floors into cells and takes away obstacles and margins; PolygonsOf
 * traces what is left into regions, contours and polygons; BakeNavMesh writes these into one block
 * of bytes. Each step reads what the one before it built, so their order is fixed, and a failure
 * caught by Check ends the bake.
 */
#include "engine/navigation/nav_mesh_baking.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>

#include "engine/base/error.h"

namespace engine {
namespace {

constexpr int kHeadroomCells = 3;
constexpr int kClimbCells = 1;
// Region sizes are areas: with cells of 0.2, 64 cells cover 2.56 square units. Recast drops
// isolated regions smaller than this, and merges those below the next limit into neighbours where
// it can.
constexpr int kSmallestRegionCells = 64;
constexpr int kMergedRegionCells = 400;
constexpr int kLongestEdgeCells = 40;
constexpr float kEdgeErrorCells = 1.0f;
constexpr unsigned short kWalkable = 1;

// What Recast allocates must go back through its matching free function, which each owner carries
// as its deleter.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
  if (!succeeded) Fail("the navigation mesh cannot be built: is there a floor in its area?");
}

void AddFloor(rcContext& context, const Shape& floor, rcHeightfield& field) {
  std::vector<Vec3> corners = floor.Outline();
  for (Vec3& corner : corners) corner.y += floor.halfSize.y;
  // A fan around the first corner: four corners give the triangles 0-1-2 and 0-2-3. This covers
  // the floor only if its outline is convex.
  for (size_t i = 2; i < corners.size(); ++i) {
    Check(rcRasterizeTriangle(&context, &corners[0].x, &corners[i - 1].x, &corners[i].x,
                              RC_WALKABLE_AREA, field));
  }
}

Owned<rcCompactHeightfield> WalkableCells(rcContext& context, const NavMeshSource& source) {
  const Vec3 low = source.area.center - source.area.size / 2.0f;
  const Vec3 high = source.area.center + source.area.size / 2.0f;
  int width = 0;
  int depth = 0;
  rcCalcGridSize(&low.x, &high.x, source.cellSize, &width, &depth);

  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Check(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, source.cellSize,
                            source.cellSize));
  for (const Shape& floor : source.floors) AddFloor(context, floor, *field);

  Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Check(rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *field, *cells));
  // Footprints rather than surfaces, which would leave the inside of an obstacle walkable.
  for (const Shape& obstacle : source.obstacles) {
    const std::vector<Vec3> outline = obstacle.Outline();
    // Marked over the full height of the area, so an obstacle hanging above the floor blocks the
    // ground below it too.
    rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), low.y, high.y,
                         RC_NULL_AREA, *cells);
  }
  // Rounded up, so that the margin is no narrower than the radius: 0.5 / 0.2 = 2.5 gives 3 cells.
  // It must follow the marking of obstacles, or they would get no margin.
  const int radiusCells = static_cast<int>(std::ceil(source.agentRadius / source.cellSize));
  Check(rcErodeWalkableArea(&context, radiusCells, *cells));
  return cells;
}

Owned<rcPolyMesh> PolygonsOf(rcContext& context, rcCompactHeightfield& cells) {
  Check(rcBuildDistanceField(&context, cells));
  Check(rcBuildRegions(&context, cells, 0, kSmallestRegionCells, kMergedRegionCells));
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, cells, kEdgeErrorCells, kLongestEdgeCells, *contours));
  // Recast can succeed without a single contour when nothing is walkable; this makes it an error.
  Check(contours->nconts > 0);
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  // Recast leaves the flags at zero, and Detour's default filter passes only polygons with a flag
  // set, so without this no search would find any.
  std::fill_n(polygons->flags, polygons->npolys, kWalkable);
  return polygons;
}

}  // namespace

std::span<unsigned char> BakeNavMesh(const NavMeshSource& source) {
  rcContext context(false);
  const Owned<rcPolyMesh> polygons = PolygonsOf(context, *WalkableCells(context, source));

  // Borrows the arrays of `polygons`, which must live until the data is created. The fields left
  // at zero mean no detail mesh, and Detour then derives a plain one from the polygons.
  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = params.ch = source.cellSize;
  params.walkableRadius = source.agentRadius;
  params.walkableHeight = kHeadroomCells * source.cellSize;
  params.walkableClimb = kHeadroomCells * source.cellSize;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  // Copies everything into a block of its own, which outlives `polygons` and passes to the caller.
  Check(dtCreateNavMeshData(&params, &data, &size));
  return {data, static_cast<size_t>(size)};
}

}  // namespace engine
