/*
 * Declares the call that enters the platform's types in a registry.
 */
#pragma once

#include "game/world/fwd.h"

namespace tarsk {

void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace tarsk
