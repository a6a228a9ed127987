#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Makes the pools that loading asks for, each named by its address.
class ObjectPoolSystem : public WorldReactiveSystem<PoolEntity> {
 public:
  static constexpr std::string_view GAME_POLL = "GamePool";

  explicit ObjectPoolSystem(Contexts& contexts);
  void Initialize() override;

 private:
  bool Filter(const PoolEntity& request) const override { return request.hasPool(); }
  void Execute(EntitySpan<PoolEntity> requests) override;

  Handle<SceneObject> PoolRoot;
};

// Destroys every pool when an entity is flagged PoolClean.
class PoolCleanSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit PoolCleanSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& request) const override { return request.isPoolClean(); }
  void Execute(EntitySpan<GameEntity> requests) override;
};

// Puts back what a match took from the pools. It filters nothing, so a command made later in a
// pass still counts in the next, although the cleanup has destroyed it by then.
class ObjectsRecycle : public WorldReactiveSystem<AssetsEntity> {
 public:
  explicit ObjectsRecycle(Contexts& contexts);

 private:
  void Execute(EntitySpan<AssetsEntity> commands) override;
};

}  // namespace tarsk
