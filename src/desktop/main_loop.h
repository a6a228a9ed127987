#pragma once

#include "desktop/quit_signal.h"
#include "desktop/window.h"
#include "engine/runtime/engine.h"

namespace tarsk {

// Runs and shows the engine until the player, the game or a signal asks to quit, and then tells
// it so. As on a phone, no frames run while it is paused.
void RunMainLoop(engine::Engine& engine, Window& window, QuitSignal& quitSignal);

}  // namespace tarsk
