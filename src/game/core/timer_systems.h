#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Counts scaled time on every Timer. One fires, and ends, in the first pass that finds its
// interval already counted.
class TimerSys : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  // From 1 and never reused, so that 0 can stand for no timer.
  static unsigned GetTimerId();

  void Execute() override;
};

// Cancels the timers that TimerStop requests name.
class TimerReactSys : public WorldReactiveSystem<GenericEntity> {
 public:
  explicit TimerReactSys(Contexts& contexts);

 private:
  bool Filter(const GenericEntity& request) const override { return request.hasTimerStop(); }
  void Execute(EntitySpan<GenericEntity> requests) override;
};

}  // namespace tarsk
