#pragma once

#include "game/world/contexts.h"

namespace tarsk {

using PressFlag = bool SkillControlComponent::*;

// Replaces the actor's SkillControl, if it has one, with that one flag changed.
inline void SetPressFlag(GameEntity& actor, PressFlag flag, bool value) {
  if (!actor.hasSkillControl()) return;
  SkillControlComponent c = actor.skillControl();
  c.*flag = value;
  actor.ReplaceSkillControl(c.leftPressControlSave, c.rightPressControlSave, c.leftPressHold,
                            c.rightPressHold, c.leftPressControl, c.rightPressControl,
                            c.leftPressUpControl, c.rightPressUpControl);
}

}  // namespace tarsk
