#pragma once

#include "engine/base/random.h"
#include "support/game/playtest.h"

namespace tarsk::soak {

// Does at random whatever hands can do to the game, with no regard for what is on the screen.
class Monkey {
 public:
  Monkey(Playtest& game, uint64_t seed) : game_(game), random_(seed) {}

  // Reports some input for the next frame, which the caller runs.
  void Act(bool isMatchOn);
  void LetGo();

 private:
  Vec2 AnyPoint();
  void TapAButton();
  void MoveAFinger();
  void HitAKey();
  void Type();
  void Resize();

  Playtest& game_;
  Random random_;
  bool isDown_[2] = {};
};

}  // namespace tarsk::soak
