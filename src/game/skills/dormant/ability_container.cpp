/*
 * Turns a declared list of ability and timeline pairs into an ordered map, and binds the timelines
 * in that map to an actor's entity.
 */
#include "game/skills/dormant/ability_container.h"

#include "engine/scene/reference.h"

namespace tarsk {

void AbilityContainer::AbilityAge::DeclareFields(Fields& f) { f("ability", ability)("age", age); }

void AbilityContainer::DeclareFields(Fields& f) { f("ages", ages); }

// Fills the map itself, so that binding does not depend on OnStart having run.
void AbilityContainer::BindActorEntity(GameEntity& entity) {
  FillAbilities();
  for (const auto& [ability, timeline] : abilities) {
    if (timeline) timeline->InitWithActor(entity, "");
  }
}

void AbilityContainer::FillAbilities() {
  for (const AbilityAge& entry : ages) abilities.TryAdd(entry.ability, entry.age);
}

void EcsBasedClip::DeclareFields(Fields& f) { f("startTime", startTime); }

}  // namespace tarsk
