#pragma once

#include <string>
#include <string_view>

namespace tarsk {

// Shows the text in a box of its own where a display exists, and waits until the player closes
// it, since a player who starts the game from a desktop sees no terminal. The text is wrapped to
// the narrowest screen. Without a display it does nothing.
void ShowMessageBox(const char* title, const std::string& text);

// The text in lines of at most `columns` characters, broken at spaces, and a word longer than a
// line after a "/" where it has one in reach, so that a path breaks between its folders. Its own
// line breaks are kept.
std::string WrappedText(std::string_view text, int columns);

}  // namespace tarsk
