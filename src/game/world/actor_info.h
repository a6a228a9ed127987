#pragma once

#include <memory>
#include <vector>

#include "game/world/a_component.h"

namespace tarsk {

// The components that each new actor of one kind starts with. In JSON:
//   {"actorConfigId": 1, "components": {"Health": {"max": 5, "value": 5}, "HookCapacity": {}}}
struct ActorInfo {
  static constexpr int kPlayerConfigId = 1;

  // Raises a ContentError that names the place of any fault.
  static ActorInfo Read(const DataNode& node);

  int actorConfigId = 0;
  std::vector<std::unique_ptr<AComponent>> components;
};

}  // namespace tarsk
