#pragma once

#include "game/core/lookups.h"

// Only the opponents' trees name the tasks, so each file offers nothing but their registration.
// Tasks know actors by id, and fail quietly when one is not there.
namespace tarsk {

void RegisterActionTasks(TypeRegistry& types);
void RegisterAnimatorTasks(TypeRegistry& types);
void RegisterConditionTasks(TypeRegistry& types);
void RegisterSearchTasks(TypeRegistry& types);

// Null when there is no such actor, or it has no position.
inline const Vec3* FindActorPosition(int actorId) {
  const GameEntity* actor = FindActor(actorId);
  return actor && actor->hasPosition() ? &actor->position().value : nullptr;
}

}  // namespace tarsk
