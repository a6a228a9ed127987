#pragma once

#include "engine/scene/behaviour.h"
#include "game/world/fwd.h"

namespace tarsk {

// Shows the smoothed frame time in the top left corner. Its object fills a screen canvas.
class FPSDisplay : public Behaviour {
 private:
  void OnStart() override;
  void OnFrame() override;

  float deltaTime = 0;
  Handle<Text> label_;
};

}  // namespace tarsk
