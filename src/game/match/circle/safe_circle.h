#pragma once

#include "engine/blackboard/blackboard.h"
#include "game/world/fwd.h"

namespace tarsk {

// The safe circle as the match graph keeps it on the blackboard of the object "plane".
class SafeCircle {
 public:
  // Keeps the values that it read last while there is no such object.
  void Read();

  Vec3 centre{};
  float radius = 0;

 private:
  Handle<Blackboard> blackboard_;
};

}  // namespace tarsk
