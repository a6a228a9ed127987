#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "game/world/contexts.h"

namespace tarsk {

// Finds whom a blow would hit. The scanner and the hit frame share it, so that they agree.
class MeleeReach {
 public:
  // The other actors within the attacker's reach along the facing of `from`, nearest first and once
  // for each collider. The list is good until the next call.
  const std::vector<Handle<GameEntity>>& Targets(const GameEntity& attacker,
                                                 const SceneObject& from);

 private:
  std::vector<Handle<Collider>> hits_;
  std::vector<Handle<GameEntity>> targets_;
};

// The layers that fighters are on.
LayerMask FighterLayers();

}  // namespace tarsk
