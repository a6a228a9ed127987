/*
 * A bullet entity borrows its body from the object pool: the system links a pooled view to it and
 * places it at the start position. On contact the view stops the bullet, trades the flying
 * particles for the hit effect and marks the entity it touched. When the bullet comes round again
 * with its destroy flag set, the view is unlinked and pooled, and the entity is destroyed.
 */
#include "game/battle/dormant/bullets.h"

#include "engine/scene/reference.h"
#include "game/core/debug_helper.h"
#include "game/core/game_util.h"
#include "game/core/pools/object_pool_util.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

constexpr float kPointsPerHit = 10;

void Mark(GameEntity& target) {
  target.ReplaceDamageStatus(HurtStates::HurtEnter);
  if (!target.isDamageLockFlag() || !target.hasActor() || !target.actor().actorConfig) return;
  const auto mark = target.hasDamageLock() ? target.damageLock() : DamageLockComponent();
  // Each hit adds 10 points and puts the time back to 0, so 20 points become 30. A target that is
  // already locked stays locked with 0 points.
  target.ReplaceDamageLock(0, mark.lockedFlag ? 0 : mark.DamageLockPointCount + kPointsPerHit,
                           mark.lockedFlag, DamageLockType::shoot);
}

}  // namespace

void BulletView::DeclareFields(Fields& f) {
  ActorView::DeclareFields(f);
  f("bulletParticle", bulletParticle)("collider", collider)("Flash", Flash)("Hit", Hit);
}

void BulletView::OnTriggerEnter(Collider& other) {
  DebugHelper::Log(object().name + " collide " + other.object().name);
  const GameEntity* entity = gameEntity();
  // A penetrating bullet flies on and leaves neither hit effect nor mark.
  if (!entity || !entity->hasBullet() || entity->bullet().isPenetration) return;

  entity->bullet().velocity = 0;
  // This also switches the collider off, so a stopped bullet marks nothing further.
  SetFlying(false);
  SetShown(Hit, true);
  if (GameEntity* target = GameUtil::GetGameEntity(other.object())) Mark(*target);
}

void BulletView::OnViewEnable() {
  SetFlying(true);
  SetShown(Flash, true);
}

void BulletView::OnViewDisable() {
  if (bulletParticle) bulletParticle->Stop();
  SetShown(Flash, false);
  SetShown(Hit, false);
}

void BulletView::SetFlying(bool flying) {
  if (collider) collider->SetEnabled(flying);
  if (!bulletParticle) return;
  bulletParticle->object().SetActive(flying);
  flying ? bulletParticle->Play() : bulletParticle->Stop();
}

BulletSystem::BulletSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::Bullet().Added()}) {}

void BulletSystem::Execute(EntitySpan<GameEntity> bullets) {
  for (GameEntity& entity : bullets) {
    Bullet& bullet = entity.bullet();
    if (bullet.destroy) {
      if (bullet.bulletView) {
        // Unlinked before pooling, so that the body does not keep an entity that is about to go.
        // The entity is destroyed last because the bullet's data lives in it.
        bullet.bulletView->UnLink();
        ObjectPoolUtil::PutBack(bullet.address, bullet.bulletView->object(), false);
      }
      entity.Destroy();
    } else if (SceneObject* object = ObjectPoolUtil::GetPooledObject(bullet.address, bullet.name)) {
      bullet.bulletView = &object->Require<BulletView>();
      bullet.bulletView->Link(contexts(), entity);
      entity.AddPosition(bullet.startPosition);
      object->SetPosition(bullet.startPosition);
    }
  }
}

}  // namespace tarsk
