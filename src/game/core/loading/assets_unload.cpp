/*
 * Gives up cached assets, either one address or a whole group at a time. An added request reaches
 * Execute, which releases the handles and clears both the records by address and the member lists
 * by group. When a group has been emptied, unreferenced content is freed and a GroupUnloadDone
 * entity is made.
 */
#include "game/core/loading/assets_unload.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/content_library.h"

namespace tarsk {

AssetsUnload::AssetsUnload(Contexts& contexts)
    : WorldReactiveSystem(contexts, {AssetsMatcher::AssetUnload().Added(),
                                     AssetsMatcher::AssetGroupUnload().Added()}) {}

void AssetsUnload::Execute(EntitySpan<AssetsEntity> requests) {
  for (AssetsEntity& request : requests) {
    if (request.hasAssetUnload()) Unload(request.assetUnload().address);
    if (request.hasAssetGroupUnload()) Unload(request.assetGroupUnload().assetsGroup);
  }
}

void AssetsUnload::Unload(const std::string& address) {
  AddressCache& cache = assets().addressCache();
  const AssetCache* record = cache.caches.Find(address);
  std::vector<AssetCache>* members = record ? cache.groupAssets.Find(record->group) : nullptr;
  if (!members) return;

  // Copied now, because the record is erased before AnnounceEmptied needs the group.
  const AssetsGroup group = record->group;
  Service<AssetLoader>().Release(*record->handle);
  std::erase_if(*members, [&](const AssetCache& each) { return each.address == address; });
  cache.caches.erase(address);
  if (members->empty()) AnnounceEmptied(group);
}

void AssetsUnload::Unload(AssetsGroup group) {
  AddressCache& cache = assets().addressCache();
  for (const AssetCache& record : cache.groupAssets.ValueOr(group)) {
    cache.caches.erase(record.address);
    Service<AssetLoader>().Release(*record.handle);
  }
  cache.groupAssets.erase(group);
  // Announced even when the group held nothing, whereas an unknown address is passed over in
  // silence.
  AnnounceEmptied(group);
}

void AssetsUnload::AnnounceEmptied(AssetsGroup group) {
  Service<ContentLibrary>().FreeUnreferenced();
  assets().CreateEntity().AddGroupUnloadDone(group);
}

}  // namespace tarsk
