#pragma once

#include "game/world/listener_holder.h"
#include "game/world/world_system.h"

namespace tarsk {

// Counts the seconds of a match and announces the number of the one now running, at most one a
// frame. It holds while the match is in any state but GameBegin.
class TimeCaculateExcuteSystem : public WorldSystem, public IAnyGameEndListener {
 public:
  using WorldSystem::WorldSystem;

  // Whether counting is on.
  static bool& CountFlag();

  void Execute() override;
  void OnAnyGameEnd(GenericEntity&, int) override { Resset(); }
  void Resset();

 private:
  ListenerHolder holder_;
  float _timeCount = 0;
  int _timeStep = 0;
};

// Switches the clock on for a time above 0, and off for 0.
class TimeCaculateSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit TimeCaculateSystem(Contexts& contexts)
      : WorldReactiveSystem(contexts, {GameMatcher::TimeCaculate().Added()}) {}

 private:
  void Execute(EntitySpan<GameEntity> requests) override;
};

}  // namespace tarsk
