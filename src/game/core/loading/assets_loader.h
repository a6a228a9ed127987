#pragma once

#include <set>
#include <string>

#include "game/world/world_system.h"

namespace tarsk {

// Answers load requests, from the cache where it can, and announces that a group has settled once
// all of its loads are in and none has completed for a short while.
class AssetsLoader : public WorldReactiveSystem<AssetsEntity> {
 public:
  explicit AssetsLoader(Contexts& contexts);
  void Initialize() override;

 private:
  using Operation = std::shared_ptr<LoadOperation>;

  struct SettleTimer {
    AssetsGroup group;
    float interval;
    unsigned id = 0;  // 0 while it does not run.
  };

  bool Filter(const AssetsEntity& request) const override { return request.hasAssetLoadTrigger(); }
  void Execute(EntitySpan<AssetsEntity> requests) override;

  void Serve(AssetsEntity& request);
  void Begin(AssetsEntity& request, const Operation& handle);
  // The file at fault in a failure of a load, or the failure itself when it names no file.
  static std::string BrokenFileIn(const std::string& failure);
  void Await(AssetsEntity& request, const Operation& handle);
  void OnLoaded(AssetsEntity& request, const Operation& handle);
  SceneObject* RootOf(AssetsGroup group) const;
  void ReplaceCache(const AssetLoadTrigger& trigger, const Operation& handle);
  bool IsAllDone(AssetsGroup group);
  void SettleIfAllDone(AssetsGroup group);
  void RestartTimerOf(AssetsGroup group);
  void RestartTimer(SettleTimer& timer);
  void Settle(SettleTimer& timer);
  bool HasLoadsToCome(AssetsGroup group) const;

  Handle<SceneObject> inBattleRoot_;
  Handle<SceneObject> outOfBattleRoot_;
  Handle<SceneObject> dynamicRoot_;
  SettleTimer outTimer{AssetsGroup::OutOfBattleAssets, 0.01f};
  SettleTimer inTimer{AssetsGroup::InBattleAssets, 0.5f};
  // By the file at fault.
  std::set<std::string> reportedFailures_;
};

}  // namespace tarsk
