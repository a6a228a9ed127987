/*
 * Binds the controller and animation settings to their stored keys. Each derived record first
 * calls GameConfig::DeclareFields, which adds the shared `address`.
 */
#include "game/world/config/game_config.h"

#include "engine/base/codecs.h"

namespace tarsk {

void GameConfig::DeclareFields(Fields& f) { f("address", address); }

void GameControllerConfig::DeclareFields(Fields& f) {
  GameConfig::DeclareFields(f);
  f("dash", dash)("moveControlUp", moveControlUp)("moveControlDown", moveControlDown);
  f("moveControlLeft", moveControlLeft)("moveControlRight", moveControlRight);
  f("meleeAttackMouse", meleeAttackMouse)("shootAttackMouse", shootAttackMouse);
  f("keyLongPressTimerInterval", keyLongPressTimerInterval)("movementKeyLerp", movementKeyLerp);
  f("dragMoveLimit", dragMoveLimit);
}

// The strings passed to `f` are keys in the stored data, so they have to stay as they are even if
// a member is renamed.
void AnimationConfig::DeclareFields(Fields& f) {
  GameConfig::DeclareFields(f);
  f("StandIdle", StandIdle)("RunForward_Start", RunForward_Start)("RunForward", RunForward);
  f("RunForward_Stop", RunForward_Stop)("Sprint", Sprint)("Sprint_Stop", Sprint_Stop);
}

}  // namespace tarsk
