/*
 * Two reactions to moves that the actor did not choose: a teleport writes the target position with
 * the controller off, and a blow restarts the knock-back timeline.
 */
#include "game/battle/movement/forced_movement.h"

#include "engine/physics/bodies.h"
#include "game/skills/timelines.h"
#include "game/views/actor_parts.h"

namespace tarsk {

TeleportSystem::TeleportSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ActorTeleport().AddedOrRemoved()}) {}

void TeleportSystem::Execute(EntitySpan<GameEntity> actors) {
  for (GameEntity& actor : actors) {
    // The loss of the teleport component brings the actor here again, and that switches the
    // controller back on, unless the actor has died.
    SetEnabled(actor.actor().characterController, !actor.hasActorTeleport() && IsAlive(actor));
    if (actor.hasActorTeleport()) actor.ReplacePosition(actor.actorTeleport().targetPostion);
  }
}

// Removals are reported too, but the filter drops an actor without the component, so only a blow
// gets through.
ExtraMoveSystem::ExtraMoveSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ExtraPlayerMove().AddedOrRemoved()}) {}

void ExtraMoveSystem::Execute(EntitySpan<GameEntity> actors) {
  for (GameEntity& actor : actors) {
    if (auto* knockBack = AbilityTimeline(actor, ActorAbility::AttackBack)) {
      RestartTimeline(*knockBack);
    }
  }
}

}  // namespace tarsk
