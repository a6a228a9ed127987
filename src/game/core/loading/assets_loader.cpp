#include "game/core/loading/assets_loader.h"

#include <algorithm>

#include "engine/assets/asset_loader.h"
#include "engine/assets/content_library.h"
#include "engine/scene/scene.h"
#include "game/core/debug_helper.h"
#include "game/core/loading/assets_util.h"
#include "game/core/lookups.h"
#include "game/core/timer_systems.h"

namespace tarsk {

AssetsLoader::AssetsLoader(Contexts& contexts)
    : WorldReactiveSystem(contexts, {AssetsMatcher::AssetLoadTrigger().Added()}),
      inBattleRoot_(&Service<Scene>().Create("InBattleAssets")),
      outOfBattleRoot_(&Service<Scene>().Create("OutBattleAssets")),
      dynamicRoot_(&Service<Scene>().Create("DynamicAssets")) {}

void AssetsLoader::Initialize() { assets().ReplaceAddressCache({}, {}); }

void AssetsLoader::Execute(EntitySpan<AssetsEntity> requests) {
  for (AssetsEntity& request : requests) Serve(request);
}

void AssetsLoader::Serve(AssetsEntity& request) {
  const AssetLoadTrigger& trigger = request.assetLoadTrigger();
  if (const AssetCache* cached = assets().addressCache().caches.Find(trigger.address)) {
    const Operation handle = cached->handle;
    if (!handle->isDone) return Await(request, handle);
    request.AddAssetLoadDone(trigger.address, handle->instance, handle->asset);
  } else if (trigger.assetType == AssetType::Asset) {
    Begin(request, Service<AssetLoader>().Load(trigger.address));
  } else if (trigger.assetType == AssetType::Prefab) {
    Begin(request, Service<AssetLoader>().Instantiate(trigger.address));
  }
}

// However many requests wait for the operation, and however many templates share the broken
// file, a failure is reported once. That of a configuration asset is reported by the stop of the
// start.
void AssetsLoader::Begin(AssetsEntity& request, const Operation& handle) {
  const std::string& address = request.assetLoadTrigger().address;
  handle->completed.Connect(*this, [this, address, operation = std::weak_ptr(handle)] {
    const Operation failed = operation.lock();
    if (!failed || failed->succeeded() || AssetsUtil::IsPreloadPending(address)) return;
    if (reportedFailures_.insert(BrokenFileIn(failed->error)).second) {
      DebugHelper::Log("Load Asset Error", std::make_exception_ptr(Error(failed->error)));
    }
  });
  Await(request, handle);
}

// A failure names the file that was asked for first and the file at fault last, as each file that
// refers to another puts its own name and place before the other's failure.
std::string AssetsLoader::BrokenFileIn(const std::string& failure) {
  std::string broken = failure;
  size_t last = 0;
  for (const std::string& file : Service<ContentLibrary>().filesRead()) {
    const size_t place = failure.rfind(file + ":");
    if (place != std::string::npos && (broken == failure || place > last)) {
      broken = file;
      last = place;
    }
  }
  return broken;
}

void AssetsLoader::Await(AssetsEntity& request, const Operation& handle) {
  // The operation keeps its subscribers, so they must not keep it.
  handle->completed.Connect(
      *this, [this, request = Handle<AssetsEntity>(&request), operation = std::weak_ptr(handle)] {
        if (request) OnLoaded(*request, operation.lock());
      });
  ReplaceCache(request.assetLoadTrigger(), handle);
}

// Without one of its configuration assets the start would wait for ever, so it stops instead.
// Any other failure counts as an arrival, so that its group still settles.
void AssetsLoader::OnLoaded(AssetsEntity& request, const Operation& handle) {
  const AssetLoadTrigger& trigger = request.assetLoadTrigger();
  if (!handle->succeeded()) {
    if (AssetsUtil::IsPreloadPending(trigger.address)) FailFatally(handle->error);
    return SettleIfAllDone(trigger.assetsGroup);
  }

  if (SceneObject* object = handle->instance.get()) {
    object->SetActive(false);
    if (SceneObject* root = RootOf(trigger.assetsGroup)) object->SetParent(root);
    object->name = LastSegment(trigger.address);
    if (trigger.needPool) {
      contexts().pool().CreateEntity().AddPool(trigger.address, std::max(trigger.poolCount, 0),
                                               object);
    }
  }
  request.AddAssetLoadDone(trigger.address, handle->instance, handle->asset);
  ReplaceCache(trigger, handle);
}

SceneObject* AssetsLoader::RootOf(AssetsGroup group) const {
  switch (group) {
    case AssetsGroup::UIAssets: return nullptr;
    case AssetsGroup::OutOfBattleAssets: return outOfBattleRoot_.get();
    case AssetsGroup::InBattleAssets: return inBattleRoot_.get();
    case AssetsGroup::DynamicAssets: return dynamicRoot_.get();
  }
  Fail(EnumName(group) + " is not a load group");
}

void AssetsLoader::ReplaceCache(const AssetLoadTrigger& trigger, const Operation& handle) {
  const AssetsGroup group = trigger.assetsGroup;
  const AssetCache record{trigger.address, group, handle, handle->instance, handle->asset};
  AddressCache& cache = assets().addressCache();
  cache.caches[record.address] = record;
  if (cache.groupAssets.TryAdd(group, {record})) return;

  std::vector<AssetCache>& members = cache.groupAssets[group];
  const bool wereAllDone = IsAllDone(group);
  const auto known = std::ranges::find(members, record.address, &AssetCache::address);
  if (known == members.end()) {
    members.push_back(record);
  } else {
    *known = record;
  }
  if (wereAllDone) RestartTimerOf(group);
}

bool AssetsLoader::IsAllDone(AssetsGroup group) {
  const std::vector<AssetCache>* members = assets().addressCache().groupAssets.Find(group);
  return !members ||
         std::ranges::all_of(*members, [](const AssetCache& each) { return each.handle->isDone; });
}

void AssetsLoader::SettleIfAllDone(AssetsGroup group) {
  if (IsAllDone(group)) RestartTimerOf(group);
}

void AssetsLoader::RestartTimerOf(AssetsGroup group) {
  for (SettleTimer* timer : {&outTimer, &inTimer}) {
    if (timer->group == group) RestartTimer(*timer);
  }
}

void AssetsLoader::RestartTimer(SettleTimer& timer) {
  if (GenericEntity* running = ContextsExtensions::GetEntityWithTimer(generic(), timer.id)) {
    running->timer().duration = 0;
    return;
  }
  timer.id = TimerSys::GetTimerId();
  generic().CreateEntity().AddTimer(timer.id, timer.interval, 0,
                                    [this, &timer](unsigned) { Settle(timer); });
}

// An interval can be shorter than a frame, and so run out between the arrival of a list of
// addresses and the loads that it leads to. The group then waits for those too.
void AssetsLoader::Settle(SettleTimer& timer) {
  const unsigned firedId = std::exchange(timer.id, 0);
  if (HasLoadsToCome(timer.group)) return RestartTimer(timer);

  assets().CreateEntity().AddAssetsLoadGroupDone(timer.group);
  DebugHelper::Log("group:AssetsGroup." + EnumName(timer.group) + "  load done");
  generic().CreateEntity().AddTimerStop(firedId);
}

bool AssetsLoader::HasLoadsToCome(AssetsGroup group) const {
  for (AssetsEntity& request : assets().GetEntities(AssetsMatcher::AssetLoadTrigger())) {
    const AssetLoadTrigger& trigger = request.assetLoadTrigger();
    if (request.hasAssetLoadDone() || trigger.assetsGroup != group) continue;
    const AssetCache* cached = assets().addressCache().caches.Find(trigger.address);
    if (cached ? !cached->handle->isDone : trigger.assetType != AssetType::RawAssets) return true;
  }
  return false;
}

}  // namespace tarsk
