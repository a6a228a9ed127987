#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Files each configuration asset that arrives into GameConfigComponent.
class GameConfigInitSystem : public WorldReactiveSystem<AssetsEntity> {
 public:
  explicit GameConfigInitSystem(Contexts& contexts);
  void Initialize() override;

 private:
  bool Filter(const AssetsEntity& reply) const override;
  void Execute(EntitySpan<AssetsEntity> replies) override;
};

}  // namespace tarsk
