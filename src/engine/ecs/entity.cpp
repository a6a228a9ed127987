/*
 * Changes an entity's components and lifetime, and keeps its store in step. A component change
 * updates the store's indices first, while the old component is still in its slot, then the slot,
 * then the groups. Components that are taken out go to the spares of their slot for reuse. Pins
 * keep a destroyed entity off the store's spare list until its last owner has released it.
 */
#include "engine/ecs/entity.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ecs/entity_store.h"

namespace engine {
namespace {

constexpr std::string_view kDestroyed = "it has been destroyed";

}  // namespace

std::string Entity::ToString() const {
  return fmt::format("{} entity {} ({})", store_->name(), creationIndex_,
                     store_->SlotNames(filled_));
}

void* Entity::CreateComponent(int slot) { return store_->TakeSpareComponent(slot); }

void Entity::AddComponent(int slot, void* component) {
  if (HasComponent(slot)) Refuse("add", slot, "it already has one");
  if (!enabled_) Refuse("add", slot, kDestroyed);
  store_->UpdateIndices(*this, slot, component);

  const SlotSet before = filled_;
  filled_.Insert(slot);
  components_[slot] = component;
  // Gets the set from before the change, while the entity already holds the new one.
  store_->UpdateGroups(*this, slot, before);
}

void Entity::ReplaceComponent(int slot, void* component) {
  if (!HasComponent(slot)) return AddComponent(slot, component);
  store_->UpdateIndices(*this, slot, component);

  store_->slots_[slot].spares.push_back(components_[slot]);
  components_[slot] = component;
  // The set of filled slots is the same before and after a replacement.
  store_->UpdateGroups(*this, slot, filled_);
}

void Entity::RemoveComponent(int slot) {
  if (!HasComponent(slot)) Refuse("remove", slot, enabled_ ? "it has none" : kDestroyed);
  Vacate(slot);
}

void Entity::RemoveAllComponents() {
  while (!filled_.empty()) Vacate(filled_.First());
}

void Entity::SetFlag(int slot, bool value) {
  if (value == HasComponent(slot)) return;
  if (value) {
    AddComponent(slot, CreateComponent(slot));
  } else {
    Vacate(slot);
  }
}

void Entity::Destroy() {
  if (!enabled_) Fail(fmt::format("cannot destroy {}: {}", ToString(), kDestroyed));
  // Must come before enabled_ is cleared, so that the store's updates still meet an enabled
  // entity.
  RemoveAllComponents();
  enabled_ = false;
  Expire();
  --store_->count_;
  Unpin();
}

void Entity::Retain(const void* owner) {
  // Tests the pins, not enabled_: a destroyed entity can gain another owner while one still holds
  // it.
  if (pins_ == 0) Fail(fmt::format("cannot retain {}: {}", ToString(), kDestroyed));
  if (std::find(owners_.begin(), owners_.end(), owner) != owners_.end()) {
    Fail(fmt::format("{} is already retained by this owner", ToString()));
  }
  owners_.push_back(owner);
  Pin();
}

void Entity::Release(const void* owner) {
  if (std::erase(owners_, owner) == 0) {
    Fail(fmt::format("{} is not retained by this owner", ToString()));
  }
  Unpin();
}

void Entity::Begin(int creationIndex) {
  creationIndex_ = creationIndex;
  enabled_ = true;
  Revive();
  Pin();
}

void Entity::Vacate(int slot) {
  // A null component tells the store that the slot is being emptied.
  store_->UpdateIndices(*this, slot, nullptr);

  const SlotSet before = filled_;
  filled_.Erase(slot);
  store_->slots_[slot].spares.push_back(components_[slot]);
  store_->UpdateGroups(*this, slot, before);
}

void Entity::Unpin() {
  // Destroying an entity that has one owner leaves one pin; that owner's Release drops it to 0 and
  // frees the entity for reuse.
  if (--pins_ == 0) store_->spareEntities_.push_back(this);
}

void Entity::Refuse(std::string_view action, int slot, std::string_view reason) const {
  Fail(
      fmt::format("cannot {} {} on {}: {}", action, store_->SlotNames({slot}), ToString(), reason));
}

}  // namespace engine
