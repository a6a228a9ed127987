#pragma once

#include <span>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/world/fwd.h"

namespace tarsk {

// The value at `fraction` of a curve whose keys are evenly spaced; 0 for one without keys.
float SampleCurve(std::span<const float> keys, float fraction);

// Scales its object along the curve that `state` chooses, once, from when the state is set.
class ScaleAnimator : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  // States count from 1; one without a curve leaves the object as it is.
  void SetState(int state);
  int state() const { return state_; }

  std::vector<std::vector<float>> curves;
  float seconds = 0.3f;

 private:
  int state_ = 0;
};

}  // namespace tarsk
