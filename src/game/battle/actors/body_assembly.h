#pragma once

#include "game/views/actor_view.h"

namespace tarsk {

// Both answer null when no pool yields a body. The player's is that of the chosen role, with the
// chosen weapons in hand, or failing that the one in its configuration.
ActorView* SpawnBody(const std::string& address);
ActorView* SpawnPlayerBody(const ActorConfig& config);

// Gives the entity the template's components, its id and its Actor, and links the body to it.
void AttachBody(GameEntity& actor, ActorView& body, const ActorInfo& info,
                const std::shared_ptr<ActorConfig>& config);
// Puts the actor there at once, through whatever stands in the way.
void PlaceActor(GameEntity& actor, const Vec3& position);

void AttachTimelines(GameEntity& actor);
// Measures it by the actor's Equip.
void AttachFan(const GameEntity& actor, ActorView& body);
void AttachFloatingText(ActorView& body);

}  // namespace tarsk
