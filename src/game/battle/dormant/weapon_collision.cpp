/*
 * A weapon's touch marks a game entity as hurt and makes its damage mark a melee one. Nothing
 * happens if the other object has no entity, or the weapon's owner has no actor view.
 */
#include "game/battle/dormant/weapon_collision.h"

#include "engine/scene/reference.h"
#include "game/core/debug_helper.h"
#include "game/core/game_util.h"
#include "game/views/actor_view.h"

namespace tarsk {

void WeaponCollision::DeclareFields(Fields& f) { f("owner", owner); }

void WeaponCollision::OnTriggerEnter(Collider& other) {
  Entity* touched = nullptr;
  if (!GameUtil::GetGameEntity(other.object(), touched)) return;
  if (!owner || !ActorViewExtension::GetActorView(*owner)) return;
  DebugHelper::Log(owner->name + ":武器碰撞：" + other.object().name);

  if (auto* target = dynamic_cast<GameEntity*>(touched)) {
    target->ReplaceDamageStatus(HurtStates::HurtEnter);
    handleLockComp(*target);
    checkLockTarget(*target);
  }
}

void WeaponCollision::handleLockComp(GameEntity& target) {
  if (!target.hasDamageLock()) return target.AddDamageLock(0, 0, false, DamageLockType::melee);
  // Points and lock are kept. As a melee mark it no longer ages in DamageLockSystem.
  target.damageLock().locktype = DamageLockType::melee;
  target.damageLock().shootDamageTimeCount = 0;
}

void WeaponCollision::checkLockTarget(GameEntity& target) {
  // Flagged targets lose their points and lock as well.
  if (target.isDamageLockFlag()) target.ReplaceDamageLock(0, 0, false, DamageLockType::melee);
}

}  // namespace tarsk
