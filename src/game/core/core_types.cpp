/*
 * Enters four core classes in the type registry, each under its own class name as a string;
 * CommonAgeConfig is among them although it has no code.
 */
#include "game/core/core_types.h"

#include "engine/base/type_registry.h"
#include "game/core/dormant/idle_classes.h"
#include "game/core/loading/scene_configs.h"
#include "game/core/sound_util.h"

namespace tarsk {

void RegisterCoreTypes(TypeRegistry& types) {
  types.Add<ActorConfigBinder>("ActorConfigBinder");
  types.Add<AssetsPreloadConfig>("AssetsPreloadConfig");
  types.Add<CommonAgeConfig>("CommonAgeConfig");
  types.Add<SoundUtil>("SoundUtil");
}

}  // namespace tarsk
