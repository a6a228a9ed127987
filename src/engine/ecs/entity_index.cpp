/*
 * Maps keys to entities by scanning a flat list that has at most one entry per entity and per key.
 */
#include "engine/ecs/entity_index.h"

#include <fmt/core.h>

#include "engine/ecs/entity.h"

namespace engine {

Entity* PrimaryEntityIndex::GetEntity(int64_t key) const {
  for (const Entry& entry : entries_) {
    if (entry.key == key) return entry.entity;
  }
  return nullptr;
}

void PrimaryEntityIndex::Update(Entity& entity, const void* component) {
  const int64_t key = component ? keyOf_(component) : 0;
  const Entity* holder = component ? GetEntity(key) : nullptr;
  if (holder && holder != &entity) {
    Fail(fmt::format("index {} already holds {} under the key {}", name_, holder->ToString(), key));
  }

  // Runs after the check, so a refused key leaves the old entry in place.
  std::erase_if(entries_, [&](const Entry& entry) { return entry.entity == &entity; });
  if (component) entries_.push_back({key, &entity});
}

}  // namespace engine
