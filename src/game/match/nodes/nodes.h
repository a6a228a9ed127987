#pragma once

#include "game/world/fwd.h"

// Only the match graph names the nodes, so each file offers nothing but their registration.
namespace tarsk {

void RegisterPlanNodes(TypeRegistry& types);
void RegisterPowerBallNode(TypeRegistry& types);
void RegisterSignalNodes(TypeRegistry& types);
void RegisterSpawnNodes(TypeRegistry& types);
void RegisterStepNodes(TypeRegistry& types);

}  // namespace tarsk
