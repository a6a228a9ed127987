#pragma once

#include <cstdint>
#include <vector>

#include "engine/ecs/entity_group.h"

namespace engine {

// Gathers each entity that one of its triggers fires for, once, in the order of first firing.
// An entity stays gathered even if it is destroyed in the meantime.
class EntityCollector {
 public:
  explicit EntityCollector(EntityStore& store);
  EntityCollector(const EntityCollector&) = delete;
  EntityCollector& operator=(const EntityCollector&) = delete;
  ~EntityCollector();

  template <class E>
  void Watch(const Trigger<E>& trigger) {
    Watch(trigger.rule, trigger.onAdded, trigger.onRemoved);
  }

  EntityStore& store() const { return *store_; }
  const std::vector<Entity*>& entities() const { return entities_; }
  void Clear();

 private:
  friend class GroupMembers;

  void Watch(const SlotRule& rule, bool onAdded, bool onRemoved);
  void Collect(Entity& entity);

  Handle<EntityStore> store_;
  std::vector<GroupMembers*> groups_;
  std::vector<Entity*> entities_;
  std::vector<uint8_t> gathered_;  // By the entity's place in its store.
};

}  // namespace engine
