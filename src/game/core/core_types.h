/*
 * Declares the one call that enters the core classes in a registry.
 */
#pragma once

#include "game/world/fwd.h"

namespace tarsk {

void RegisterCoreTypes(TypeRegistry& types);

}  // namespace tarsk
