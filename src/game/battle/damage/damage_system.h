#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Applies damage records in the order they were made. A negative value heals.
class DamageSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit DamageSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& record) const override { return record.hasDamage(); }
  void Execute(EntitySpan<GameEntity> records) override;
  void Kill(GameEntity& victim, bool byPlayer);
  void Credit(GameEntity& killer, const GameEntity& victim);

  bool guideFlag = false;
};

// Lets the marks that bullets leave fade.
class DamageLockSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;
};

// Watches hurt states. No rule depends on them.
class DamageStatusSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit DamageStatusSystem(Contexts& contexts)
      : WorldReactiveSystem(contexts, {GameMatcher::DamageStatus().AddedOrRemoved()}) {}

 private:
  void Execute(EntitySpan<GameEntity>) override {}
};

}  // namespace tarsk
