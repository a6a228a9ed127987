#pragma once

#include "engine/scene/behaviour.h"
#include "game/world/fwd.h"

namespace tarsk {

// Makes its object spring to full size whenever it is shown, even while the game is paused.
class PopIn : public Behaviour {
 private:
  void OnEnable() override;
};

}  // namespace tarsk
