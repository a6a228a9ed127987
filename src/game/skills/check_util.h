#pragma once

#include "game/world/contexts.h"

namespace tarsk {

// Chooses the target of a teleport.
struct CheckUtil {
  // The nearest other actor that carries a hit mark, alive or dead; null when there is none.
  static GameEntity* CheckNerestLockActor(const GameEntity& actor);
  // Whether the target lies less than that many degrees from the way the actor faces.
  static bool CheckActorFaceto(const GameEntity& actor, const GameEntity& target, float deltaAngle);
};

}  // namespace tarsk
