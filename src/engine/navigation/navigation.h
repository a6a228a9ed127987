#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/behaviour.h"

namespace engine {

class TypeRegistry;

// Builds the scene's navigation mesh when it starts, from the solid colliders on the layers
// `floors` and `obstacles` that lie within `size` around its object.
class NavigationSurface : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  // Null while no surface has started.
  static const NavMesh* Mesh();

  Vec3 size{50, 4, 50};
  LayerMask floors;
  LayerMask obstacles;
  float agentRadius = 0.5f;
  float cellSize = 0.2f;

 private:
  void OnStart() override;

  std::optional<NavMesh> mesh_;
};

// Finds paths from where its object stands. It never moves the object: that is the caller's work.
class NavAgent : public Behaviour {
 public:
  // Leaves `corners` empty, and says false, when there is no way.
  bool CalculatePath(const Vec3& target, std::vector<Vec3>& corners);
  // Gives up the destination of the last path.
  void Stop() { destination_.reset(); }
  const std::optional<Vec3>& destination() const { return destination_; }

 private:
  std::optional<Vec3> destination_;
};

// The nearest walkable point within that distance.
std::optional<Vec3> SampleWalkable(const Vec3& position, float distance);

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace engine
