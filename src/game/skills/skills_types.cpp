/*
 * Adds the timeline types to a type registry, each under its name as text. The binder, group,
 * track, container and one clip base are added directly, the other clips through a function for
 * each family.
 */
#include "game/skills/skills_types.h"

#include "engine/base/type_registry.h"
#include "game/skills/actor_clip.h"
#include "game/skills/clips/clips.h"
#include "game/skills/dormant/ability_container.h"

namespace tarsk {

void RegisterSkillsTypes(TypeRegistry& types) {
  types.Add<CutSceneCustomBinder>("CutSceneCustomBinder");
  types.Add<AGEGroup>("AGEGroup");
  types.Add<AbilityTrack>("AbilityTrack");
  types.Add<AbilityContainer>("AbilityContainer");
  types.Add<EcsBasedClip>("EcsBasedClip");
  RegisterAttackClips(types);
  RegisterStageClips(types);
  RegisterPressClips(types);
  RegisterReactionClip(types);
  RegisterEffectClips(types);
  RegisterConditionClips(types);
  RegisterPaceClips(types);
}

}  // namespace tarsk
