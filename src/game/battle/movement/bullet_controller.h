#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Moves bullets, and marks them for destruction when their time is up.
class BulletController : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;
};

}  // namespace tarsk
