/*
 * Stretches a clip over its whole timeline and sets one attribute's bonus to its boosted or plain
 * value.
 */
#include "game/skills/clips/boost_clip.h"

#include "game/core/lookups.h"

namespace tarsk {

bool AttributeExtralAddedClip::OnInitialize() {
  length = timeline().length;
  return true;
}

// Writes the value from the row instead of adding to the old one, so repeated calls do not pile
// up: maxValue 5 and timelyAddedValue 2 give 7 when boosted and 5 otherwise.
void AttributeExtralAddedClip::SetBonus(GameEntity& entity, bool boosted) const {
  const AttriEnhanceConfig* row = Config().attriEnhanceMap.Find(attributeType);
  if (!row || !entity.hasAttributeEnhance()) return;
  AttributeEnhanceComponent& bonuses = entity.attributeEnhance();
  float* bonus = bonuses.attributEnhanceMap.Find(attributeType);
  if (!bonus) return;

  *bonus = row->maxValue + (boosted ? row->timelyAddedValue : 0);
  entity.ReplaceAttributeEnhance(bonuses.itemIdList, bonuses.attributEnhanceMap);
  if (entity.hasActorId()) {
    World().game().CreateEntity().AddActorWeaponViewUpdate(entity.actorId().id, attributeType);
  }
}

}  // namespace tarsk
