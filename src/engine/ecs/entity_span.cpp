/*
 * Pins entities for the length of a walk and passes the buffer back to the store, so later lists
 * reuse its capacity.
 */
#include "engine/ecs/entity_span.h"

#include "engine/ecs/entity_store.h"

namespace engine {

EntityList::EntityList(EntityStore& store) : store_(store) {
  if (store.spareLists_.empty()) return;
  entities_ = std::move(store.spareLists_.back());
  store.spareLists_.pop_back();
}

EntityList::EntityList(EntityStore& store, const std::vector<Entity*>& entities)
    : EntityList(store) {
  for (Entity* entity : entities) Add(*entity);
}

EntityList::~EntityList() {
  for (Entity* entity : entities_) entity->Unpin();
  // The next list takes the buffer as it is, so it must go back empty.
  entities_.clear();
  store_.spareLists_.push_back(std::move(entities_));
}

void EntityList::Add(Entity& entity) {
  entities_.push_back(&entity);
  entity.Pin();
}

}  // namespace engine
