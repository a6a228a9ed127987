/*
 * Runs a posted callback once, by way of a routine on a shared scene object that is made when
 * there is none.
 */
#include "desktop/services/callback_queue.h"

#include "engine/base/clock.h"
#include "engine/scene/scene.h"

namespace tarsk {

void CallbackQueue::Post(std::function<void()> callback) {
  Handle<CallbackQueue>& queue = Current<CallbackQueue>();
  if (!queue) queue = &Service<Scene>().Create("LocalServices").Add<CallbackQueue>();

  queue->StartRoutine([callback = std::move(callback), posted = Service<Clock>().frame()] {
    // Returning true keeps the routine waiting while the frame is still the one it was posted in;
    // false ends it.
    if (Service<Clock>().frame() == posted) return true;
    callback();
    return false;
  });
}

}  // namespace tarsk
