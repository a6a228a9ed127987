/*
 * Turns a throw into a flying hook in two separate steps. A TarskHooKAttackCMD only plays the
 * performer's timeline; a ShootHook request takes a hook from the pool and ties it to a new
 * Boomerang entity, which BoomerangExecuteSystem then flies. Both steps ask for the actor's hook
 * capacity, and a successful launch takes it away.
 */
#include "game/battle/hook/throw.h"

#include "engine/base/log.h"
#include "game/battle/hook/boomerang_view.h"
#include "game/core/pools/object_pool_util.h"
#include "game/skills/timelines.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

constexpr int kSpin = 360;

}  // namespace

ActorCMDHandlerSystem::ActorCMDHandlerSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::TarskHooKAttackCMD().Added()}) {}

void ActorCMDHandlerSystem::Execute(EntitySpan<GameEntity> commands) {
  for (GameEntity& command : commands) {
    const int performerId = command.tarskHooKAttackCMD().performerId;
    GameEntity* performer = FindActor(performerId);
    if (!performer) {
      LogError("ActorId:{} with Entity is null", performerId);
      continue;
    }
    if (!performer->isHookCapacity() || !IsAlive(*performer) || IsStuck(*performer)) continue;
    if (auto* timeline = AbilityTimeline(*performer, ActorAbility::NormalShoot)) {
      PlayTimeline(*timeline);
    }
  }
}

HookShootSystem::HookShootSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ShootHook().Added()}) {}

void HookShootSystem::Execute(EntitySpan<GameEntity> requests) {
  for (GameEntity& request : requests) {
    GameEntity* owner = FindActor(request.shootHook().ownerActorId);
    // Capacity is asked for again because it may have gone since the timeline began. Of two
    // requests by one owner in the same batch, only the first that launches gets a hook.
    if (owner && owner->isHookCapacity()) Launch(*owner, request.shootHook());
  }
}

void HookShootSystem::Launch(GameEntity& owner, const ShootHookComponent& shot) {
  const ActorComponent& parts = owner.actor();
  const auto* kind = parts.actorConfig->componentsDic.Find(ActorComponentType::Hook);
  SceneObject* object = kind ? ObjectPoolUtil::GetPooledObject(kind->path, kind->name) : nullptr;
  if (!object) return;

  auto& view = object->Require<BoomerangView>();
  auto& collider = object->Require<Collider>();
  const Vec3 start = (parts.bulletPoint ? parts.bulletPoint : parts.gameObject)->position();
  // A pooled object may still carry the state of its last flight, so its collider, place and scale
  // are set anew.
  collider.isTrigger = false;
  // A zero direction gives nothing to look along, so the object then keeps the rotation it has.
  if (shot.direction != Vec3(0)) object->SetRotation(LookRotation(shot.direction));
  object->SetPosition(start);
  object->SetLocalScale(Vec3(shot.scale));

  GameEntity& hook = game().CreateEntity();
  hook.AddEntityLinkView(&view);
  // The start point seeds the position stack, whose front and back are read in flight without a
  // check for emptiness. The cast drops the fraction of the damage, so 12.7 becomes 12.
  hook.AddBoomerang(kind->path, shot.velocity, shot.length, static_cast<int>(shot.damage), kSpin,
                    parts.bulletPoint, parts.gameObject, shot.ownerActorId,
                    BoomerangStatus::FlyingForward, {start}, 0, 0, 0, object->Find("center"),
                    &collider, parts.LineRenderer);
  view.SetPoolAddress(kind->path);
  view.Link(contexts(), hook);
  // Shoot uses the way the object faces, so the rotation must be set by now.
  view.Shoot();
  // This comes last, so that the early returns above leave the owner able to throw.
  owner.isHookCapacity(false);
}

}  // namespace tarsk
