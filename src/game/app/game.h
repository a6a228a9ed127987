#pragma once

#include "engine/runtime/engine.h"
#include "game/platform/outside_services.h"

namespace tarsk {

// The whole game on its main scene. A host makes one, and calls its engine's Frame.
class Game {
 public:
  // For the content that lies beside the running program. The host adds its writable folder, its
  // wall clock and a seed.
  static EngineSettings DefaultSettings();

  // Raises a ContentError when the scene or anything it names is at fault, when the scene has
  // nothing that would start the game, and when the main font cannot be read.
  Game(EngineSettings settings, OutsideServices outside);

  Engine& engine() { return engine_; }

 private:
  Engine engine_;
};

}  // namespace tarsk
