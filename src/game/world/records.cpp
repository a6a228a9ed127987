/*
 * Ties each serialized field of EquipData and PreloadConf to a string key, so renaming a member
 * leaves its key as it was.
 */
#include "game/world/records.h"

#include "engine/base/codecs.h"
#include "game/world/asset_records.h"

namespace tarsk {

void EquipData::DeclareFields(Fields& f) {
  f("equipID", equipID)("equipLevel", equipLevel)("equipType", equipType);
}

void PreloadConf::DeclareFields(Fields& f) {
  f("address", address)("assetType", assetType)("needToPool", needToPool);
  f("poolCapacity", poolCapacity)("group", group);
}

}  // namespace tarsk
