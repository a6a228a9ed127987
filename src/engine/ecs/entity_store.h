#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/ecs/entity_group.h"
#include "engine/ecs/entity_index.h"

namespace engine {

// What a store needs to know about the components of one slot.
struct ComponentType {
  std::string_view name;
  const std::type_info* type;
  void* (*create)();
  void (*destroy)(void* component);
  void (*copy)(const void* from, void* to);

  template <class C>
  static constexpr ComponentType Of(std::string_view name) {
    return {
        name, &typeid(C), []() -> void* { return new C(); },
        [](void* component) { delete static_cast<C*>(component); },
        [](const void* from, void* to) { *static_cast<C*>(to) = *static_cast<const C*>(from); }};
  }
};

// Owns the entities of one context with their components, groups and indices. Nothing is freed
// before the store is: entities and components that fall out of use serve again.
class EntityStore : public Tracked {
 public:
  virtual ~EntityStore();

  std::string_view name() const { return name_; }
  std::span<const ComponentType> componentTypes() const { return types_; }
  int count() const { return count_; }
  std::string SlotNames(SlotSet slots) const;

  GroupMembers& GroupOf(const SlotRule& rule);

  void AddEntityIndex(std::string name, int slot, PrimaryEntityIndex::KeyOf keyOf);
  const PrimaryEntityIndex& GetEntityIndex(std::string_view name) const;

  // Destroys every entity and counts from 0 again. Refused while an owner retains an entity.
  void Reset();

 protected:
  // The name and the types must outlive the store.
  EntityStore(std::string_view name, std::span<const ComponentType> types);

  Entity& Create();
  std::vector<Entity*> LivingEntities() const;

  // For components that at most one entity holds.
  Entity* UniqueHolder(int slot);
  Entity& RequireUniqueHolder(int slot);
  void SetUniqueFlag(int slot, bool value);

 private:
  friend class Entity;
  friend class EntityList;

  struct Slot {
    std::vector<void*> instances;
    std::vector<void*> spares;
    std::vector<GroupMembers*> groups;
    std::vector<PrimaryEntityIndex*> indices;
  };

  virtual std::unique_ptr<Entity> MakeEntity() const = 0;

  void* TakeSpareComponent(int slot);
  void UpdateIndices(Entity& entity, int slot, const void* component) {
    for (PrimaryEntityIndex* index : slots_[slot].indices) index->Update(entity, component);
  }
  void UpdateGroups(Entity& entity, int slot, const SlotSet& before);

  std::string_view name_;
  std::span<const ComponentType> types_;
  std::vector<Slot> slots_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<Entity*> spareEntities_;
  std::vector<std::vector<Entity*>> spareLists_;
  std::vector<std::unique_ptr<GroupMembers>> groups_;
  std::vector<std::unique_ptr<PrimaryEntityIndex>> indices_;
  int count_ = 0;
  int nextCreationIndex_ = 0;
};

// A store whose entities are of the class E.
template <class E>
class EntityContext : public EntityStore {
 public:
  EntityContext(std::string_view name, std::span<const ComponentType> types)
      : EntityStore(name, types) {}

  E& CreateEntity() { return static_cast<E&>(Create()); }
  EntityGroup<E> GetGroup(const Matcher<E>& matcher) {
    return EntityGroup<E>(GroupOf(matcher.rule));
  }
  EntitySnapshot<E> GetEntities(const Matcher<E>& matcher) {
    return GetGroup(matcher).GetEntities();
  }
  // Every living entity, oldest first.
  EntitySnapshot<E> GetEntities() { return {*this, LivingEntities()}; }

 private:
  std::unique_ptr<Entity> MakeEntity() const override { return std::make_unique<E>(); }
};

}  // namespace engine
