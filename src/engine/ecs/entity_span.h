#pragma once

#include <cstddef>
#include <vector>

#include "engine/ecs/entity.h"

namespace engine {

// Entities that are retained for the length of a walk, in a buffer borrowed from their store.
class EntityList {
 public:
  explicit EntityList(EntityStore& store);
  EntityList(EntityStore& store, const std::vector<Entity*>& entities);
  EntityList(const EntityList&) = delete;
  EntityList& operator=(const EntityList&) = delete;
  ~EntityList();

  const std::vector<Entity*>& entities() const { return entities_; }
  void Add(Entity& entity);

 private:
  EntityStore& store_;
  std::vector<Entity*> entities_;
};

// A view of a list that passes over the entities that are destroyed by the time their turn comes.
template <class E>
class EntitySpan {
 public:
  struct End {};

  class Iterator {
   public:
    explicit Iterator(const std::vector<Entity*>& entities)
        : at_(entities.data()), end_(at_ + entities.size()) {
      SkipDestroyed();
    }

    E& operator*() const { return static_cast<E&>(**at_); }
    bool operator==(End) const { return at_ == end_; }
    Iterator& operator++() {
      ++at_;
      SkipDestroyed();
      return *this;
    }

   private:
    void SkipDestroyed() {
      while (at_ != end_ && !(*at_)->isEnabled()) ++at_;
    }

    Entity* const* at_;
    Entity* const* end_;
  };

  explicit EntitySpan(const EntityList& list) : list_(&list) {}

  Iterator begin() const { return Iterator(list_->entities()); }
  End end() const { return {}; }
  bool empty() const { return begin() == end(); }
  size_t size() const {
    size_t count = 0;
    for (Iterator it = begin(); it != end(); ++it) ++count;
    return count;
  }

 private:
  const EntityList* list_;
};

// The members of a group at one moment: the group may change freely while they are walked.
// Meant to be a local or the range of a loop; it allocates nothing once the store is warm.
template <class E>
class EntitySnapshot : private EntityList, public EntitySpan<E> {
 public:
  EntitySnapshot(EntityStore& store, const std::vector<Entity*>& entities)
      : EntityList(store, entities), EntitySpan<E>(static_cast<const EntityList&>(*this)) {}
};

}  // namespace engine
