/*
 * Owns a context's entities, component instances, groups and indices, and serves entities and
 * components again from spare lists. A group is built on first request and filed under each slot
 * it names, so a change to one slot concerns only the groups listed there. UpdateGroups compares
 * the slots held before a change with those held now to tell joining, leaving and replacing apart.
 */
#include "engine/ecs/entity_store.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {

EntityStore::EntityStore(std::string_view name, std::span<const ComponentType> types)
    : name_(name), types_(types), slots_(types.size()) {
  if (types.size() > SlotSet::kCapacity) Fail(fmt::format("{} has too many components", name));
}

EntityStore::~EntityStore() {
  Expire();
  entities_.clear();
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    // The instances list has every component created for the slot, in use or spare, so nothing is
    // missed or deleted twice.
    for (void* component : slots_[slot].instances) types_[slot].destroy(component);
  }
}

std::string EntityStore::SlotNames(SlotSet slots) const {
  std::string names;
  for (; !slots.empty(); slots.Erase(slots.First())) {
    if (!names.empty()) names += ", ";
    names += types_[slots.First()].name;
  }
  return names;
}

GroupMembers& EntityStore::GroupOf(const SlotRule& rule) {
  SlotSet slots = rule.slots();
  if (slots.empty()) Fail("a matcher must name at least one component");
  // An equal rule names the same slots, so searching the list of the lowest one is enough.
  for (GroupMembers* group : slots_.at(slots.First()).groups) {
    if (group->rule_ == rule) return *group;
  }

  GroupMembers& group = *groups_.emplace_back(std::make_unique<GroupMembers>(*this, rule));
  for (; !slots.empty(); slots.Erase(slots.First())) {
    slots_.at(slots.First()).groups.push_back(&group);
  }
  // Entities that match already cause no update, so they are taken in here, in creation order.
  for (Entity* entity : LivingEntities()) {
    if (rule.Matches(entity->filled_)) group.entities_.push_back(entity);
  }
  return group;
}

void EntityStore::AddEntityIndex(std::string name, int slot, PrimaryEntityIndex::KeyOf keyOf) {
  for (const auto& index : indices_) {
    if (index->name() == name) Fail(fmt::format("{} already has an index {}", name_, name));
  }
  auto index = std::make_unique<PrimaryEntityIndex>(std::move(name), keyOf);
  for (Entity* entity : LivingEntities()) {
    if (entity->HasComponent(slot)) index->Update(*entity, entity->components_[slot]);
  }
  // Registered only once filled: a duplicate key among living entities raises an Error above and
  // leaves the store without the index.
  slots_.at(slot).indices.push_back(index.get());
  indices_.push_back(std::move(index));
}

const PrimaryEntityIndex& EntityStore::GetEntityIndex(std::string_view name) const {
  for (const auto& index : indices_) {
    if (index->name() == name) return *index;
  }
  Fail(fmt::format("{} has no index {}", name_, name));
}

void EntityStore::Reset() {
  // Covers destroyed entities too, since an owner may still retain one, and finishes before
  // anything is destroyed.
  for (const auto& entity : entities_) {
    if (entity->owners_.empty()) continue;
    Fail(fmt::format("cannot reset {}: {} is still retained", name_, entity->ToString()));
  }
  for (Entity* entity : LivingEntities()) entity->Destroy();
  nextCreationIndex_ = 0;
}

Entity& EntityStore::Create() {
  if (spareEntities_.empty()) {
    Entity& fresh = *entities_.emplace_back(MakeEntity());
    fresh.store_ = this;
    // entities_ does not shrink while the store lives, so this index stays valid and collectors
    // can use it for their flags.
    fresh.place_ = static_cast<int>(entities_.size()) - 1;
    fresh.components_.resize(slots_.size());
    spareEntities_.push_back(&fresh);
  }
  Entity& entity = *spareEntities_.back();
  spareEntities_.pop_back();
  entity.Begin(nextCreationIndex_++);
  ++count_;
  return entity;
}

std::vector<Entity*> EntityStore::LivingEntities() const {
  std::vector<Entity*> living;
  for (const auto& entity : entities_) {
    if (entity->isEnabled()) living.push_back(entity.get());
  }
  // A recycled entity keeps its old place but gets a new creation index, so storage order is not
  // age order.
  std::sort(living.begin(), living.end(),
            [](const Entity* a, const Entity* b) { return a->creationIndex_ < b->creationIndex_; });
  return living;
}

Entity* EntityStore::UniqueHolder(int slot) { return GroupOf({.all = {slot}}).Single(); }

Entity& EntityStore::RequireUniqueHolder(int slot) {
  Entity* holder = UniqueHolder(slot);
  if (!holder) Fail(fmt::format("{} has no entity with {}", name_, types_[slot].name));
  return *holder;
}

void EntityStore::SetUniqueFlag(int slot, bool value) {
  Entity* holder = UniqueHolder(slot);
  if (value && !holder) Create().SetFlag(slot, true);
  // Clearing the flag destroys the whole entity, along with its other components.
  if (!value && holder) holder->Destroy();
}

void* EntityStore::TakeSpareComponent(int slot) {
  Slot& pool = slots_[slot];
  if (pool.spares.empty()) return pool.instances.emplace_back(types_[slot].create());
  void* component = pool.spares.back();
  pool.spares.pop_back();
  return component;
}

// An unchanged set of slots means that the component was replaced.
void EntityStore::UpdateGroups(Entity& entity, int slot, const SlotSet& before) {
  const bool replaced = before == entity.filled_;
  for (GroupMembers* group : slots_[slot].groups) {
    const bool matched = group->rule_.Matches(before);
    const bool matches = group->rule_.Matches(entity.filled_);
    // With a rule of all {1, 2}, filling 2 beside 1 changes matched false to matches true, a join.
    // Replacing 2 leaves both true, so only the replaced test lets it through.
    if (replaced ? matches : matched != matches) group->Update(entity, matched, matches);
  }
}

}  // namespace engine
