/*
 * Declares the one call that registers the skills types.
 */
#pragma once

#include "game/world/fwd.h"

namespace tarsk {

void RegisterSkillsTypes(TypeRegistry& types);

}  // namespace tarsk
