/*
 * Fills the registry through which content names classes, by passing it to each area of the game
 * and then adding the classes of this folder. It has to run before a scene is loaded.
 */
#include "game/app/game_types.h"

#include "engine/base/type_registry.h"
#include "game/app/dormant/fps_display.h"
#include "game/app/game_entry.h"
#include "game/battle/battle_types.h"
#include "game/core/core_types.h"
#include "game/match/match_types.h"
#include "game/platform/platform_types.h"
#include "game/skills/skills_types.h"
#include "game/ui/ui_types.h"
#include "game/views/view_types.h"
#include "game/world/world_types.h"

namespace tarsk {

void RegisterGameTypes(TypeRegistry& types) {
  RegisterWorldTypes(types);
  RegisterCoreTypes(types);
  RegisterPlatformTypes(types);
  RegisterViewTypes(types);
  RegisterSkillsTypes(types);
  RegisterBattleTypes(types);
  RegisterMatchTypes(types);
  RegisterUITypes(types);

  // The string is what content files write, so it must change together with them.
  types.Add<FPSDisplay>("FPSDisplay");
  types.Add<GameEntry>("GameEntry");
}

}  // namespace tarsk
