/*
 * Couples a scene object to an entity through a component that is itself the owner passed to
 * Retain and Release; unlinking clears only its store handle, so a later Link reuses it.
 */
#include "engine/ecs/entity_link.h"

namespace engine {

void EntityLink::Link(SceneObject& object, Entity& entity) {
  if (IsLinked(object)) Fail("\"" + object.name + "\" is already linked to an entity");
  EntityLink* link = object.Get<EntityLink>();
  if (!link) link = &object.Add<EntityLink>();
  entity.Retain(link);
  link->store_ = &entity.store();
  link->entity_ = &entity;
}

void EntityLink::Unlink(SceneObject& object) {
  if (!IsLinked(object)) Fail("\"" + object.name + "\" is not linked to an entity");
  object.Get<EntityLink>()->Release();
}

bool EntityLink::IsLinked(const SceneObject& object) {
  const EntityLink* link = object.Get<EntityLink>();
  return link && link->store_;
}

Entity* EntityLink::LinkedEntity(const SceneObject& object) {
  Entity* entity = IsLinked(object) ? object.Get<EntityLink>()->entity_ : nullptr;
  return entity && entity->isEnabled() ? entity : nullptr;
}

void EntityLink::Release() {
  // The store owns the entity, so entity_ may be followed only while the handle is set.
  if (store_) entity_->Release(this);
  store_ = nullptr;
}

}  // namespace engine
