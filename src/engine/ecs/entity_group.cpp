/*
 * Keeps a group's member list in step with its entities and passes each change on to the watching
 * collectors.
 */
#include "engine/ecs/entity_group.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ecs/entity_collector.h"
#include "engine/ecs/entity_store.h"

namespace engine {

void GroupMembers::Update(Entity& entity, bool matched, bool matches) {
  if (matches && !matched) entities_.push_back(&entity);
  if (matched && !matches) entities_.erase(std::find(entities_.begin(), entities_.end(), &entity));

  for (const Watcher& watcher : watchers_) {
    // For a replacement both flags are true, so either kind of watcher collects the entity while
    // the member list stays untouched.
    if ((matches && watcher.onAdded) || (matched && watcher.onRemoved)) {
      watcher.collector->Collect(entity);
    }
  }
}

void GroupMembers::FailNotSingle() const {
  Fail(fmt::format("expected one {} entity with {}, but there are {}", store_.name(),
                   store_.SlotNames(rule_.slots()), entities_.size()));
}

}  // namespace engine
