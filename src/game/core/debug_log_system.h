#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Prints what was logged between passes. Of what is logged during a pass it prints the warnings
// and errors, just before the log's cleanup destroys them; plain messages go unprinted.
class DebugLogSystem : public WorldReactiveSystem<LogEntity> {
 public:
  explicit DebugLogSystem(Contexts& contexts);

  void Cleanup() override;

 private:
  void Execute(EntitySpan<LogEntity> entries) override;

  // What Execute has printed in this pass.
  std::vector<Handle<LogEntity>> printed_;
};

}  // namespace tarsk
