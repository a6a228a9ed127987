/*
 * Handles an actor touching a power ball. The touch picks a reward by the ball's kind, reports the
 * ball as eaten and takes it off the field. The reward is not applied here: Give creates an
 * AttibuteAdding request, which AttributeEnhanceSystem turns into bonuses and healing. Role and
 * weapon balls grant again what the actor's role or weapon gives at its level, while a normal ball
 * grants the values in its own configuration.
 */
#include "game/battle/bonuses/power_ball_view.h"

#include "game/battle/actors/weapons.h"
#include "game/core/game_util.h"
#include "game/core/lookups.h"
#include "game/core/pools/object_pool_util.h"
#include "game/core/profile/module_manager.h"
#include "game/core/sound_util.h"
#include "game/views/camera_control.h"

namespace tarsk {
namespace {

// How far the camera draws back with each weapon ball.
constexpr float kMoreDistance = 2;
constexpr float kMoreDistanceMax = 1;

// Rows may name an attribute more than once, while a gift holds one value for each, so rows of 5
// and 3 become 8. No rows for that level give an empty map.
OrderedMap<AttributeEnum, float> SummedAttributes(int itemId, int level) {
  OrderedMap<AttributeEnum, float> sums;
  if (const AttrCfg::Level* rows = Profile().GetItemAttr(itemId, level)) {
    for (const auto& [attribute, value] : *rows) sums[attribute] += value;
  }
  return sums;
}

}  // namespace

void PowerBallView::PlayEffect(const GameEntity& actor, EffectType type) {
  World().game().CreateEntity().AddActorEffectPlay(actor.actorId().id, type);
}

void PowerBallView::StartPowerBallGuide(ItemEnhanceType type) {
  const auto once = [](bool& asked, GuideType step) {
    // The exchange sets the flag and answers its old value, so a second call with the same flag
    // asks for nothing.
    if (!std::exchange(asked, true)) RequestGuide(step);
  };
  switch (type) {
    case ItemEnhanceType::normal: return once(_guideHealthFlag, GuideType::getHealthPowerBall);
    case ItemEnhanceType::melee: return once(_guideMeleeFlag, GuideType::getMeleePowerBall);
    case ItemEnhanceType::shoot: return once(_guideShootFlag, GuideType::getShootPowerBall);
    case ItemEnhanceType::charactor:
      return once(_guideCharactorFlag, GuideType::getCharactorPowerBall);
  }
}

void PowerBallView::OnTriggerEnter(Collider& other) {
  const GameEntity* taker = GameUtil::GetGameEntity(other.object());
  const GameEntity* ball = EntityAs<GameEntity>();
  // Whatever touches the ball without being an entity leaves it lying, and so does anything while
  // the ball has no item.
  if (!taker || !ball || !ball->hasProp() || !ball->prop().itemConfig) return;

  // A copy, so the item's data outlasts the ball's way out of the field and back to its pool.
  const ItemsConfig item = *ball->prop().itemConfig;
  // A taker without an id gets no reward, but the ball is eaten and leaves the field all the same.
  if (taker->hasActorId()) Reward(*taker, item);
  World().generic().CreateEntity().AddEnergyEat(item.itemId, ball->prop().posIndex);
  LeaveField(item);
}

void PowerBallView::Reward(const GameEntity& actor, const ItemsConfig& item) {
  switch (item.itemEnhancetype) {
    case ItemEnhanceType::melee: RewardWeapon(actor, item, EquipType::Melee); break;
    case ItemEnhanceType::shoot: RewardWeapon(actor, item, EquipType::Shoot); break;
    case ItemEnhanceType::charactor:
      // Without a role there is nothing to look up, so sound, effect and gift are all left out.
      if (!actor.hasCharactor()) break;
      if (actor.isPlayer()) SoundUtil::Play(&SoundUtil::sfxBattleItem);
      PlayEffect(actor, EffectType::hitPowerball);
      Give(actor, item,
           SummedAttributes(actor.charactor().charactorId, actor.charactor().charactorLevel));
      break;
    case ItemEnhanceType::normal:
      PlayEffect(actor, EffectType::addHealth);
      // Healing comes from this map too: its health entry becomes the heal in
      // AttributeEnhanceSystem.
      Give(actor, item, item.attriEnhanceMap);
      break;
  }
}

// The weapon's own bonuses, once more.
void PowerBallView::RewardWeapon(const GameEntity& actor, const ItemsConfig& item, EquipType type) {
  // Sound and camera belong to the player alone; other actors get the effect and the bonuses
  // without them.
  if (actor.isPlayer()) {
    SoundUtil::Play(&SoundUtil::sfxBattleItem);
    if (CameraControl* camera = CameraControl::Main()) {
      camera->UpdateCareraMaxHeight(kMoreDistance, kMoreDistanceMax);
    }
  }
  if (!actor.hasEquip()) return;
  PlayEffect(actor, EffectType::hitPowerball);
  for (const EquipData& weapon : actor.equip().equipList) {
    if (TypeOfItem(weapon.equipID) != type) continue;
    // Only the first weapon of the type counts. Its level is the one in the Equip list, so a
    // weapon that gave 4 when put on gives 4 more.
    return Give(actor, item, SummedAttributes(weapon.equipID, weapon.equipLevel));
  }
}

void PowerBallView::Give(const GameEntity& actor, const ItemsConfig& item,
                         const OrderedMap<AttributeEnum, float>& bonuses) {
  // The true marks the values as added, not taken off. The ball's entity and item go along, and
  // the item's kind decides whether the gift also raises the maximum health.
  World().game().CreateEntity().AddAttibuteAdding(actor.actorId().id, bonuses,
                                                  EntityAs<GameEntity>(), item, true);
}

void PowerBallView::LeaveField(const ItemsConfig& item) {
  object().SetParent(nullptr);
  GameContext& game = World().game();
  if (!game.hasPropCollector()) return;
  auto& field = game.propCollector().propmap;
  auto* ofItsKind = field.Find(static_cast<AllItemsEnum>(item.itemId));
  if (!ofItsKind) return;

  // Struck off the list before it is pooled, so the field does not go on listing a ball that may
  // be spawned again elsewhere.
  std::erase(*ofItsKind, Handle<SceneObject>(&object()));
  // The list was edited in place, so the component is put in again to make the change known.
  game.ReplacePropCollector(field);
  ObjectPoolUtil::PutBack(item.prefabAddress, object(), false);
}

}  // namespace tarsk
