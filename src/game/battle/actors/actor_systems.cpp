/*
 * Holds small systems around the actors: they pass spawn requests to the scene's binders, play
 * effects on an actor, pull actors down and mirror actor state into plain fields. Those built on
 * WorldReactiveSystem run only for entities whose named components changed, whereas the ground
 * check visits its actors in every pass. Each skips an entity that lacks what it needs, since
 * actors may still be incomplete or already gone.
 */
#include "game/battle/actors/actor_systems.h"

#include "engine/base/clock.h"
#include "engine/physics/bodies.h"
#include "engine/scene/scene.h"
#include "game/core/loading/scene_configs.h"
#include "game/core/lookups.h"
#include "game/core/pools/object_pool_util.h"
#include "game/skills/timelines.h"
#include "game/views/actor_status_binder.h"

namespace tarsk {

ActorCreatSystem::ActorCreatSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ActorCreate().Added()}) {}

void ActorCreatSystem::Execute(EntitySpan<GameEntity> requests) {
  // Requests that arrive before the configuration are dropped, not kept for later.
  if (!game().hasGameConfig()) return;
  for (GameEntity& request : requests) {
    for (ActorConfigBinder* binder : Service<Scene>().FindAll<ActorConfigBinder>()) {
      // Several binders may share an id. One that refuses passes the request to the next, and the
      // first that accepts ends the search, so a request yields one actor at most.
      if (binder->id == request.actorCreate().binderId && binder->RequestActor()) break;
    }
  }
}

ActorEffectPlaySystem::ActorEffectPlaySystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::ActorEffectPlay().Added()}) {}

void ActorEffectPlaySystem::Execute(EntitySpan<GameEntity> requests) {
  for (GameEntity& request : requests) {
    const auto [actorId, effectType] = request.actorEffectPlay();
    GameEntity* actor = FindActor(actorId);
    const EffectConfig* effect = Config().EffectAddressMsp.Find(static_cast<int>(effectType));
    // Checked before the pool is asked, so that a skipped request takes no object out of it.
    if (!actor || !actor->hasActor() || !effect) continue;

    SceneObject* object = ObjectPoolUtil::GetPooledObject(effect->effectClipAddress);
    if (!object) continue;
    auto& timeline = object->Require<CutSceneCustomBinder>();
    // The pooled object may have served another actor before, so it is bound to this one before it
    // plays.
    timeline.InitWithActor(*actor, effect->effectAddress);
    PlayTimeline(timeline);
  }
}

void ActorGroundCheckSystem::Execute() {
  for (GameEntity& actor : game().GetEntities(GameMatcher::GroundCheck())) {
    const auto* controller = actor.hasActor() ? actor.actor().characterController.get() : nullptr;
    // An actor whose controller is missing or disabled is not pulled down.
    if (!controller || !controller->enabled()) continue;
    // A velocity of 5 over a frame of 0.02 s lowers the actor by 0.1. The position is replaced,
    // not edited in place, so that systems reacting to Position notice the change.
    actor.ReplacePosition(actor.position().value -
                          kUp * actor.groundCheck().velocity * DeltaTime());
  }
}

ActorStatusAutoBindingSystem::ActorStatusAutoBindingSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::MeleeAttackStatus().AddedOrRemoved(),
                                     GameMatcher::ShootingStatus().AddedOrRemoved(),
                                     GameMatcher::ActorMove().AddedOrRemoved(),
                                     GameMatcher::OperationDirectionStatus().AddedOrRemoved(),
                                     GameMatcher::ActorAlive().AddedOrRemoved(),
                                     GameMatcher::Damage().AddedOrRemoved()}) {}

bool ActorStatusAutoBindingSystem::Filter(const GameEntity& actor) const {
  // ActorAlive alone is enough to pass, so an actor that has just lost its attack status still
  // gets here and has its stage reset. Damage only triggers the system, which then copies the
  // health.
  return actor.isShootingStatus() || actor.hasMeleeAttackStatus() || actor.hasActorMove() ||
         actor.hasOperationDirectionStatus() || actor.hasActorAlive();
}

void ActorStatusAutoBindingSystem::Execute(EntitySpan<GameEntity> actors) {
  for (GameEntity& actor : actors) {
    if (!actor.hasActor() || !actor.actor().actorStatusBinder) continue;
    ActorStatusBinder& mirror = *actor.actor().actorStatusBinder;
    // Stage and movement go back to None without their component, while direction, life and health
    // keep the last value they were given.
    mirror.enMeleeAttackStage = actor.hasMeleeAttackStatus() ? actor.meleeAttackStatus().meleeStage
                                                             : MeleeAttackStage::None;
    mirror.enState = actor.hasActorMove() ? actor.actorMove().type : MovingStatus::None;
    if (actor.hasOperationDirectionStatus()) {
      mirror.enShootMoveState = actor.operationDirectionStatus().dir;
    }
    if (actor.hasActorAlive()) mirror.isAlive = actor.actorAlive().isAlive;
    if (actor.hasHealth()) mirror.bloodHealth = actor.health().value;
  }
}

}  // namespace tarsk
