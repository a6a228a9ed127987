#pragma once

#include "engine/scene/scene_object.h"
#include "game/core/lookups.h"

// What many rules ask about an actor. A function named Find... answers null when there is none.
namespace tarsk {

class ActorView;
class HudView;

ActorView* FindActorView(const GameEntity& actor);
HudView* FindHudView(const GameEntity& actor);

inline bool IsAlive(const GameEntity& actor) {
  return actor.hasActorAlive() && actor.actorAlive().isAlive;
}
// On a hook, or stunned.
inline bool IsStuck(const GameEntity& actor) {
  return actor.hasActorGetStuck() && actor.actorGetStuck().isStucking;
}
// With its bonus.
float MoveSpeed(const GameEntity& actor);
// Replaces ActorMove, keeping its velocity.
void SetMovingStatus(GameEntity& actor, MovingStatus status);

// Puts the whole part of the actor's health on its head-up display.
void ShowHealth(const GameEntity& actor, bool punch);
void ShowRunEffect(const GameEntity& actor, bool shown);

// These two do nothing for a part that is not there.
inline void SetShown(const Handle<SceneObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}
template <class T>
void SetEnabled(const Handle<T>& part, bool enabled) {
  if (part) part->SetEnabled(enabled);
}

}  // namespace tarsk
