#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Moves an actor through whatever is in the way: its controller is off until the next pass has
// placed the body.
class TeleportSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit TeleportSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& actor) const override { return actor.hasActor(); }
  void Execute(EntitySpan<GameEntity> actors) override;
};

// Starts the knock-back timeline afresh with each blow.
class ExtraMoveSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit ExtraMoveSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& actor) const override { return actor.hasExtraPlayerMove(); }
  void Execute(EntitySpan<GameEntity> actors) override;
};

}  // namespace tarsk
