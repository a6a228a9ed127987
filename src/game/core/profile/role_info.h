#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/fields.h"
#include "engine/base/ordered_map.h"
#include "game/world/fwd.h"

namespace tarsk {

// One role or weapon that the player owns.
struct ItemInfo {
  int id = 0;
  int level = 1;
  // The seconds left of a running upgrade; 0 when none runs.
  int updateTime = 0;

  void DeclareFields(Fields& f);
  bool operator==(const ItemInfo&) const = default;
};

// Base of the records that data modules save.
struct BaseDataInfo {};

// The player's profile as it is saved. Keys are enumeration names, or ids and ranks in decimal.
// Resources are ints, but for the logout time, which is in seconds since 1970.
struct RoleInfo : BaseDataInfo {
  using ItemList = OrderedMap<std::string, ItemInfo>;

  OrderedMap<std::string, int64_t> dataMap;
  ItemList allRoleList;
  ItemList allMeleeList;
  ItemList allShootList;
  OrderedMap<std::string, bool> newPlayerGuideMap;
  OrderedMap<std::string, int> rewardRankList;
  OrderedMap<std::string, int> setMap;
  std::optional<std::string> roleName;

  void DeclareFields(Fields& f);
};

}  // namespace tarsk
