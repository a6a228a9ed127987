#include "game/core/loading/scene_configs.h"

#include "engine/base/codecs.h"
#include "game/core/lookups.h"

namespace tarsk {

void ActorConfigBinder::DeclareFields(Fields& f) {
  f("id", id)("actorInfo", actorInfo)("isActive", isActive)("initialized", initialized);
}

void AssetsPreloadConfig::DeclareFields(Fields& f) { f("preloadConfigs", preloadConfigs); }

void AssetsPreloadConfig::OnCreate() {
  AssetsContext& assets = World().assets();
  if (!assets.hasPreloadAssets()) assets.SetPreloadAssets({});
  std::vector<PreloadConf>& queue = assets.preloadAssets().PreloadConfs;
  queue.insert(queue.end(), preloadConfigs.begin(), preloadConfigs.end());
}

}  // namespace tarsk
