#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Plays the throw's timeline for an actor that is told to throw, and can.
class ActorCMDHandlerSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit ActorCMDHandlerSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& command) const override { return command.hasTarskHooKAttackCMD(); }
  void Execute(EntitySpan<GameEntity> commands) override;
};

// Launches the hook that a throw's clip asks for. Its owner has no other until it is put away.
class HookShootSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit HookShootSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& request) const override { return request.hasShootHook(); }
  void Execute(EntitySpan<GameEntity> requests) override;
  void Launch(GameEntity& owner, const ShootHookComponent& shot);
};

}  // namespace tarsk
