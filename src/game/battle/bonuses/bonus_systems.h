#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Adds the attributes of the player's role to its bonuses, and the role's health to its health.
class CharactorAttriAddingSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit CharactorAttriAddingSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& request) const override {
    return request.hasCharactorAttriAdding();
  }
  void Execute(EntitySpan<GameEntity> requests) override;
};

// Adds a weapon's attributes to an actor's bonuses, or takes them off.
class EquipAttriAddingSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit EquipAttriAddingSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& request) const override { return request.hasEquipAttriAdding(); }
  void Execute(EntitySpan<GameEntity> requests) override;
};

// Gives an actor what a power ball holds. Health arrives as a heal, later in the same pass.
class AttributeEnhanceSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit AttributeEnhanceSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& request) const override { return request.hasAttibuteAdding(); }
  void Execute(EntitySpan<GameEntity> requests) override;
  void Grant(GameEntity& actor, const AttibuteAddingComponent& gift);
};

// Sizes the blade and the fan by the actor's reach.
class ActorWeaponViewChangeSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit ActorWeaponViewChangeSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& request) const override {
    return request.hasActorWeaponViewUpdate();
  }
  void Execute(EntitySpan<GameEntity> requests) override;
};

}  // namespace tarsk
