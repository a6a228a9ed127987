/*
 * Registers the physics behaviours by name and defines one that carries contact rules from scene
 * data to the physics world. Its rows replace whatever masks were in force, so a layer without a
 * row lists nothing itself.
 */
#include "engine/base/codecs.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Placed once in a scene, to say which layers touch which.
class ContactLayers : public Behaviour {
 public:
  void DeclareFields(Fields& f) override { f("contacts", contacts); }

  struct Row {
    void DeclareFields(Fields& f) { f("layer", layer)("touches", touches); }

    Layer layer = Layer::kDefault;
    LayerMask touches;
  };
  std::vector<Row> contacts;

 private:
  void OnCreate() override {
    std::vector<std::pair<Layer, LayerMask>> touching;
    touching.reserve(contacts.size());
    // One row is enough for a pair: if A's row lists B, they touch even when B's row omits A,
    // because MayTouch asks both ways.
    for (const Row& row : contacts) touching.emplace_back(row.layer, row.touches);
    Service<PhysicsWorld>().SetContactLayers(touching);
  }
};

}  // namespace

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<BoxCollider>("BoxCollider");
  types.Add<CapsuleCollider>("CapsuleCollider");
  types.Add<CharacterController>("CharacterController");
  types.Add<ContactLayers>("ContactLayers");
  types.Add<CylinderCollider>("CylinderCollider");
  types.Add<RigidBody>("RigidBody");
  types.Add<SphereCollider>("SphereCollider");
}

}  // namespace engine
