#pragma once

#include "game/world/world_system.h"

namespace tarsk {

class BoomerangView;

// Flies each hook out to its length and home again, and draws its chain.
class BoomerangExecuteSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;

 private:
  void FlyOut(BoomerangComponent& hook, BoomerangView& view);
  void FlyBack(const BoomerangComponent& hook, BoomerangView& view);
  bool IsReelingIn() const;
  void RaiseCamera(float rise);
};

// Drags each caught actor along with its hook.
class HookingExecuteSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;
};

// Only the living that hang on no hook have a solid body and find paths. The dead slip off a hook.
class HookReactSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit HookReactSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& actor) const override {
    return actor.hasActor() && actor.hasActorAlive();
  }
  void Execute(EntitySpan<GameEntity> actors) override;
};

}  // namespace tarsk
