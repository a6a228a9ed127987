#pragma once

#include "game/world/enums.h"
#include "game/world/fwd.h"

namespace tarsk {

// What several screens ask of the world.

void RequestVideo(AdvertisementType purpose);
bool LastVideoWasFor(AdvertisementType purpose);

// Puts back what the match took from the pools, and signals its end.
void RequestMatchEnd();
// The end of a match recycles the player's fighter with the rest; the lobby needs it again.
void RequestPlayerForLobby();

}  // namespace tarsk
