#pragma once

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/input/pointer_event.h"

namespace engine {

class Raycaster;

struct RaycastResult {
  Handle<Graphic> graphic;
  Handle<Raycaster> raycaster;
  Vec2 screenPosition{};
  // Along the pointer's ray.
  float distance = 0;
  // The graphic's place in its canvas's drawing order.
  int depth = 0;
  int sortingOrder = 0;
};

// Lets pointers reach the graphics of the canvas on its object, nested canvases included.
class Raycaster : public Behaviour {
 public:
  // Appends the raycast targets under the pointer, from back to front.
  virtual void Raycast(const PointerEvent& pointer, std::vector<RaycastResult>& results);
  virtual Canvas* canvas() { return object().Get<Canvas>(); }
  virtual Camera* eventCamera();

 protected:
  void OnCreate() override;
};

}  // namespace engine
