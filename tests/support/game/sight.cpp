/*
 * Copies plain values out of the world into a Sight, so that it keeps describing its moment after
 * the entities have moved on. Other fighters and balls pass the same visibility test, while the
 * player's own figures are taken without it.
 */
#include "support/game/sight.h"

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

// Whether the point lies within the picture of the main camera; with no camera, nothing does.
bool IsOnScreen(const Vec3& place) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Vec3 seen = camera->WorldToViewportPoint(place);
  // The picture spans 0 to 1 both ways. The depth is checked as well, because a point behind the
  // camera can project into that range.
  return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

}  // namespace

Sight Sight::Take(const GameEntity& player, bool onlyOnScreen) {
  Sight sight;
  sight.time = Service<Clock>().time();
  sight.own = player.position().value;
  sight.health = player.health().value;
  sight.maxHealth = player.health().max;
  const auto isSeen = [&](const Vec3& place) { return !onlyOnScreen || IsOnScreen(place); };
  for (const GameEntity& other : World().game().GetEntities(GameMatcher::Actor())) {
    if (other.isPlayer() || !IsAlive(other) || !isSeen(other.position().value)) continue;
    sight.fighters.push_back({other.position().value, other.actor().gameObject->forward(),
                              other.health().value, other.actor().actorConfig->isBoss,
                              IsStuck(other)});
  }
  for (const auto& [kind, balls] : World().game().propCollector().propmap) {
    for (const Handle<SceneObject>& ball : balls) {
      // A handle in the map may be empty, so it is tested before its position is read.
      if (ball && isSeen(ball->position())) sight.balls.push_back({ball->position(), kind});
    }
  }
  return sight;
}

}  // namespace tarsk
