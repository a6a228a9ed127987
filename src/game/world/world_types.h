/*
 * Declares the function that enters the config types in a TypeRegistry.
 */
#pragma once

#include "game/world/fwd.h"

namespace tarsk {

void RegisterWorldTypes(TypeRegistry& types);

}  // namespace tarsk
