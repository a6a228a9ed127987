/*
 * Holds the state of one floating text that its controller reads and advances.
 */
#include "game/views/floating_text/shoot_text_component.h"

#include "engine/base/clock.h"

namespace tarsk {

void ShootTextComponent::SetInfo(const ShootTextInfo& request) {
  info_ = request;
  // Turns the wait into a moment on the clock: a delay of 0.3 set at time 10 ends at 10.3.
  delayMoveTime = Service<Clock>().time() + request.delayMoveTime;
}

void ShootTextComponent::ChangeAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

void ShootTextComponent::OnCreate() {
  animator = object().Get<ScaleAnimator>();
  canvasGroup = object().Get<CanvasGroup>();
  rectTransform = &Rect::On(object());
}

// The glyphs must be children and SetInfo must have run by now, since both are read only once
// here.
void ShootTextComponent::OnStart() {
  for (int i = 0; i < object().childCount(); ++i) {
    Rect& glyph = Rect::On(*object().child(i));
    childTransformGroup.emplace_back(&glyph);
    sizeDeltaGroup.push_back(glyph.size());
  }
  if (animator) animator->SetState(info_.animationType == TextAnimationType::Normal ? 1 : 2);
}

}  // namespace tarsk
