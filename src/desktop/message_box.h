#pragma once

#include <string>

namespace tarsk {

// Shows the text in a box of its own where a display exists, and waits until the player closes
// it, since a player who starts the game from a desktop sees no terminal. Without a display it
// does nothing.
void ShowMessageBox(const char* title, const std::string& text);

}  // namespace tarsk
