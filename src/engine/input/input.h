#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/input/pointer_event.h"

namespace engine {

// A key or a mouse button in this frame. A tap between two frames is both pressed and released.
struct SwitchState {
  bool held = false;
  bool pressed = false;
  bool released = false;
};

enum class PointerPhase { kDown, kMove, kUp, kCancel };

struct PointerChange {
  PointerPhase phase;
  PointerEvent pointer;
};

// Either typed text or a key that went down, its repeats included.
struct Keystroke {
  std::string text;
  Key key = Key::None;
};

// The devices as one frame sees them. What the host reports shows from the next frame on.
// Positions are in pixels from the bottom left.
class Input {
 public:
  // Buttons are numbered left, right, middle. The left one is also the pointer kMousePointer.
  static constexpr int kMouseButtons = 3;
  static constexpr int kLeftButton = 0;
  static constexpr int kMousePointer = -1;

  void ReportPointer(PointerPhase phase, int pointerId, Vec2 position);
  void ReportMousePosition(Vec2 position);
  void ReportMouseButton(int button, bool down);
  // A held key repeats by being reported down again.
  void ReportKey(Key key, bool down);
  void ReportText(std::string text);
  // What the input method is putting together; empty when it has finished.
  void ReportComposition(std::string text) { composition_ = std::move(text); }
  // Lets go of every key and button, and cancels every pointer.
  void ReportFocusLost();

  void BeginFrame();

  SwitchState key(Key which) const;
  SwitchState mouseButton(int button) const;
  Vec2 mousePosition() const { return now_.mousePosition; }
  std::span<const PointerChange> pointerChanges() const { return now_.pointerChanges; }
  std::span<const Keystroke> keystrokes() const { return now_.keystrokes; }
  const std::string& composition() const { return composition_; }

  // Set while a field takes text: the host then turns the input method on, near that place.
  std::optional<Vec2> textCaret;

 private:
  static constexpr size_t kKeyCodes = 128;

  struct State {
    std::array<SwitchState, kKeyCodes> keys;
    std::array<SwitchState, kMouseButtons> mouseButtons;
    Vec2 mousePosition{};
    std::vector<PointerChange> pointerChanges;
    std::vector<Keystroke> keystrokes;
  };

  State now_;
  State next_;
  std::vector<PointerEvent> pointersDown_;
  std::string composition_;
};

}  // namespace engine
