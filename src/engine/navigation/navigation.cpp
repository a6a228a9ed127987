/*
 * Connects the navigation mesh to the scene. A surface gathers the colliders as they are when it
 * starts, builds the mesh and makes itself the current one; agents and SampleWalkable reach it
 * through Mesh(). Nothing here rebuilds the mesh, so colliders that move later leave it as it was.
 */
#include "engine/navigation/navigation.h"

#include "engine/base/codecs.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr float kMostCellsAcross = 4096;

}  // namespace

void NavigationSurface::DeclareFields(Fields& f) {
  f("size", size)("floors", floors)("obstacles", obstacles);
  f("agentRadius", agentRadius)("cellSize", cellSize);
}

void NavigationSurface::CheckFields(const DataNode& node) {
  for (const float side : {size.x, size.y, size.z}) {
    // Bounds the grid that the bake allocates: with cells of 0.2, a side may be from 0.2 to 819.2.
    if (side < cellSize || side > cellSize * kMostCellsAcross || cellSize <= 0) {
      node.Fail("every side of \"size\" must be from 1 to 4096 times \"cellSize\"");
    }
  }
  if (agentRadius < 0 || agentRadius > size.x) node.Fail("\"agentRadius\" must fit into \"size\"");
}

const NavMesh* NavigationSurface::Mesh() {
  const NavigationSurface* surface = Current<NavigationSurface>().get();
  return surface ? &*surface->mesh_ : nullptr;
}

void NavigationSurface::OnStart() {
  NavMeshSource source{{object().position(), size}, {}, {}, agentRadius, cellSize};
  for (const Collider* collider : Service<Scene>().FindAll<Collider>()) {
    if (!collider->running() || collider->isTrigger) continue;
    const Layer layer = collider->object().layer;
    // A layer in both sets makes the shape floor and obstacle at once; the bake marks obstacles
    // after the floors, so it ends up blocked.
    if (floors.Contains(layer)) source.floors.push_back(collider->shape());
    if (obstacles.Contains(layer)) source.obstacles.push_back(collider->shape());
  }
  mesh_.emplace(source);
  // Comes last because building the mesh raises an error when nothing is walkable, and Mesh()
  // reads `mesh_` of the current surface without a check. A surface that starts later replaces
  // this one.
  Current<NavigationSurface>() = this;
}

bool NavAgent::CalculatePath(const Vec3& target, std::vector<Vec3>& corners) {
  corners.clear();
  if (const NavMesh* mesh = NavigationSurface::Mesh()) {
    mesh->FindPath(object().position(), target, corners);
  }
  // The end of the path found, which can fall short of `target`. A failed search also clears the
  // destination of the one before.
  destination_ = corners.empty() ? std::nullopt : std::optional(corners.back());
  return destination_.has_value();
}

std::optional<Vec3> SampleWalkable(const Vec3& position, float distance) {
  const NavMesh* mesh = NavigationSurface::Mesh();
  return mesh ? mesh->Sample(position, distance) : std::nullopt;
}

void RegisterNavigationTypes(TypeRegistry& types) {
  types.Add<NavAgent>("NavAgent");
  types.Add<NavigationSurface>("NavigationSurface");
}

}  // namespace engine
