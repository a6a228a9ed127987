#pragma once

namespace tarsk {

// Has the player's fighter and each rival trade blows, at several healths and ranks, and prints a
// `name winner health` line for each exchange and a `name player rival` line of their blows.
void MeasureExchanges();

}  // namespace tarsk
