#pragma once

#include "engine/scene/behaviour.h"
#include "game/world/fwd.h"

namespace tarsk {

// Makes its object swell into view, and then bob and sway where it was placed. It is only for show.
class Hover : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  float rise = 0;
  // In degrees to either side.
  float sway = 0;
  float period = 1;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void Pose();

  Vec3 restPosition_{};
  Quat restRotation_;
  Vec3 restScale_{};
  float age_ = 0;
};

}  // namespace tarsk
