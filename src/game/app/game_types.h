#pragma once

#include "game/world/fwd.h"

namespace tarsk {

// Makes known every class of the game that content may name.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace tarsk
