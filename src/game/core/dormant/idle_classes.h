#pragma once

#include "engine/scene/behaviour.h"
#include "game/world/world_system.h"

namespace tarsk {

// Strips answered pooled-object requests. No feature holds it.
class PoolRequestCleanSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void Cleanup() override {
    for (GameEntity& request : game().GetEntities(GameMatcher::PoolObjectRequest())) {
      request.RemovePoolObjectRequest();
    }
  }
};

// A marker that a scene may carry.
class CommonAgeConfig : public Behaviour {};

}  // namespace tarsk
