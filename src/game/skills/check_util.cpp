/*
 * Measures distance and facing between actors. The search compares scene bodies, while the angle
 * test takes positions from the entities and the facing from the body.
 */
#include "game/skills/check_util.h"

#include "engine/scene/scene_object.h"
#include "game/core/lookups.h"

namespace tarsk {

GameEntity* CheckUtil::CheckNerestLockActor(const GameEntity& actor) {
  const SceneObject& body = *actor.actor().gameObject;
  GameEntity* nearest = nullptr;
  float nearestDistance = 0;
  for (GameEntity& marked : World().game().GetEntities(GameMatcher::DamageLock())) {
    const SceneObject* other = marked.hasActor() ? marked.actor().gameObject.get() : nullptr;
    // Leaves out the actor itself, which may carry a mark too.
    if (!other || other == &body) continue;
    const float distance = glm::distance(body.position(), other->position());
    if (nearestDistance == 0 || distance < nearestDistance) {
      nearest = &marked;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool CheckUtil::CheckActorFaceto(const GameEntity& actor, const GameEntity& target,
                                 float deltaAngle) {
  const Vec3 toTarget = Normalized(target.position().value - actor.position().value);
  const float cosine = glm::dot(actor.actor().gameObject->forward(), toTarget);
  // Clamped because rounding can push the cosine past 1, where acos gives NaN. A cosine of 0.5 is
  // 60 degrees: true for a limit of 90, false for 45.
  return std::acos(glm::clamp(cosine, -1.0f, 1.0f)) * kRadiansToDegrees < deltaAngle;
}

}  // namespace tarsk
