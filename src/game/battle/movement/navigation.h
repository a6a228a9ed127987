#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Carries out an actor's NavemeshController: finds the path to walk, or stops it.
class NavemeshControlSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit NavemeshControlSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& actor) const override { return actor.hasActor(); }
  void Execute(EntitySpan<GameEntity> actors) override;
  void SetOut(GameEntity& actor, Vec3 target);
  static void Halt(GameEntity& actor, MovingStatus status);
  static void PlayRunningEffect(const GameEntity& actor, bool shown);

  std::vector<Vec3> corners_;
};

// Walks each actor that has a path from corner to corner.
class ActorPathFindSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  // Clockwise from the world's forward, as seen from above, from 0 to 360.
  static float GetAngleByVector(const Vec3& direction);

  void Execute() override;
};

}  // namespace tarsk
