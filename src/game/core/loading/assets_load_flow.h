#pragma once

#include "game/core/loading/scene_configs.h"
#include "game/world/world_system.h"

namespace tarsk {

// The start-up flow: when the configuration has settled it loads what the scene's actors need,
// and when that has settled it asks for the active ones to be built.
class AssetsLoadFlow : public WorldReactiveSystem<AssetsEntity> {
 public:
  explicit AssetsLoadFlow(Contexts& contexts);

 private:
  bool Filter(const AssetsEntity& signal) const override { return signal.hasAssetsLoadGroupDone(); }
  void Execute(EntitySpan<AssetsEntity> signals) override;

  void LoadBattleAssets();
  void LoadAssetFromActorInfo(const std::string& file);
  void RequestActors();

  std::vector<Handle<ActorConfigBinder>> binders;
};

}  // namespace tarsk
