#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Builds the actor of a scene binder again, at the next free spawn point.
class ActorCreatSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit ActorCreatSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& request) const override { return request.hasActorCreate(); }
  void Execute(EntitySpan<GameEntity> requests) override;
};

// Plays an effect's timeline on an actor. The timeline's clip returns it to its pool.
class ActorEffectPlaySystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit ActorEffectPlaySystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& request) const override { return request.hasActorEffectPlay(); }
  void Execute(EntitySpan<GameEntity> requests) override;
};

// Presses bodies down onto the floor. It leaves out those whose controller is off: they would sink.
class ActorGroundCheckSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;
};

// Copies an actor's state to the ActorStatusBinder of its body whenever some of it changes.
class ActorStatusAutoBindingSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit ActorStatusAutoBindingSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& actor) const override;
  void Execute(EntitySpan<GameEntity> actors) override;
};

}  // namespace tarsk
