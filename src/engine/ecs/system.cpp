/*
 * Runs a feature's systems in the order they were added and ends requests in the cleanup phase.
 */
#include "engine/ecs/system.h"

namespace engine {

Feature& Feature::Add(std::unique_ptr<System> system) {
  systems_.push_back(std::move(system));
  return *this;
}

void Feature::Visit(void (System::*phase)()) {
  // Walks by index, so a system may add another during the phase.
  for (size_t i = 0; i < systems_.size(); ++i) (*systems_[i].*phase)();
}

CleanupSystem::CleanupSystem(EntityStore& store, int slot, Kind kind)
    : group_(store.GroupOf({.all = {slot}})), slot_(slot), kind_(kind) {}

void CleanupSystem::Cleanup() {
  // Removing the slot takes the entity out of the group, which moves the loop on.
  while (!group_.entities().empty()) {
    Entity& entity = *group_.entities().front();
    entity.RemoveComponent(slot_);
    if (kind_ == Kind::kDestroy || entity.empty()) entity.Destroy();
  }
}

}  // namespace engine
