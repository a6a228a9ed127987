/*
 * Declares the one function that registers the types of the match.
 */
#pragma once

#include "game/world/fwd.h"

namespace tarsk {

void RegisterMatchTypes(TypeRegistry& types);

}  // namespace tarsk
