#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Reads the mouse buttons into AttackInput and, unless a touch is steering, the keys into
// InputVector.
class PlayerInput : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void Initialize() override;
  void Execute() override;

 private:
  void ReadMouse(const GameControllerConfig* bindings);
  void ReadKeys(const GameControllerConfig& bindings);
};

}  // namespace tarsk
