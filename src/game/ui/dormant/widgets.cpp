/*
 * Extends the engine's button, raycaster and image for the game's canvas. GButton adds signals for
 * press and release, which GFButtonEvent passes on, like the click, with the button and an index.
 * ButtonTool works on its button from outside, through the click signal and the interactable flag.
 */
#include "game/ui/dormant/widgets.h"

#include "engine/base/clock.h"
#include "engine/scene/reference.h"

namespace tarsk {
namespace {

constexpr float kDeafSeconds = 2;

}  // namespace

void GButton::DeclareFields(Fields& f) {
  Button::DeclareFields(f);
  f("fmodeEvent", fmodeEvent)("btnType", btnType);
}

void GButton::OnPointerDown(const PointerEvent& pointer) {
  Button::OnPointerDown(pointer);
  onButtonDown.Emit();
  // A copy, since it may remove itself.
  if (const auto callback = functionCallBack) callback(object());
}

void GButton::OnPointerUp(const PointerEvent& pointer) {
  Button::OnPointerUp(pointer);
  onButtonUp.Emit();
}

void GFButtonEvent::DeclareFields(Fields& f) { f("button", button)("index", index); }

void GFButtonEvent::OnCreate() {
  if (!button) button = &object().Require<GButton>();
  const auto forward = [this](Signal<>& from, GFButtonClickEvent& to) {
    from.Connect(*this, [this, &to] {
      // The connections are made once, at creation, so each event has to check whether this
      // component is running and the button still there.
      if (running() && button) to.Emit(*button, index);
    });
  };
  forward(button->onClick, buttonClickAction);
  forward(button->onButtonDown, buttonDownAction);
  forward(button->onButtonUp, buttonUpAction);
}

void ButtonTool::OnCreate() {
  object().Require<Button>().onClick.Connect(*this, [this] {
    isClick = true;
    object().Require<Button>().interactable = false;
  });
}

// Time is counted only while isClick is set. Both are reset together, so the next click starts a
// full wait from 0.
void ButtonTool::OnFrame() {
  if (!isClick) return;
  gapTime += DeltaTime();
  if (gapTime <= kDeafSeconds) return;
  gapTime = 0;
  isClick = false;
  object().Require<Button>().interactable = true;
}

void GFGraphicRaycaster::DeclareFields(Fields& f) { f("TargetCamera", TargetCamera); }

void GFGraphicRaycaster::Raycast(const PointerEvent& pointer, std::vector<RaycastResult>& results) {
  // The hits are gathered in a list of its own, so that one can be picked without touching what
  // results holds already.
  m_RaycastResults.clear();
  Raycaster::Raycast(pointer, m_RaycastResults);
  if (!m_RaycastResults.empty()) results.push_back(m_RaycastResults.back());
}

Camera* GFGraphicRaycaster::eventCamera() {
  // Looked up when the handle is empty and then kept, so a camera set in the fields takes
  // precedence over the base's.
  if (!TargetCamera) TargetCamera = Raycaster::eventCamera();
  return TargetCamera.get();
}

void GFImage::DeclareFields(Fields& f) {
  Image::DeclareFields(f);
  f("spriteAtlas", spriteAtlas);
}

}  // namespace tarsk
