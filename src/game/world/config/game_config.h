#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/input/key.h"
#include "game/world/fwd.h"

namespace tarsk {

// Base of the configuration assets that are a single record.
struct GameConfig : Asset {
  std::string address;

  void DeclareFields(Fields& f) override;
};

// Keys and touch tuning.
struct GameControllerConfig : GameConfig {
  Key dash = Key::Space;
  Key moveControlUp = Key::W;
  Key moveControlDown = Key::S;
  Key moveControlLeft = Key::A;
  Key moveControlRight = Key::D;
  int meleeAttackMouse = 0;
  int shootAttackMouse = 1;
  float keyLongPressTimerInterval = 0.15f;
  float movementKeyLerp = 5;
  float dragMoveLimit = 15;  // In pixels: a shorter drag does not steer.

  void DeclareFields(Fields& f) override;
};

// The names of the animator states that movement plays.
struct AnimationConfig : GameConfig {
  std::string StandIdle = "StandIdle";
  std::string RunForward_Start = "RunForward_Start";
  std::string RunForward = "RunForward";
  std::string RunForward_Stop = "RunForward_Stop";
  std::string Sprint = "Sprint";
  std::string Sprint_Stop = "Sprint_Stop";

  void DeclareFields(Fields& f) override;
};

}  // namespace tarsk
