#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

// For a behaviour that takes the presses on the raycast targets on and below its object, one
// pointer at a time. A press ends either with up (then click, if it is still over the handler, and
// end-drag, if it was dragged) or with cancel, which also reaches a handler that has been hidden.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnCancel(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace engine
