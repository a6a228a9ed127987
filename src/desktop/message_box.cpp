#include "desktop/message_box.h"

#include <SDL.h>

#include <cstdlib>

namespace tarsk {
namespace {

// Set by the tests that run the program: on their displays nobody would close the box, and the
// program would wait for ever.
constexpr char kNoBoxes[] = "TARSK_NO_MESSAGE_BOXES";

}  // namespace

void ShowMessageBox(const char* title, const std::string& text) {
  if (std::getenv(kNoBoxes)) return;
  // The library finds a display of its own, also when it was never started or has been shut.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text.c_str(), nullptr);
}

}  // namespace tarsk
