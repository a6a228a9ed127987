#pragma once

#include "engine/physics/collider.h"
#include "game/views/entity_link_view.h"

namespace tarsk {

// A power ball, whose entity carries Prop. Whatever is linked to an entity takes it by touching it,
// but only an actor with the weapon or role that it strengthens gains anything.
class PowerBallView : public EntityLinkView, public ContactListener {
 public:
  static void PlayEffect(const GameEntity& actor, EffectType type);

  void OnTriggerEnter(Collider& other) override;
  // Asks for the tutorial's step on that kind of ball, once.
  void StartPowerBallGuide(ItemEnhanceType type);

 private:
  void Reward(const GameEntity& actor, const ItemsConfig& item);
  void RewardWeapon(const GameEntity& actor, const ItemsConfig& item, EquipType type);
  void Give(const GameEntity& actor, const ItemsConfig& item,
            const OrderedMap<AttributeEnum, float>& bonuses);
  void LeaveField(const ItemsConfig& item);

  bool _guideMeleeFlag = false;
  bool _guideShootFlag = false;
  bool _guideHealthFlag = false;
  bool _guideCharactorFlag = false;
};

}  // namespace tarsk
