/*
 * Declares the call that enters the UI's types in a registry.
 */
#pragma once

#include "game/world/fwd.h"

namespace tarsk {

void RegisterUITypes(TypeRegistry& types);

}  // namespace tarsk
