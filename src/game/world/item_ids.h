#pragma once

#include "game/world/enums.h"

namespace tarsk {

// The hundreds digit of an item's id is its type: 203 is a melee weapon.
inline constexpr int kIdsPerType = 100;

constexpr EquipType TypeOfItem(int id) { return static_cast<EquipType>(id / kIdsPerType); }

}  // namespace tarsk
