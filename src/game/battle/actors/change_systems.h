#pragma once

#include <optional>

#include "game/world/world_system.h"

namespace tarsk {

// Swaps one of the player's weapons on the living fighter: its look, its bonuses, what it throws.
class EquipChangeSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit EquipChangeSystem(Contexts& contexts);

  // Takes the weapon of that type out of the actor's hand and list, and answers which it was.
  static std::optional<EquipData> GetBackPlayerEquipObjBytype(GameEntity& actor, EquipType type);

 private:
  bool Filter(const GameEntity& request) const override { return request.hasActorEquipChange(); }
  void Execute(EntitySpan<GameEntity> requests) override;
  void Swap(GameEntity& actor, const EquipData& weapon);
};

// Takes the player's fighter away, and has it built again in its place as another role.
// It does the same when an upgrade ends between matches, so that the next one is played with it.
class CharactorChangeSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit CharactorChangeSystem(Contexts& contexts);

  void Initialize() override;

  static void GetBackPlayerEquipObj(const GameEntity& actor);
  // Destroys the entity along with the body.
  static void GetBackCharactor(GameEntity& actor);

 private:
  bool Filter(const GameEntity& request) const override {
    return request.hasActorCharactorChange();
  }
  void Execute(EntitySpan<GameEntity> requests) override;
  void OnItemChange();
  void RequestFighter(int roleId, const Vec3& position);
};

}  // namespace tarsk
