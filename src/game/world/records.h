#pragma once

#include <string>

#include "engine/base/fields.h"
#include "game/world/enums.h"
#include "game/world/fwd.h"

namespace tarsk {

// One weapon that an actor carries.
struct EquipData {
  int equipID = 0;
  int equipLevel = 0;
  EquipType equipType = EquipType::Melee;

  void DeclareFields(Fields& f);
  bool operator==(const EquipData&) const = default;
};

// How one actor has done in this match.
struct ActorRoundData {
  int actorId = 0;
  int actorKill = 0;
  std::string name;
};

}  // namespace tarsk
