/*
 * Turns load requests into entities of the assets context and keeps the configuration addresses
 * that are still awaited. AddPreLoad enters each address before it requests the load, and
 * OnPreloadOne strikes it off again.
 */
#include "game/core/loading/assets_util.h"

#include "game/core/events/event_util.h"
#include "game/core/lookups.h"

namespace tarsk {
namespace {

struct PendingPreloads {
  OrderedMap<std::string, int> preLoadMap;
};

}  // namespace

void AssetsUtil::LoadAsset(std::string_view address, AssetType assetType, AssetsGroup group,
                           bool needToPool, int poolCount) {
  World().assets().CreateEntity().AddAssetLoadTrigger(std::string(address), assetType, group,
                                                      needToPool, poolCount);
}

void AssetsUtil::AddPreLoad(std::span<const std::string_view> addresses) {
  for (std::string_view address : addresses) {
    const std::string key(address);
    if (!LazyService<PendingPreloads>().preLoadMap.TryAdd(key, 1)) {
      Fail(key + " is preloaded twice");
    }
    LoadAsset(address, AssetType::Asset, AssetsGroup::OutOfBattleAssets);
  }
}

void AssetsUtil::OnPreloadOne(std::string_view address) {
  auto& pending = LazyService<PendingPreloads>().preLoadMap;
  // Only an address that was still pending can fire the event, so a reply for another asset, or a
  // repeated one, does not announce completion again once the map is empty.
  if (pending.erase(address) && pending.empty()) EventUtil::DispatchEvent(EmEvent::CONFIG_COMPLETE);
}

bool AssetsUtil::IsPreloadPending(std::string_view address) {
  return LazyService<PendingPreloads>().preLoadMap.contains(address);
}

}  // namespace tarsk
