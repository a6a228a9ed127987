#pragma once

#include "engine/ecs/entity_store.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Ties a scene object to an entity, which it retains until it is unlinked or destroyed.
class EntityLink : public Behaviour {
 public:
  ~EntityLink() override { Release(); }

  // An Error when the object is linked already.
  static void Link(SceneObject& object, Entity& entity);
  // An Error when the object is not linked.
  static void Unlink(SceneObject& object);
  static bool IsLinked(const SceneObject& object);
  // Null also when the linked entity has been destroyed.
  static Entity* LinkedEntity(const SceneObject& object);

 private:
  void Release();

  // Being retained, the entity stays where it is for as long as its store does.
  Handle<EntityStore> store_;
  Entity* entity_ = nullptr;
};

}  // namespace engine
