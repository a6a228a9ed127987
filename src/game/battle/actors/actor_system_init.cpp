/*
 * Turns ActorInit requests into fighters. For each request it spawns the body first, then makes
 * the entity, attaches the body and adds role, weapons, behaviour tree, round record and HUD. The
 * player's data comes from the profile, while an opponent's comes from its ActorConfig, adjusted
 * by the difficulty row for the player's rank. Attribute bonuses are not applied here but left as
 * request entities for systems later in the pass. The ActorConfig is shared, so the names and
 * levels written to it stay there.
 */
#include "game/battle/actors/actor_system_init.h"

#include "engine/assets/asset_loader.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/behavior_tree/behavior_tree.h"
#include "engine/blackboard/blackboard.h"
#include "engine/canvas/text.h"
#include "game/battle/actors/body_assembly.h"
#include "game/battle/actors/weapons.h"
#include "game/battle/hud/hud_systems.h"
#include "game/battle/input/controls.h"
#include "game/core/profile/module_manager.h"
#include "game/views/actor_parts.h"
#include "game/views/camera_control.h"

namespace tarsk {
namespace {

constexpr const char* kArrowAddress = "Assets/CustomResources/UI/GamePlay/arrow.prefab";
constexpr int kNoResultYet = 2;

// Looked up by the player's rank, not by the opponent. Null when the table has no row for that
// rank, which callers must check.
const AIActorDifficultConfig* Difficulty() {
  return Config().behaviourTreeMaps.Find(Profile().GetResData(EmRes::Rank));
}

std::vector<EquipData> PlayerWeapons() {
  const auto selected = [](EmRes selection, EquipType type) {
    const int id = Profile().GetResData(selection);
    return EquipData{id, Profile().GetWeaponLevelById(id), type};
  };
  return {selected(EmRes::meleeWeaponId, EquipType::Melee),
          selected(EmRes::hookWeaponId, EquipType::Shoot)};
}

std::vector<EquipData> OpponentWeapons(ActorConfig& config) {
  // The row's levels overwrite the texts in the shared config and are then parsed like configured
  // ones: a level of 3 becomes "3" and is read back as 3. Without a row the configured levels
  // stand.
  if (const AIActorDifficultConfig* difficulty = Difficulty()) {
    config.meleeEquipLevel = std::to_string(difficulty->meleeWeaponLevel);
    config.hookEquipLevel = std::to_string(difficulty->hookWeaponLevel);
  }
  std::vector<EquipData> weapons;
  // A weapon whose id or level is not a number is reported and left out, and the other one is
  // still added, so the list may hold two, one or no weapons.
  const auto add = [&](const std::string& idText, const std::string& levelText, EquipType type) {
    const std::optional<int> id = ParseInt(idText);
    const std::optional<int> level = ParseInt(levelText);
    if (id && level) return weapons.push_back({*id, *level, type});
    LogError(R"(actor configuration {}: the weapon "{}" and its level "{}" must be numbers)",
             config.id, idText, levelText);
  };
  add(config.meleeEquipId, config.meleeEquipLevel, EquipType::Melee);
  add(config.hookEquipId, config.hookEquipLevel, EquipType::Shoot);
  return weapons;
}

// The failure of a body's load, which names the file, or nothing when it did not fail.
std::string WhyNoBody(const ActorConfig& config) {
  const BuyCostConfig* role = SelectedItem(EmRes::chractorType);
  // The selected role's address is looked at before the configured one, and the first failed load
  // gives the reason. The null entry stands for having no selected role.
  for (const std::string* address :
       {role ? &role->TrueUseShootAddress : nullptr, &config.actorAddress}) {
    const AssetCache* cached =
        address ? World().assets().addressCache().caches.Find(*address) : nullptr;
    // `isDone` is tested first, since a load still under way has not failed yet. The text starts
    // with a colon because the caller appends it to its own message.
    if (cached && cached->handle->isDone && !cached->handle->succeeded()) {
      return ": " + cached->handle->error;
    }
  }
  return "";
}

}  // namespace

ActorSystemInit::ActorSystemInit(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ActorInit().Added()}) {}

