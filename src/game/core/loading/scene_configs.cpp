/*
 * Carries what a scene lists over to the game: actors to build and assets to preload. RequestActor
 * turns a binder into an ActorInit entity once the actor's info and configuration are both known,
 * and OnCreate appends each preload list to one shared queue.
 */
#include "game/core/loading/scene_configs.h"

#include <fmt/core.h>

#include "engine/base/codecs.h"
#include "game/core/lookups.h"

namespace tarsk {

void ActorConfigBinder::DeclareFields(Fields& f) {
  f("id", id)("actorInfo", actorInfo)("isActive", isActive)("initialized", initialized);
}

bool ActorConfigBinder::RequestActor() {
  const auto info = Config().actorInfos.ValueOr(id);
  const auto config = Config().actorConfigs.ValueOr(id);
  // The refusal comes before TakeStartPosition, so it uses up no spawn point, and an actor that is
  // not known yet can be asked for again later.
  if (initialized || !info || !config) return false;
  World().game().CreateEntity().AddActorInit(info, config, TakeStartPosition(), true);
  initialized = true;
  return true;
}

Vec3 ActorConfigBinder::TakeStartPosition() const {
  GameContext& game = World().game();
  if (!game.hasActorRebornPosCollector() || game.actorRebornPosCollector().rebornList.empty()) {
    return object().position();
  }
  ActorRebornPosCollector& points = game.actorRebornPosCollector();
  const Vec3 point = points.rebornList.front();
  points.rebornList.erase(points.rebornList.begin());
  game.ReplaceActorRebornPosCollector(points.posList, points.rebornList);
  // With a height of 0.8, a point at 2.3 puts the body at 1.5.
  return point - kUp * kSpawnPointHeight;
}

void AssetsPreloadConfig::DeclareFields(Fields& f) { f("preloadConfigs", preloadConfigs); }

void AssetsPreloadConfig::CheckFields(const DataNode& node) {
  constexpr int kLargestPool = 1000;
  for (const PreloadConf& entry : preloadConfigs) {
    // A capacity of 1000 still passes; 1001 fails.
    if (entry.poolCapacity <= kLargestPool) continue;
    node.Fail(fmt::format("the \"poolCapacity\" of {} is over {}", entry.address, kLargestPool));
  }
}

void AssetsPreloadConfig::OnCreate() {
  AssetsContext& assets = World().assets();
  if (!assets.hasPreloadAssets()) assets.SetPreloadAssets({});
  std::vector<PreloadConf>& queue = assets.preloadAssets().PreloadConfs;
  queue.insert(queue.end(), preloadConfigs.begin(), preloadConfigs.end());
}

}  // namespace tarsk
