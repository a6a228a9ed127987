/*
 * Carries out requests to change a weapon or the role of a fighter already in the scene. A weapon
 * change edits the living entity: the old weapon leaves the hand and the Equip list, the new one
 * enters both, and the bonuses follow through EquipAttriAdding requests. A role change instead
 * takes weapons, entity and body away and requests a new fighter with ActorInit at the same
 * position. A change of item data outside a match leads to the same rebuild if the fighter's
 * levels no longer match the profile.
 */
#include "game/battle/actors/change_systems.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/scene/scene.h"
#include "game/battle/actors/weapons.h"
#include "game/battle/damage/death.h"
#include "game/core/events/event_util.h"
#include "game/core/loading/scene_configs.h"
#include "game/core/profile/module_manager.h"
#include "game/views/actor_parts.h"
#include "game/views/fan_show_ctrl.h"

namespace tarsk {
namespace {

// A loaded template gives its root's name, so a root called Hook yields "Hook.prefab"; without
// one, the last part of the address serves.
std::string SpawnName(const BuyCostConfig& item) {
  return item.perfab ? item.perfab->root().name + ".prefab"
                     : std::string(LastSegment(InHandAddress(item)));
}

// Compares the levels the fighter was built with to the profile's. A weapon worn at level 2 while
// the profile says 3 is enough for true. A player without a role or an Equip list never counts as
// behind, nor does a role the profile has no item for.
bool LagsBehindProfile(const GameEntity& player) {
  if (!player.hasCharactor() || !player.hasEquip()) return false;
  const auto [roleId, roleLevel] = player.charactor();
  const ItemInfo* role = Profile().GetItemInfo(roleId, static_cast<int>(EquipType::Charactor));
  return (role && role->level != roleLevel) ||
         std::ranges::any_of(player.equip().equipList, [](const EquipData& weapon) {
           return weapon.equipLevel != Profile().GetWeaponLevelById(weapon.equipID);
         });
}

}  // namespace

EquipChangeSystem::EquipChangeSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ActorEquipChange().Added()}) {}

void EquipChangeSystem::Execute(EntitySpan<GameEntity> requests) {
  for (GameEntity& request : requests) {
    const auto [actorId, id, level] = request.actorEquipChange();
    GameEntity* actor = FindActor(actorId);
    const ActorView* body = actor ? FindActorView(*actor) : nullptr;
    if (!body || !FindPlayer()) continue;

    // Level 0 in a request means the profile's level: with the profile at 3, the weapon goes on at
    // 3.
    Swap(*actor, {id, level != 0 ? level : Profile().GetWeaponLevelById(id), TypeOfItem(id)});
    // After the swap, because the fan is measured by the Equip list and would otherwise still show
    // the old weapon.
    if (body->fanShowCtrl) body->fanShowCtrl->OnStart(*actor);
  }
}

void EquipChangeSystem::Swap(GameEntity& actor, const EquipData& weapon) {
  // The old weapon must go first. A hand's weapon is found by its place among the holder's
  // children, so a new one hung beside the old would not be the one found.
  const std::optional<EquipData> old = GetBackPlayerEquipObjBytype(actor, weapon.equipType);
  const BuyCostConfig* item = Config().BuyCostConfigMap.Find(weapon.equipID);
  if (!item) return;

  if (game().hasPlayerEquipChangeRecord()) {
    // This writes to the actor's configuration, not to the actor, so it holds for whatever else
    // uses that configuration.
    if (weapon.equipType != EquipType::Melee) SetThrownHook(*actor.actor().actorConfig, *item);
    // At the level it was put on at: the profile's may have risen since.
    if (old) {
      game().CreateEntity().AddEquipAttriAdding(old->equipID, old->equipLevel, false, &actor);
    }
  }
  game().CreateEntity().AddEquipAttriAdding(weapon.equipID, weapon.equipLevel, true, &actor);
  if (actor.hasEquip()) actor.equip().equipList.push_back(weapon);
  if (SceneObject* inHand = TakeWeaponInHand(*FindActorView(actor), *item, SpawnName(*item))) {
    // The weapon arrives at its template's size, and the item's own scale is applied on top.
    inHand->SetLocalScale(Vec3(item->meleeWeaponScale));
  }
}

