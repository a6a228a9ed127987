#pragma once

#include "engine/canvas/painter.h"
#include "engine/canvas/rect.h"

namespace engine {

// What an object of a canvas hands down to its own graphics and to all below it.
struct CanvasState {
  Color tint;
  bool takesPointers = true;
};

// A behaviour that changes how the graphics on and below its object look and answer.
class CanvasModifier : public Behaviour {
 public:
  virtual void Modify(CanvasState& state) const = 0;
};

class CanvasGroup : public CanvasModifier {
 public:
  void DeclareFields(Fields& f) override;
  void Modify(CanvasState& state) const override;

  float alpha = 1;
  bool blocksRaycasts = true;
};

// Something that a canvas draws in its object's Rect, over the graphics before it on that object
// and in the hierarchy. An object without a Rect is given one that fills its parent.
class Graphic : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  Rect& rect() const { return *rect_; }
  // Where it draws: its rectangle less the padding.
  Box area() const { return rect_->box().Inset(padding); }
  virtual void Paint(const Painter& painter) = 0;

  Color color;
  // Left, top, right, bottom.
  Vec4 padding{};
  // Whether pointers stop at its rectangle, even when it is wholly transparent.
  bool raycastTarget = false;

 protected:
  // A subclass that overrides this calls it too.
  void OnCreate() override;

 private:
  Handle<Rect> rect_;
};

}  // namespace engine
