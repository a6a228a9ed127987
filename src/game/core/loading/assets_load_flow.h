#pragma once

#include <set>
#include <string>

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
  void LoadAssetFromActorInfo(const ActorConfigBinder& binder);
  // Null when the file cannot be used. The reason is logged once a file; for the player's file it
  // stops the start.
  std::shared_ptr<ActorInfo> ReadDescription(const std::string& path, bool isPlayer);
  void RequestActors();

  std::vector<Handle<ActorConfigBinder>> binders;
  std::set<std::string> unreadable_;
};

}  // namespace tarsk
