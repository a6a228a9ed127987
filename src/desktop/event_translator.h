#pragma once

#include "engine/input/input.h"

union SDL_Event;

namespace tarsk {

// Turns the window's events into reports to the Input, and keeps what they say of the whole game.
class EventTranslator {
 public:
  explicit EventTranslator(engine::Input& input) : input_(input) {}

  void SetWindowSize(engine::Vec2 pixels, engine::Vec2 points);
  void Translate(const SDL_Event& event);

  // Minimised, or out of focus.
  bool paused() const { return minimised_ || unfocused_; }
  // The window was closed.
  bool quitRequested() const { return quitRequested_; }

 private:
  void TranslateWindowEvent(int kind);
  void TranslateFinger(engine::PointerPhase phase, const SDL_Event& event);
  // From fractions of the window, counted from its top left.
  engine::Vec2 ToPixels(engine::Vec2 fraction) const;

  engine::Input& input_;
  engine::Vec2 pixels_{1};
  engine::Vec2 points_{1};
  bool minimised_ = false;
  bool unfocused_ = false;
  bool quitRequested_ = false;
};

}  // namespace tarsk
