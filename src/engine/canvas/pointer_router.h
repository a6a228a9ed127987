#pragma once

#include <deque>
#include <vector>

#include "engine/base/walk_list.h"
#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/raycaster.h"
#include "engine/input/input.h"

namespace engine {

// Hands pointers to the handlers under them. A frame's delivery stops after a press has begun,
// begun to drag or ended, and the rest waits: a handler that keeps only its last event misses none.
class PointerRouter {
 public:
  void Add(Raycaster& raycaster) { raycasters_.Add(&raycaster); }
  void Deliver();

  // The front-most raycast target at a screen point; null when there is none.
  Graphic* GraphicAt(Vec2 position);
  // The running behaviour that a press there would reach, which is a PointerHandler, or null.
  Behaviour* HandlerAt(Vec2 position);
  // Whether a press began in this frame anywhere but on that handler.
  bool PressBeganOutside(const Behaviour& handler) const;

 private:
  struct Press {
    PointerHandler& handler() const { return dynamic_cast<PointerHandler&>(*owner); }

    Handle<Behaviour> owner;
    PointerEvent pointer;
    Vec2 start{};
    bool dragging = false;
  };

  // These say whether the frame's delivery must stop.
  bool CancelHiddenPress();
  bool Route(const PointerChange& change);
  bool Move(Press& press);

  void Begin(const PointerEvent& pointer);
  void End(const Press& press);

  WalkList<Raycaster> raycasters_;
  std::deque<PointerChange> waiting_;
  std::vector<Press> presses_;
  std::vector<RaycastResult> hits_;
  std::optional<Handle<Behaviour>> pressedThisFrame_;
};

}  // namespace engine
