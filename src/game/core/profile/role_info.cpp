/*
 * Ties each saved member of an item and of the profile to its string name; a member left out here
 * is invisible to field-based code.
 */
#include "game/core/profile/role_info.h"

#include "engine/base/codecs.h"

namespace tarsk {

void ItemInfo::DeclareFields(Fields& f) { f("id", id)("level", level)("updateTime", updateTime); }

void RoleInfo::DeclareFields(Fields& f) {
  f("dataMap", dataMap)("allRoleList", allRoleList)("allMeleeList", allMeleeList);
  f("allShootList", allShootList)("newPlayerGuideMap", newPlayerGuideMap);
  f("rewardRankList", rewardRankList)("setMap", setMap)("roleName", roleName);
}

}  // namespace tarsk
