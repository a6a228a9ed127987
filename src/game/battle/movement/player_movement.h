#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Switches the player between standing and running as the steering comes and goes.
class PlayerControllerSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;

 private:
  void HandleStop(GameEntity& player);
  void HandleMove(GameEntity& player);
  static void PlayRunEffect(bool shown);
};

// Turns and moves the player by the steering, and points the aim arrow along it.
class PlayerMoveSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;
};

bool IsSteering(const InputVector& steering);

}  // namespace tarsk
