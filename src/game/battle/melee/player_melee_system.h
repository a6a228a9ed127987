#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Opens any fighter's chain of strikes, and keeps a SkillControl on it for as long as that lasts.
// The later stages are played by the clips.
class PlayerMeleeSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit PlayerMeleeSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& actor) const override { return actor.hasActor(); }
  void Execute(EntitySpan<GameEntity> actors) override;
};

}  // namespace tarsk
