/*
 * Tries bullets, a touching blade and aiming by mouse. The bullet and mouse systems are made by
 * the tests and run by hand through their base class, between frames of an ordinary fight, while
 * the blade acts as a component in the scene. Bullet and blade both leave their result as a damage
 * lock on the actor they hit.
 */
#include "engine/physics/bodies.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "fight.h"
#include "game/battle/dormant/bullets.h"
#include "game/battle/dormant/idle_systems.h"
#include "game/battle/dormant/weapon_collision.h"
#include "game/core/loading/assets_util.h"

namespace tarsk {
namespace {

TEST(Bullet, StopsAtAnActorWhoseMarksAddUpAndFade) {
  Fight fight(60, {.content = {{"Bullet.prefab.json", R"({"layer": "Prop",
      "BulletView": {"collider": "."}, "SphereCollider": {"isTrigger": true}})"}}});
  AssetsUtil::LoadAsset("Bullet.prefab", AssetType::Prefab, AssetsGroup::DynamicAssets, true, 1);
  fight.Step(5);
  BulletSystem system(World());
  System& bullets = system;
  GameEntity& target = fight.SpawnDummy(Fight::kMinion, {5, 0, 0});
  target.isDamageLockFlag(true);

  // The first bullet leaves 10 points and the second adds 10 before the mark has faded, which
  // makes 20.
  for (const float points : {10.0f, 20.0f}) {
    const Handle<GameEntity> bullet = &World().game().CreateEntity();
    bullet->AddBullet("Bullet.prefab", "Bullet.prefab", nullptr, {2, 1, 0}, kRight, 10, 1, 0, false,
                      false);
    bullets.Execute();
    fight.Wait(0.6f);
    // The bullet came from x = 2 and is still short of the target's middle, so it stopped at the
    // body instead of flying through.
    EXPECT_LT(bullet->position().value.x, 5);
    ASSERT_TRUE(target.hasDamageLock());
    EXPECT_EQ(target.damageLock().DamageLockPointCount, points);
    fight.Wait(0.5f);
    // Its removal needs another run of the system once its time is over; the handle then turns
    // empty.
    bullets.Execute();
    EXPECT_FALSE(bullet);
  }
  // With no further hits the points run down to nothing, though the lock itself stays on the
  // actor.
  fight.Wait(5);
  EXPECT_EQ(target.damageLock().DamageLockPointCount, 0);
}

TEST(WeaponCollision, MarksTheActorItTouches) {
  Fight fight;
  const GameEntity& target = fight.SpawnDummy(Fight::kMinion, {5, 0, 0});
  SceneObject& blade = Service<Scene>().Create("Blade");
  blade.layer = LayerNamed("Prop");
  blade.SetPosition({5, 1, 0});
  blade.Add<SphereCollider>().isTrigger = true;
  blade.Add<WeaponCollision>().owner = fight.player().actor().gameObject;
  // Two frames for the trigger to meet the body. The blade lies right on the target, so no swing
  // is needed.
  fight.Step(2);
  ASSERT_TRUE(target.hasDamageLock());
  EXPECT_EQ(target.damageLock().locktype, DamageLockType::melee);
  EXPECT_EQ(target.damageStatus().hurtStatus, HurtStates::HurtEnter);
}

TEST(InputCommand, AimsAtTheFloorUnderTheMouse) {
  Fight fight;
  fight.Wait(2);
  InputCommand command(World());
  // The player stands at the origin, so the floor point (3, -4) is 5 away and its direction is
  // (0.6, -0.8).
  Service<Input>().ReportMousePosition(Camera::Main()->WorldToScreenPoint({3, 0, -4}));
  fight.Step();
  static_cast<System&>(command).Execute();
  EXPECT_LT(glm::distance(World().input().inputVector().mouseDirection, {0.6f, 0, -0.8f}), 0.01f);
}

}  // namespace
}  // namespace tarsk
