#pragma once

#include <string_view>

#include "game/world/contexts.h"

// What nearly every rule needs to find. A function named Find... answers null when there is none.
namespace tarsk {

inline Contexts& World() { return Contexts::sharedInstance(); }

// The configuration tables; an Error before the systems have been initialised.
inline GameConfigComponent& Config() { return World().game().gameConfig(); }

inline GameEntity* FindPlayer() { return World().game().playerEntity(); }
GameEntity* FindActor(int actorId);
UIEntity* FindActorHud(int actorId);
// The one row of the reward table that is in force.
const RewardCfg* FindRewards();
// What the actor's configuration names as the ability's timeline.
const std::string* FindTimelineAddress(const GameEntity& actor, ActorAbility ability);

// What the actor's role, weapons and power balls add to an attribute; 0 without any.
float AttributeBonus(const GameEntity& actor, AttributeEnum attribute);

// What follows the last "/": the name under which the template at an address is spawned.
std::string_view LastSegment(std::string_view address);

}  // namespace tarsk
