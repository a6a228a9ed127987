/*
 * Turns a pooled scene object into the body of an actor entity. A body is spawned first, with
 * weapons in its hands if it is the player's; AttachBody then ties it to the entity and adds the
 * Actor component, which holds the body's parts. PlaceActor, AttachTimelines and AttachFan read
 * that component, so they must come after AttachBody. Bodies are reused, so weapons, fan and
 * floating text are added only where the body lacks them.
 */
#include "game/battle/actors/body_assembly.h"
#include "engine/scene/scene.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/bodies.h"
#include "game/battle/actors/weapons.h"
#include "game/battle/melee/melee_collider.h"
#include "game/core/game_util.h"
#include "game/core/pools/object_pool_util.h"
#include "game/skills/timelines.h"
#include "game/views/actor_parts.h"
#include "game/views/actor_status_binder.h"
#include "game/views/fan_show_ctrl.h"
#include "game/views/floating_text/shoot_text_pro_controller.h"
#include "game/views/lines.h"

namespace tarsk {
namespace {

constexpr std::string_view kFanAddress = "Assets/CustomResources/Prefab/Fan.prefab";
// Relative to the body's effectPosition, since the fan is parented there before this is applied.
constexpr Vec3 kFanPosition{0, -1, 0.5f};
constexpr float kFloatingTextDelay = 0.3f;

// Leaves a weapon that already hangs in the hand alone and answers null for it, as it does when
// nothing is selected. A result that is not null is therefore always a weapon spawned just now.
SceneObject* FillEmptyHand(ActorView& body, EmRes selection) {
  const BuyCostConfig* item = SelectedItem(selection);
  if (!item || WeaponInHand(body, TypeOfItem(item->id))) return nullptr;
  return TakeWeaponInHand(body, *item, LastSegment(InHandAddress(*item)));
}

template <class T>
T* OnChild(const SceneObject& body, std::string_view name) {
  // Both the child and the component on it may be missing; either way the Actor field is null, and
  // its users must allow for that.
  const SceneObject* child = body.Find(name);
  return child ? child->Get<T>() : nullptr;
}

void AddActor(GameEntity& actor, SceneObject& body, const std::shared_ptr<ActorConfig>& config) {
  actor.AddActor(&body, body.Get<Animator>(), body.Find("Cutscene"), body.Find("BulletPoint"),
                 body.Find("StatusHudPoint"), body.Get<CharacterController>(), body.Get<Collider>(),
                 OnChild<LineRenderer>(body, "HookLine"), OnChild<ArrowLine>(body, "Indicator"),
                 body.Get<NavAgent>(), body.Get<RigidBody>(),
                 OnChild<MeleeCollider>(body, "MeleeRange"), body.Get<ActorStatusBinder>(), config,
                 body.Find("UnderCircle"));
}

// The player's first strike comes with the role.
const std::string* TimelineAddress(const GameEntity& actor, const AbilityConfig& row) {
  // With no role selected the answer is null, not the row's own path, and AttachTimelines then
  // leaves the player's Melee1 out.
  if (!actor.isPlayer() || row.ability != ActorAbility::Melee1) return &row.agePath;
  const BuyCostConfig* role = SelectedItem(EmRes::chractorType);
  return role ? &role->MeleeCutScenePrefab : nullptr;
}

}  // namespace

ActorView* SpawnBody(const std::string& address) {
  SceneObject* object = ObjectPoolUtil::GetPooledObject(address);
  if (!object) return nullptr;
  auto& body = object->Require<ActorView>();
  // ReturnToPool is called without an address, so the body has to carry its own.
  body.SetPoolAddress(address);
  return &body;
}

ActorView* SpawnPlayerBody(const ActorConfig& config) {
  const BuyCostConfig* role = SelectedItem(EmRes::chractorType);
  ActorView* body = role ? SpawnBody(role->TrueUseShootAddress) : nullptr;
  // The fallback body from the configuration is handed over as it comes: no selected weapon is put
  // in its hands.
  if (!body) return SpawnBody(config.actorAddress);

  FillEmptyHand(*body, EmRes::meleeWeaponId);
  // TakeWeaponInHand keeps the template's size, so a freshly spawned hook is set to scale 1 here.
  // A hook that was already in the hand keeps its scale.
  if (SceneObject* hook = FillEmptyHand(*body, EmRes::hookWeaponId)) hook->SetLocalScale(Vec3(1));
  return body;
}

void AttachBody(GameEntity& actor, ActorView& body, const ActorInfo& info,
                const std::shared_ptr<ActorConfig>& config) {
  actor.ReplaceActorId(body.goInstanceId());
  for (const auto& component : info.components) {
    const int slot = GameUtil::GetComponentIndex(actor, *component);
    // A component the entity already has wins over the template's, so values set before this call
    // survive. A negative slot means there is no place for the component on the entity.
    if (slot < 0 || actor.HasComponent(slot)) continue;
    // A deep copy, because the template serves other actors too and must not change along with
    // this one.
    SerializationUtil::DeepCopyByReflection(*component, actor);
  }
  if (!actor.hasEntityLinkView()) actor.AddEntityLinkView(&body);
  body.Link(World(), actor);
  if (!actor.hasActor()) AddActor(actor, body.object(), config);

  // A pooled body is still as its last actor left it.
  const ActorComponent& parts = actor.actor();
  SetEnabled(parts.collider, true);
  SetShown(parts.projector, true);
  SetShown(body.moveEffect, false);
  SetEnabled(parts.meleeCollider, true);
  if (parts.meleeCollider) parts.meleeCollider->Initialization();
}

void PlaceActor(GameEntity& actor, const Vec3& position) {
  const ActorComponent& parts = actor.actor();
  // The agent and the controller move the body themselves and could hold it back or stop it on the
  // way, so both are off while the position is written. Both are on afterwards, whatever they were
  // before.
  SetEnabled(parts.agent, false);
  SetEnabled(parts.characterController, false);
  // The entity's position and the scene object's are written together so that they agree.
  actor.ReplacePosition(position);
  parts.gameObject->SetPosition(position);
  SetEnabled(parts.agent, true);
  SetEnabled(parts.characterController, true);
}

// Starts from empty collections, so nothing from an earlier call keeps a new timeline out. The
// player flag must be set by now, because TimelineAddress depends on it.
void AttachTimelines(GameEntity& actor) {
  actor.ReplaceSkill({});
  actor.ReplaceSkillCoolDown({});
  actor.ReplaceCutsceneCollector({});
  actor.ReplaceActorTimeLimitAttribute({});

  const ActorConfig& config = *actor.actor().actorConfig;
  for (const AbilityConfig& row : config.abilityConfigs) {
    const std::string* address = TimelineAddress(actor, row);
    if (CutSceneCustomBinder* timeline = address ? SpawnTimeline(actor, *address) : nullptr) {
      // TryAdd keeps the first entry: if two rows name the same ability, the earlier row's
      // timeline stays.
      actor.skill().abilities.TryAdd(row.ability, timeline);
    }
  }
  // Cooldown timelines come straight from the row, for the player too; the role replaces only the
  // first strike above.
  for (const AbilityConfig& row : config.abilityCoolDownList) {
    if (CutSceneCustomBinder* timeline = SpawnTimeline(actor, row.agePath)) {
      actor.skillCoolDown().coolDownAbility.TryAdd(row.ability, timeline);
    }
  }
}

void AttachFan(const GameEntity& actor, ActorView& body) {
  // A reused body may still have its fan. Only the spawning is skipped then; OnStart below runs on
  // every call, because the new actor may carry other weapons.
  if (!body.fanShowCtrl) {
    SceneObject* fan = ObjectPoolUtil::GetPooledObject(kFanAddress);
    if (!fan) {
      const std::string problem = fmt::format("actor configuration {}: no fan comes from {}",
                                              actor.actor().actorConfig->id, kFanAddress);
      // The text is the same for each actor of a configuration, so a missing fan is logged once
      // and not at every spawn.
      if (IsFirstReport(problem)) LogError("{}", problem);
      return;
    }
    fan->SetParent(body.effectPosition.get(), false);
    fan->SetLocalPosition(kFanPosition);
    body.fanShowCtrl = &fan->Require<FanShowCtrl>();
  }
  body.fanShowCtrl->OnStart(actor);
}

void AttachFloatingText(ActorView& body) {
  // The controller stays on a pooled body, and a second one must not be added beside it.
  if (body.shootTextProController) return;
  body.shootTextProController = &body.object().Add<ShootTextProController>();
  body.shootTextProController->delayMoveTime = kFloatingTextDelay;
  // On the canvas itself, the numbers would lie over a lesson or the pause screen.
  body.shootTextProController->shootTextCanvas = Service<Scene>().Find("FloatingTexts");
}

}  // namespace tarsk
