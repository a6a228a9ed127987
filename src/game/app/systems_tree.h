#pragma once

#include <memory>

#include "engine/ecs/system.h"
#include "game/world/fwd.h"

namespace tarsk {

// The root of all systems. Their order here is the order in which they run: a request is seen in
// the same pass only by the systems after its maker, and the cleanup ends it with that pass.
std::unique_ptr<Feature> BuildSystemsTree(Contexts& contexts);

}  // namespace tarsk
