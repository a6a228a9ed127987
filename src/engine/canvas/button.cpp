/*
 * Keeps a button's look in step with its press and passes clicks on. The scale changes at once in
 * SetPressed, while the tint is multiplied in whenever Modify runs. OnCreate connects the named
 * action to onClick, so that a click has one path for both kinds of listener.
 */
#include "engine/canvas/button.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/scene/reference.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.94f;
constexpr Color kPressedTint{0.86f, 0.86f, 0.9f};
constexpr Color kDimmedTint{0.66f, 0.66f, 0.72f};

}  // namespace

void Button::DeclareFields(Fields& f) {
  f("interactable", interactable)("target", target)("action", action);
}

void Button::Modify(CanvasState& state) const {
  if (!interactable) state.tint = state.tint * kDimmedTint;
  if (pressed_) state.tint = state.tint * kPressedTint;
}

void Button::OnPointerDown(const PointerEvent&) {
  pressBeganAt_ = Service<Clock>().unscaledTime();
  SetPressed(interactable);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable && running()) onClick.Emit();
}

void Button::OnCreate() {
  if (action.empty()) return;
  ActionSource* source = target ? target->Get<ActionSource>() : nullptr;
  auto run = source ? source->actions().ValueOr(action) : nullptr;
  if (!run) Fail(fmt::format("the target of \"{}\" has no action \"{}\"", object().name, action));
  onClick.Connect(*target, std::move(run));
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  // Taken before shrinking, and the return above keeps a repeated press from taking the shrunken
  // scale: 1 goes to 0.94 and back to 1.
  if (pressed) restingScale_ = object().localScale();
  object().SetLocalScale(restingScale_ * (pressed ? kPressedScale : 1));
}

}  // namespace engine
