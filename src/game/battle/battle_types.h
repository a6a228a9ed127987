/*
 * Declares the call that enters the battle's classes in a registry.
 */
#pragma once

#include "game/world/fwd.h"

namespace tarsk {

void RegisterBattleTypes(TypeRegistry& types);

}  // namespace tarsk
