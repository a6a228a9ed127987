#pragma once

#include <vector>

#include "engine/ecs/entity_span.h"

namespace engine {

class EntityCollector;

// The entities that match a rule, in the order in which they came to match it.
class GroupMembers {
 public:
  GroupMembers(EntityStore& store, const SlotRule& rule) : store_(store), rule_(rule) {}

  EntityStore& store() const { return store_; }
  const std::vector<Entity*>& entities() const { return entities_; }

  // Null when the group is empty; an Error when it holds more than one.
  Entity* Single() const {
    if (entities_.size() > 1) FailNotSingle();
    return entities_.empty() ? nullptr : entities_.front();
  }

 private:
  friend class EntityCollector;
  friend class EntityStore;

  struct Watcher {
    EntityCollector* collector;
    bool onAdded;
    bool onRemoved;
  };

  void Update(Entity& entity, bool matched, bool matches);
  [[noreturn]] void FailNotSingle() const;

  EntityStore& store_;
  SlotRule rule_;
  std::vector<Entity*> entities_;
  std::vector<Watcher> watchers_;
};

// A typed view of a group, which is always up to date and lasts as long as its context.
template <class E>
class EntityGroup {
 public:
  explicit EntityGroup(const GroupMembers& members) : members_(&members) {}

  int count() const { return static_cast<int>(members_->entities().size()); }
  E* GetSingleEntity() const { return static_cast<E*>(members_->Single()); }
  EntitySnapshot<E> GetEntities() const { return {members_->store(), members_->entities()}; }
  void GetEntities(std::vector<Handle<E>>& buffer) const {
    buffer.clear();
    for (Entity* entity : members_->entities()) buffer.emplace_back(static_cast<E*>(entity));
  }

  bool operator==(const EntityGroup&) const = default;

 private:
  const GroupMembers* members_;
};

}  // namespace engine
