#pragma once

#include "engine/physics/collider.h"
#include "game/world/world_system.h"

namespace tarsk {

// Aims the player at the point of the floor under the mouse, and notes how it moves meanwhile.
class InputCommand : public WorldReactiveSystem<InputEntity> {
 public:
  explicit InputCommand(Contexts& contexts);

 private:
  void Execute(EntitySpan<InputEntity>) override;

  std::vector<Handle<Collider>> hits_;
};

// Starts the player's melee when a living opponent stands near and ahead.
class EnemyCheckSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;
};

// Has no rule: building it raises an Error.
class BoomerangTriggerSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit BoomerangTriggerSystem(Contexts& contexts)
      : WorldReactiveSystem(contexts, {GetTrigger()}) {}

 private:
  [[noreturn]] static void NotImplemented() { Fail("BoomerangTriggerSystem is not implemented"); }
  static Trigger<GameEntity> GetTrigger() { NotImplemented(); }
  bool Filter(const GameEntity&) const override { NotImplemented(); }
  void Execute(EntitySpan<GameEntity>) override { NotImplemented(); }
};

}  // namespace tarsk
