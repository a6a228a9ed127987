/*
 * Moves each live bullet in a straight line and ages it by the frame time, until its age reaches
 * its duration and it is marked.
 */
#include "game/battle/movement/bullet_controller.h"

#include "engine/base/clock.h"

namespace tarsk {

void BulletController::Execute() {
  for (GameEntity& entity : game().GetEntities(GameMatcher::Bullet())) {
    Bullet& bullet = entity.bullet();
    // A marked bullet neither moves nor ages any more, and is not marked twice.
    if (bullet.destroy) continue;
    if (entity.hasPosition()) {
      entity.ReplacePosition(entity.position().value +
                             bullet.direction * bullet.velocity * DeltaTime());
    }
    bullet.curDuration += DeltaTime();
    // With a duration of 2, an age of 1.99 flies on and an age of 2 is marked.
    if (bullet.curDuration < bullet.duration) continue;
    entity.ReplaceBullet(bullet.address, bullet.name, bullet.bulletView, bullet.startPosition,
                         bullet.direction, bullet.velocity, bullet.duration, bullet.curDuration,
                         bullet.isPenetration, true);
  }
}

}  // namespace tarsk
