/*
 * Gathers the host's reports in `next_` and hands them over together in BeginFrame, so that keys,
 * buttons, pointers and keystrokes stay the same throughout a frame. The composition is the
 * exception: it is read live.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {
namespace {

// Edges add up until the next BeginFrame: down then up leaves `held` false with both edges set. A
// repeated report changes nothing, so a repeating key is not pressed anew.
void Switch(SwitchState& state, bool down) {
  if (state.held == down) return;
  state.held = down;
  (down ? state.pressed : state.released) = true;
}

void ForgetEdges(std::span<SwitchState> states) {
  for (SwitchState& state : states) state = {.held = state.held};
}

// A negative button becomes a huge index in the cast and so also reads as a switch at rest.
SwitchState StateAt(std::span<const SwitchState> states, size_t index) {
  return index < states.size() ? states[index] : SwitchState();
}

}  // namespace

// Only whole presses get through: a pointer goes down once, and moves and ends only while down.
void Input::ReportPointer(PointerPhase phase, int pointerId, Vec2 position) {
  const auto known = std::ranges::find(pointersDown_, pointerId, &PointerEvent::pointerId);
  const bool isDown = known != pointersDown_.end();
  // Drops a second down of the same pointer, and a move or an end of one that is not down, such as
  // the mouse moving with no button held.
  if (isDown == (phase == PointerPhase::kDown)) return;

  if (phase == PointerPhase::kDown) {
    pointersDown_.push_back({pointerId, position});
  } else if (phase == PointerPhase::kMove) {
    known->position = position;
  } else {
    pointersDown_.erase(known);
  }
  next_.pointerChanges.push_back({phase, {pointerId, position}});
}

void Input::ReportMousePosition(Vec2 position) {
  // Kept even when the move is dropped below, because the next press takes its position from here.
  next_.mousePosition = position;
  ReportPointer(PointerPhase::kMove, kMousePointer, position);
}

void Input::ReportMouseButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtons) return;
  Switch(next_.mouseButtons[static_cast<size_t>(button)], down);
  if (button != kLeftButton) return;
  ReportPointer(down ? PointerPhase::kDown : PointerPhase::kUp, kMousePointer, next_.mousePosition);
}

void Input::ReportKey(Key key, bool down) {
  const auto code = static_cast<size_t>(key);
  // The code indexes the array of keys, so anything beyond it is dropped.
  if (key == Key::None || code >= kKeyCodes) return;
  // What is typed into a field steers nothing.
  Switch(next_.keys[code], down && !textCaret);
  // While it composes, the keys belong to the input method.
  if (down && composition_.empty()) next_.keystrokes.push_back({"", key});
}

void Input::ReportText(std::string text) {
  // Finished text ends the composition, so that keys count as keystrokes again.
  composition_.clear();
  next_.keystrokes.push_back({std::move(text)});
}

void Input::ReportFocusLost() {
  // The matching ups may never be reported once the focus is gone. Switch gives a released edge
  // only to what was held.
  for (SwitchState& state : next_.keys) Switch(state, false);
  for (SwitchState& state : next_.mouseButtons) Switch(state, false);
  for (const PointerEvent& pointer : pointersDown_) {
    next_.pointerChanges.push_back({PointerPhase::kCancel, pointer});
  }
  // With the pointers forgotten, a late up for one of them is dropped and cannot follow its
  // cancel.
  pointersDown_.clear();
  composition_.clear();
}

void Input::BeginFrame() {
  now_ = next_;
  // The edges and lists go only after `now_` has taken them; kept, they would show again in the
  // next frame. `held` and the mouse position carry over.
  ForgetEdges(next_.keys);
  ForgetEdges(next_.mouseButtons);
  next_.pointerChanges.clear();
  next_.keystrokes.clear();
}

SwitchState Input::key(Key which) const { return StateAt(now_.keys, static_cast<size_t>(which)); }

SwitchState Input::mouseButton(int button) const {
  return StateAt(now_.mouseButtons, static_cast<size_t>(button));
}

}  // namespace engine
