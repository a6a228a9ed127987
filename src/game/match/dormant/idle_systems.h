#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Would hurt the actors that stand outside the circle, at intervals.
class CircleDamageSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void Execute() override;
  // Asks for the circle's tutorial step, the first time that it is given the player.
  void TryToGuide(const GameEntity& actor);

 private:
  bool hasGuided_ = false;
};

// Keeps the shrinking step, once that is flagged as under way.
class CircleNarrowSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void Execute() override;

  std::optional<CircleNarrowComponent> step;
};

// Would announce the actors with the most kills: four at most, and never the one with the fewest.
class KillCaculateSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit KillCaculateSystem(Contexts& contexts)
      : WorldReactiveSystem(contexts, {GameMatcher::GameRoundRecord().Added()}) {}

 private:
  void Execute(EntitySpan<GameEntity> records) override;
};

}  // namespace tarsk
