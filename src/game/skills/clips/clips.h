#pragma once

#include "game/world/fwd.h"

// Only content names the clips, so each file offers nothing but their registration.
namespace tarsk {

void RegisterAttackClips(TypeRegistry& types);
void RegisterConditionClips(TypeRegistry& types);
void RegisterEffectClips(TypeRegistry& types);
void RegisterPaceClips(TypeRegistry& types);
void RegisterPressClips(TypeRegistry& types);
void RegisterReactionClip(TypeRegistry& types);
void RegisterStageClips(TypeRegistry& types);

}  // namespace tarsk
