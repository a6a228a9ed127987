/*
 * Turns SDL events into input reports in the engine's coordinates, which are pixels counted from
 * the bottom left. Mouse positions arrive in window points and finger positions as fractions, so
 * both are brought to fractions and go through the same conversion. SetWindowSize has to be given
 * the current sizes before events are translated. Window events report no input of their own
 * except a loss of focus; they set the flags that the main loop reads to pause.
 */
#include "desktop/event_translator.h"

#include <SDL.h>

namespace tarsk {
namespace {

using engine::Key;
using engine::PointerPhase;
using engine::Vec2;

constexpr int kNoButton = -1;

int ButtonNumber(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return kNoButton;
  }
}

// The engine's key values are compared directly with the library's key codes, so they must stay
// equal to them. A key that the enumeration lacks becomes None, and the keypad's Enter counts as
// Return.
Key KeyOf(SDL_Keycode code) {
  if (code == SDLK_KP_ENTER) return Key::Return;
  for (const engine::EnumMember& key : engine::EnumMembers<Key>()) {
    if (key.value == code) return static_cast<Key>(code);
  }
  return Key::None;
}

}  // namespace

void EventTranslator::SetWindowSize(Vec2 pixels, Vec2 points) {
  pixels_ = pixels;
  points_ = points;
}

void EventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: quitRequested_ = true; break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION:
      input_.ReportMousePosition(ToPixels(Vec2(event.motion.x, event.motion.y) / points_));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The button event's own position is reported first, so that the press or release lands
      // where it happened.
      input_.ReportMousePosition(ToPixels(Vec2(event.button.x, event.button.y) / points_));
      input_.ReportMouseButton(ButtonNumber(event.button.button),
                               event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_FINGERDOWN: TranslateFinger(PointerPhase::kDown, event); break;
    case SDL_FINGERMOTION: TranslateFinger(PointerPhase::kMove, event); break;
    case SDL_FINGERUP: TranslateFinger(PointerPhase::kUp, event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: input_.ReportKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN); break;
    case SDL_TEXTINPUT: input_.ReportText(event.text.text); break;
    case SDL_TEXTEDITING: input_.ReportComposition(event.edit.text); break;
    case SDL_TEXTEDITING_EXT:
      input_.ReportComposition(event.editExt.text);
      // The extended event's text is allocated by the library and belongs to the receiver, so it
      // is freed once it is reported.
      SDL_free(event.editExt.text);
      break;
  }
}

void EventTranslator::TranslateWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
    // A window that gains focus cannot be minimised, so both flags are cleared even if no restore
    // event came.
    case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = minimised_ = false; break;
    // Other window events leave before the check below, so moving or resizing a paused window does
    // not report the loss of focus again.
    default: return;
  }
  if (paused()) input_.ReportFocusLost();
}

// A finger's id is never negative, which keeps it apart from the mouse's.
void EventTranslator::TranslateFinger(PointerPhase phase, const SDL_Event& event) {
  // The mask keeps the low 31 bits of the 64-bit id, so the cast cannot turn it negative.
  input_.ReportPointer(phase, static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32),
                       ToPixels({event.tfinger.x, event.tfinger.y}));
}

Vec2 EventTranslator::ToPixels(Vec2 fraction) const {
  // In a window of 1600 by 1200 pixels, the fraction (0.25, 0.25) from the top left becomes (400,
  // 900) from the bottom left.
  return Vec2(fraction.x, 1 - fraction.y) * pixels_;
}

}  // namespace tarsk
