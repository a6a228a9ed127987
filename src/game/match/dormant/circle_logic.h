#pragma once

#include "engine/base/random.h"
#include "game/match/circle/circle_node_logic.h"

namespace tarsk {

// A circle that needs no graph: it shrinks by itself in five steps, each towards a random centre.
class CircleLogic : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  void ResetCircle();

  Handle<SceneObject> outerCircle;
  Handle<SceneObject> innerCircle;
  // The length of the warning, and of the shrinking too.
  float warnTime = 5;

 private:
  void OnStart() override;
  void OnFrame() override;
  void StartStep();

  EmCircleState nowState = EmCircleState::None;
  Random random_{0};
  int curLevelIndex = -1;
  float outerR = 0;
  float inerR = 0;
  Vec3 outerPostion{};
  Vec3 inerPostion{};
  float nowTime = 0;
};

}  // namespace tarsk