void ActorSystemInit::Initialize() {
  EventUtil::AddListener(EmEvent::SETNAME, this, &ActorSystemInit::OnUpdatePlayerName);
}

void ActorSystemInit::Execute(EntitySpan<GameEntity> requests) {
  // Only a broken configuration, which has been reported, leaves the game without a profile.
  if (!FindProfile()) return;
  for (GameEntity& entity : requests) {
    // Copied, so that the values stay put while entities are created and changed below.
    const ActorInitComponent request = entity.actorInit();
    if (!request.actorInfo || !request.actorConfig) continue;
    InitializeActorEntity(*request.actorInfo, request.actorConfig, request.position,
                          request.isActive);
  }
  // Runs once per batch, even when every request in it was skipped.
  PlayerInitComplete();
}

void ActorSystemInit::PlayerInitComplete() {
  if (const auto screens = Current<IScreenHub>()) screens->registUIListener();
}

void ActorSystemInit::InitializeActorEntity(const ActorInfo& info,
                                            const std::shared_ptr<ActorConfig>& config,
                                            const Vec3& position, bool active) {
  const bool isPlayer = info.actorConfigId == ActorInfo::kPlayerConfigId;
  // The body is spawned before the entity is made, so a missing body leaves no half-built actor in
  // the game.
  ActorView* body = isPlayer ? SpawnPlayerBody(*config) : SpawnBody(config->actorAddress);
  if (!body) {
    const std::string problem = fmt::format("actor configuration {}: no body comes from {}",
                                            config->id, config->actorAddress);
    // Without the player's fighter there is nothing to play. The load of another's was reported.
    if (isPlayer) FailFatally(problem + WhyNoBody(*config));
    if (!configsWithoutBody_.insert(config->id).second) return;
    return LogError("{}", problem);
  }
  body->object().SetActive(active);

  GameEntity& actor = isPlayer ? CreatePlayerEntity(body->object()) : game().CreateEntity();
  // Comes before the steps below, which read the actor's config, game object and id.
  AttachBody(actor, *body, info, config);
  PlaceActor(actor, position);
  if (isPlayer) PutControlsAway();
  actor.ReplaceExtraControl(false, false, true);

  // Has to run before RoundRecordListInit, because it writes the player's profile name into the
  // config that the record copies its name from.
  InitializCharactor(info.actorConfigId, actor);
  InitializEquip(info.actorConfigId, actor);
  InitAIBehavierTree(actor);
  RoundRecordListInit(actor);
  AttachTimelines(actor);
  if (const BuyCostConfig* hook = isPlayer ? SelectedItem(EmRes::hookWeaponId) : nullptr) {
    SetThrownHook(*config, *hook);
  }

  AttachFan(actor, *body);
  AttachFloatingText(*body);
  CreateActorHud(actor);
  if (!isPlayer && uI().hasUIGeneric()) {
    uI().CreateEntity().AddActorIndicator(kArrowAddress, actor.actorId().id, nullptr, nullptr);
  }
  EventUtil::DispatchEvent(EmEvent::FIRSTINITUATION);
}

GameEntity& ActorSystemInit::CreatePlayerEntity(SceneObject& body) {
  // An existing save is kept, so making the player's fighter again does not wipe the rounds
  // already recorded.
  if (!game().hasPlayerWinningRoundSave()) {
    game().ReplacePlayerWinningRoundSave({kNoResultYet, kNoResultYet});
  }
  if (CameraControl* camera = CameraControl::Main()) camera->BindTarget(body);
  // Setting the flag on the context is what makes the player's entity, so it is fetched through
  // playerEntity() and not from CreateEntity().
  game().isPlayer(true);
  return *game().playerEntity();
}

