#pragma once

#include <string>

#include "game/skills/binder.h"

namespace tarsk {

// A pooled timeline, bound to the actor; null when its pool yields none.
CutSceneCustomBinder* SpawnTimeline(GameEntity& actor, const std::string& address);

// Activates its object first. One that is playing already goes on as it is.
void PlayTimeline(CutSceneCustomBinder& timeline);
void RestartTimeline(CutSceneCustomBinder& timeline);

}  // namespace tarsk
