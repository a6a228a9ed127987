/*
 * Enters the battle's classes in the type registry, each under a string equal to its class name.
 * The strings are keys of their own: renaming a class does not change the name it is registered
 * under.
 */
#include "game/battle/battle_types.h"

#include "engine/base/type_registry.h"
#include "game/battle/bonuses/power_ball_view.h"
#include "game/battle/dormant/bullets.h"
#include "game/battle/dormant/weapon_collision.h"
#include "game/battle/hook/boomerang_view.h"
#include "game/battle/input/joystick.h"
#include "game/battle/melee/melee_collider.h"

namespace tarsk {

void RegisterBattleTypes(TypeRegistry& types) {
  types.Add<BoomerangView>("BoomerangView");
  types.Add<BulletView>("BulletView");
  types.Add<InputEvent>("InputEvent");
  types.Add<MeleeCollider>("MeleeCollider");
  types.Add<PowerBallView>("PowerBallView");
  types.Add<WeaponCollision>("WeaponCollision");
}

}  // namespace tarsk