// Changes nothing and answers nullopt if there is no body, no Equip list or no weapon of the type.
std::optional<EquipData> EquipChangeSystem::GetBackPlayerEquipObjBytype(GameEntity& actor,
                                                                        EquipType type) {
  ActorView* body = FindActorView(actor);
  if (!body || !actor.hasEquip()) return std::nullopt;
  std::vector<EquipData>& weapons = actor.equip().equipList;
  const auto found = std::ranges::find(weapons, type, &EquipData::equipType);
  if (found == weapons.end()) return std::nullopt;

  // Copied, since the erase makes the iterator invalid and the caller still needs the id and the
  // level.
  const EquipData old = *found;
  weapons.erase(found);
  PutWeaponBack(*body, old.equipID);
  return old;
}

CharactorChangeSystem::CharactorChangeSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ActorCharactorChange().Added()}) {}

void CharactorChangeSystem::Initialize() {
  EventUtil::AddListener(EmEvent::ITEMDATACHANGE, this, &CharactorChangeSystem::OnItemChange);
}

// Without a game status no match counts as running. The request names the role already selected,
// so the fighter is rebuilt as the same role with the new levels.
void CharactorChangeSystem::OnItemChange() {
  const bool isMatchOn =
      generic().hasGameStatue() && generic().gameStatue().gameStatus != GameStatues::GameEnd;
  const GameEntity* player = FindPlayer();
  if (isMatchOn || !player || !IsAlive(*player) || !LagsBehindProfile(*player)) return;
  game().CreateEntity().AddActorCharactorChange(player->actorId().id,
                                                Profile().GetResData(EmRes::chractorType));
}

void CharactorChangeSystem::Execute(EntitySpan<GameEntity> requests) {
  for (GameEntity& request : requests) {
    const int roleId = request.actorCharactorChange().charactorId;
    GameEntity* player = FindPlayer();
    if (!player || !FindActorView(*player)) {
      // With no fighter in the scene there is nothing to rebuild. The choice is only stored, and
      // SpawnPlayerBody reads it at the next spawn.
      Profile().SetResData(EmRes::chractorType, roleId);
      continue;
    }
    // Read before the fighter is taken away, since the position comes from its scene object.
    const Vec3 position = player->actor().gameObject->position();
    // Weapons go back before the body does. A body pooled with a weapon in hand would keep it,
    // because SpawnPlayerBody fills only empty hands.
    GetBackPlayerEquipObj(*player);
    GetBackCharactor(*player);
    RequestFighter(roleId, position);
  }
}

void CharactorChangeSystem::GetBackPlayerEquipObj(const GameEntity& actor) {
  ActorView* body = FindActorView(actor);
  if (!body || !actor.hasEquip()) return;
  // The list itself is left as it is, because the entity goes right after this.
  for (const EquipData& weapon : actor.equip().equipList) PutWeaponBack(*body, weapon.equipID);
}

void CharactorChangeSystem::GetBackCharactor(GameEntity& actor) {
  TakeOutOfPlay(actor);
  if (ActorView* body = FindActorView(actor)) body->ReturnToPool();
}

// Takes the first binder in the scene that has both a template and a configuration and is marked
// as the player's. If none fits, neither the selection changes nor a fighter is requested.
void CharactorChangeSystem::RequestFighter(int roleId, const Vec3& position) {
  for (const ActorConfigBinder* binder : Service<Scene>().FindAll<ActorConfigBinder>()) {
    const auto info = Config().actorInfos.ValueOr(binder->id);
    const auto config = Config().actorConfigs.ValueOr(binder->id);
    if (!info || !config || info->actorConfigId != ActorInfo::kPlayerConfigId) continue;
    // Stored before the request, because the player's body and weapons are chosen by what the
    // profile has selected.
    Profile().SetResData(EmRes::chractorType, roleId);
    game().CreateEntity().AddActorInit(info, config, position, true);
    return;
  }
}

}  // namespace tarsk
