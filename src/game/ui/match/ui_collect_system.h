#pragma once

#include "engine/base/random.h"
#include "game/world/world_system.h"

namespace tarsk {

// Bursts coins out of a point and flies them to another; the first to land sends GOLDARRIVE.
class UICollectSystem : public WorldReactiveSystem<UIEntity> {
 public:
  explicit UICollectSystem(Contexts& contexts);

 private:
  bool Filter(const UIEntity& request) const override { return request.hasUICollect(); }
  void Execute(EntitySpan<UIEntity> requests) override;
  void LaunchCoin(const UICollectComponent& request, int index);

  Random scatter_{1};
};

}  // namespace tarsk
