/*
 * Keeps each actor's map of attribute bonuses up to date from requests: role and weapon requests
 * look their values up by id and level, while a power ball's request brings its own. The map is
 * edited in place, and AnnounceBonuses then puts the component in again so that the change is
 * noticed. A power ball's gift also leads to further requests, for the heal and for the size of
 * the blade and fan.
 */
#include "game/battle/bonuses/bonus_systems.h"

#include "game/core/profile/module_manager.h"
#include "game/views/actor_parts.h"
#include "game/views/actor_view.h"
#include "game/views/fan_show_ctrl.h"

namespace tarsk {
namespace {

using Bonuses = OrderedMap<AttributeEnum, float>;

// Null if the handle is empty or the actor has no bonuses yet; the callers then skip the request.
Bonuses* FindBonuses(const Handle<GameEntity>& actor) {
  if (!actor || !actor->hasAttributeEnhance()) return nullptr;
  return &actor->attributeEnhance().attributEnhanceMap;
}

// Changes a bonus that is there already, to no less than 0.
void Adjust(Bonuses& bonuses, AttributeEnum attribute, float change) {
  // A bonus of 4 changed by -6 ends at 0, not -2. An attribute that is not in the map stays out of
  // it.
  if (float* bonus = bonuses.Find(attribute)) *bonus = std::max(*bonus + change, 0.0f);
}

// Call it after the last edit of a request, so that one replacement covers all of them.
void AnnounceBonuses(GameEntity& actor) {
  const AttributeEnhanceComponent& now = actor.attributeEnhance();
  actor.ReplaceAttributeEnhance(now.itemIdList, now.attributEnhanceMap);
}

}  // namespace

CharactorAttriAddingSystem::CharactorAttriAddingSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::CharactorAttriAdding().Added()}) {}

void CharactorAttriAddingSystem::Execute(EntitySpan<GameEntity> requests) {
  for (GameEntity& entity : requests) {
    const CharactorAttriAddingComponent& request = entity.charactorAttriAdding();
    const auto* rows = Profile().GetItemAttr(request.charactorID, request.charactorLevel);
    Bonuses* bonuses = FindBonuses(request.actorEntity);
    if (!rows || !bonuses) continue;

    GameEntity& actor = *request.actorEntity;
    for (const auto& [attribute, value] : *rows) {
      (*bonuses)[attribute] += value;
      if (attribute != AttributeEnum::health || !actor.hasHealth()) continue;
      // Maximum and current health rise by the same amount, so damage already taken stays: 80 of
      // 100 with a bonus of 50 becomes 130 of 150.
      actor.ReplaceHealth(actor.health().max + value, actor.health().value + value);
      ShowHealth(actor, false);
    }
    AnnounceBonuses(actor);
  }
}

EquipAttriAddingSystem::EquipAttriAddingSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::EquipAttriAdding().Added()}) {}

void EquipAttriAddingSystem::Execute(EntitySpan<GameEntity> requests) {
  for (GameEntity& entity : requests) {
    const EquipAttriAddingComponent& request = entity.equipAttriAdding();
    // Taking a weapon off needs the level it was put on at, since another level's rows would
    // subtract other amounts.
    const auto* rows = Profile().GetItemAttr(request.equipId, request.equipLevel);
    Bonuses* bonuses = FindBonuses(request.actorEntity);
    if (!rows || !bonuses) continue;

    for (const auto& [attribute, value] : *rows) {
      if (request.equipOrUnequipe) {
        (*bonuses)[attribute] += value;
      } else {
        // Through Adjust, so taking off stops at 0 and adds no entry for an attribute that was
        // never there.
        Adjust(*bonuses, attribute, -value);
      }
    }
    AnnounceBonuses(*request.actorEntity);
  }
}

AttributeEnhanceSystem::AttributeEnhanceSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::AttibuteAdding().Added()}) {}

void AttributeEnhanceSystem::Execute(EntitySpan<GameEntity> requests) {
  for (GameEntity& request : requests) {
    const AttibuteAddingComponent& gift = request.attibuteAdding();
    GameEntity* actor = FindActor(gift.actorId);
    if (!actor || !actor->hasActor()) continue;
    if (actor->hasAttributeEnhance()) {
      Grant(*actor, gift);
    } else if (!gift.attributeAddingMap.empty()) {
      actor->AddAttributeEnhance({}, gift.attributeAddingMap);
    }
  }
}

void AttributeEnhanceSystem::Grant(GameEntity& actor, const AttibuteAddingComponent& gift) {
  // A health ball only heals; the other kinds also raise the maximum, and are remembered.
  const bool lasts =
      gift.ItemsConfig && gift.ItemsConfig->itemEnhancetype != ItemEnhanceType::normal;
  Bonuses& bonuses = actor.attributeEnhance().attributEnhanceMap;
  for (const auto& [attribute, value] : gift.attributeAddingMap) {
    const float change = gift.attiAddFlag ? value : -value;
    // TryAdd already stores the full value of a new attribute, so Adjust must not run as well. A
    // gift of 5 gives 5 where there was nothing, and 15 where there was 10.
    const bool isNew = gift.attiAddFlag && bonuses.TryAdd(attribute, value);
    if (!isNew) Adjust(bonuses, attribute, change);
    // Requested for every attribute; ActorWeaponViewChangeSystem picks out the one that matters to
    // it.
    game().CreateEntity().AddActorWeaponViewUpdate(gift.actorId, attribute);

    if (attribute != AttributeEnum::health || !actor.hasHealth()) continue;
    if (lasts) actor.health().max += value;
    // A heal is damage with the sign turned: a gift of 20 health asks for -20 damage. For a
    // lasting gift the maximum has been raised by then.
    game().CreateEntity().AddDamage(0, gift.actorId, -change, 0, 0);
  }
  // Before AnnounceBonuses, which passes this list on together with the map.
  if (lasts) actor.attributeEnhance().itemIdList.push_back(gift.ItemsConfig->itemId);
  AnnounceBonuses(actor);
}

ActorWeaponViewChangeSystem::ActorWeaponViewChangeSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ActorWeaponViewUpdate().Added()}) {}

void ActorWeaponViewChangeSystem::Execute(EntitySpan<GameEntity> requests) {
  for (GameEntity& request : requests) {
    const auto [actorId, attribute] = request.actorWeaponViewUpdate();
    const GameEntity* actor = FindActor(actorId);
    const ActorView* body = actor ? FindActorView(*actor) : nullptr;
    // Only the melee reach changes what is seen here.
    if (!body || attribute != AttributeEnum::meleeCheckDistance) continue;

    float size = actor->actor().actorConfig->checkDistance + AttributeBonus(*actor, attribute);
    // The bonus is added before the scales multiply: a distance of 2, a bonus of 0.5 and rows of 2
    // and 1.5 give 2.5 * 2 * 1.5 = 7.5. The size is worked out anew from the configuration each
    // time, so repeated requests do not add up.
    for (const ReachRow& row : ReachRowsOf(*actor)) size *= row.meleeWeaponScale;
    if (body->actorMeleeWeapon) body->actorMeleeWeapon->SetLocalScale(Vec3(size));
    if (body->fanShowCtrl) body->fanShowCtrl->SetAttackDis(size);
  }
}

}  // namespace tarsk
