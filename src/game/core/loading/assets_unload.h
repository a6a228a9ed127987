#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Releases one address or a whole group, and says when a group has been emptied.
class AssetsUnload : public WorldReactiveSystem<AssetsEntity> {
 public:
  explicit AssetsUnload(Contexts& contexts);

 private:
  void Execute(EntitySpan<AssetsEntity> requests) override;

  void Unload(const std::string& address);
  void Unload(AssetsGroup group);
  void AnnounceEmptied(AssetsGroup group);
};

}  // namespace tarsk
