#pragma once

#include "engine/scene/behaviour.h"
#include "game/world/fwd.h"

namespace tarsk {

// Makes its object swell into view, and then bob and sway at its parent. It is only for show.
class Hover : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  float rise = 0;
  // In degrees to either side.
  float sway = 0;
  float period = 1;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void Pose();

  float age_ = 0;
};

}  // namespace tarsk
