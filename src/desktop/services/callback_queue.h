#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/world/fwd.h"

namespace tarsk {

// Delivers the local services' callbacks as a real service would: in order, in a later frame, and
// also while game time stands still.
class CallbackQueue : public Behaviour {
 public:
  static void Post(std::function<void()> callback);
};

}  // namespace tarsk
