/*
 * Gathers entities as watched groups report them to Collect, which keeps each one once and pins it
 * until Clear, so that a destroyed entity is not handed out again meanwhile.
 */
#include "engine/ecs/entity_collector.h"

#include "engine/ecs/entity_store.h"

namespace engine {

EntityCollector::EntityCollector(EntityStore& store) : store_(&store) {}

EntityCollector::~EntityCollector() {
  // An empty handle means the store is gone, and with it the entities and groups that would need
  // unpinning and unsubscribing.
  if (!store_) return;
  Clear();
  for (GroupMembers* group : groups_) {
    std::erase_if(group->watchers_, [&](const auto& watcher) { return watcher.collector == this; });
  }
}

void EntityCollector::Clear() {
  for (Entity* entity : entities_) {
    gathered_[entity->place_] = false;
    entity->Unpin();
  }
  entities_.clear();
}

void EntityCollector::Watch(const SlotRule& rule, bool onAdded, bool onRemoved) {
  GroupMembers& group = store_->GroupOf(rule);
  group.watchers_.push_back({this, onAdded, onRemoved});
  groups_.push_back(&group);
}

void EntityCollector::Collect(Entity& entity) {
  const size_t place = entity.place_;
  if (place >= gathered_.size()) gathered_.resize(place + 1);
  if (gathered_[place]) return;

  gathered_[place] = true;
  entities_.push_back(&entity);
  entity.Pin();
}

}  // namespace engine
