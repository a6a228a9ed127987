/*
 * Declares the call that enters the view behaviours in a registry.
 */
#pragma once

#include "game/world/fwd.h"

namespace tarsk {

void RegisterViewTypes(TypeRegistry& types);

}  // namespace tarsk
