#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Gives each new ActorIndicator its arrow. A rival's is larger, and shows its first child.
class ActorIndicatorReactSystem : public WorldReactiveSystem<UIEntity> {
 public:
  explicit ActorIndicatorReactSystem(Contexts& contexts);

 private:
  bool Filter(const UIEntity& entity) const override { return entity.hasActorIndicator(); }
  void Execute(EntitySpan<UIEntity> entities) override;
};

// Keeps an arrow at the screen's edge for each living opponent that is out of sight.
class ActorIndicatorExeSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;

 private:
  void PointAt(const GameEntity& owner, const Vec2& screenPoint,
               const ActorIndicatorComponent& indicator);
};

}  // namespace tarsk