void ActorSystemInit::InitializCharactor(int templateId, GameEntity& actor) {
  // Every actor gets the empty lists, while the rest is for the player alone.
  actor.ReplaceAttributeEnhance({}, {});
  if (templateId != ActorInfo::kPlayerConfigId) return;

  ActorConfig& config = *actor.actor().actorConfig;
  config.name = Profile().GetRoleName();
  const int roleId = Profile().GetResData(EmRes::chractorType);
  const ItemInfo* role = Profile().GetItemInfo(roleId, static_cast<int>(EquipType::Charactor));
  // A role that is not owned leaves the player with a name but without the Charactor component and
  // its bonus request.
  if (!role) return LogError("actor configuration {}: the role {} is not owned", config.id, roleId);
  actor.ReplaceCharactor(roleId, role->level);
  game().CreateEntity().AddCharactorAttriAdding(roleId, role->level, true, &actor);
}

void ActorSystemInit::InitializEquip(int templateId, GameEntity& actor) {
  // An actor that already has weapons keeps them, and their bonuses are not requested a second
  // time.
  if (actor.hasEquip()) return;
  actor.AddEquip(templateId == ActorInfo::kPlayerConfigId
                     ? PlayerWeapons()
                     : OpponentWeapons(*actor.actor().actorConfig));

  // Relies on the body having been attached, as the view is used without a check.
  const Handle<SceneObject> blade = FindActorView(actor)->actorMeleeWeapon;
  for (const EquipData& weapon : actor.equip().equipList) {
    game().CreateEntity().AddEquipAttriAdding(weapon.equipID, weapon.equipLevel, true, &actor);
    const BuyCostConfig* item = Config().BuyCostConfigMap.Find(weapon.equipID);
    if (blade && item && weapon.equipType == EquipType::Melee) {
      blade->SetLocalScale(Vec3(item->meleeWeaponScale));
    }
  }
}

// A rival's tree and level go by the player's rank; the others keep the tree of their body.
void ActorSystemInit::InitAIBehavierTree(const GameEntity& actor) {
  const bool isBoss = actor.actor().actorConfig->isBoss;
  const AIActorDifficultConfig* difficulty = Difficulty();
  auto* owner = actor.actor().gameObject->Get<BehaviorTreeOwner>();
  // A boss without a difficulty row stops here, before its tree owner is enabled.
  if (actor.isPlayer() || !owner || (isBoss && !difficulty)) return;

  owner->SetEnabled(true);
  // A boss whose row names no tree is enabled with the tree of its body, and its blackboard is
  // left alone. An opponent that is not a boss skips these lines and only gets "NeedFindWay".
  if (isBoss && !difficulty->behaviourTree) return;
  if (isBoss) owner->SetTree(difficulty->behaviourTree);
  if (auto* blackboard = owner->object().Get<Blackboard>()) {
    if (isBoss) blackboard->Set("AILevel", difficulty->AILevel);
    blackboard->Set("NeedFindWay", true);
  }
}

void ActorSystemInit::RoundRecordListInit(const GameEntity& actor) {
  if (!game().hasGameRoundRecord()) game().ReplaceGameRoundRecord({});
  const int id = actor.actorId().id;
  const std::string& name = actor.actor().actorConfig->name;
  // TryAdd leaves an existing record and its score as they are. An opponent's id is added to its
  // name to tell apart those that share a config: "Bot" with id 7 is listed as "Bot7".
  game().gameRoundRecord().gameRoundRecordList.TryAdd(
      id, actor.isPlayer() ? ActorRoundData{ActorInfo::kPlayerConfigId, 0, name}
                           : ActorRoundData{id, 0, name + std::to_string(id)});
}

void ActorSystemInit::OnUpdatePlayerName(const EventArgs& args) {
  const auto* name = args.Find<std::string>(0);
  const GameEntity* player = FindPlayer();
  // The event may come before the player's fighter exists, and then there is nothing to rename.
  if (!name || !player) return;
  player->actor().actorConfig->name = *name;
  const UIEntity* hud = FindActorHud(player->actorId().id);
  if (hud && hud->actorHud().nameTxt) hud->actorHud().nameTxt->SetText(*name);
}

}  // namespace tarsk
