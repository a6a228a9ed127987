#pragma once

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/views/actor_view.h"
#include "game/world/world_system.h"

namespace tarsk {

// A bullet. Unless it penetrates, it stops at what it touches and leaves its mark there.
class BulletView : public ActorView, public ContactListener {
 public:
  void DeclareFields(Fields& f) override;
  void OnTriggerEnter(Collider& other) override;

  Handle<ParticleSystem> bulletParticle;
  Handle<Collider> collider;
  Handle<SceneObject> Flash;
  Handle<SceneObject> Hit;

 private:
  void OnViewEnable() override;
  void OnViewDisable() override;
  void SetFlying(bool flying);
};

// Gives new bullets their views, and takes spent ones away.
class BulletSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit BulletSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& entity) const override { return entity.hasBullet(); }
  void Execute(EntitySpan<GameEntity> bullets) override;
};

}  // namespace tarsk
