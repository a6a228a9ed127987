#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Gives the actor the head-up display that its configuration names, if there is a canvas for it.
void CreateActorHud(const GameEntity& actor);

// Finds the canvases, and keeps the one in the world facing the camera.
class UI3DSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Initialize() override;
  void Execute() override;
};

// Keeps each head-up display above its actor.
class ActorHudSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;
};

// Fills the health bars of a damage record's target and of its source, which a kill feeds.
class ActorHudReactiveSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit ActorHudReactiveSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& record) const override { return record.hasDamage(); }
  void Execute(EntitySpan<GameEntity> records) override;
};

}  // namespace tarsk
