/*
 * Gives groups and graphics their fields and shared setup. Nested groups combine: alphas multiply,
 * and once one refuses pointers, no group below can accept them again.
 */
#include "engine/canvas/graphic.h"

#include "engine/base/codecs.h"

namespace engine {

void CanvasGroup::DeclareFields(Fields& f) { f("alpha", alpha)("blocksRaycasts", blocksRaycasts); }

void CanvasGroup::Modify(CanvasState& state) const {
  state.tint.a *= Clamp01(alpha);
  state.takesPointers = state.takesPointers && blocksRaycasts;
}

void Graphic::DeclareFields(Fields& f) {
  f("color", color)("padding", padding)("raycastTarget", raycastTarget);
}

void Graphic::OnCreate() { rect_ = &Rect::On(object()); }

}  // namespace engine
