/*
 * Carries a thrown hook out and back. On the way out it is solid, and a fighter or a wall turns it
 * round; on the way back it is a trigger, which may still catch a fighter if it holds none and is
 * pooled when it touches its owner. The state of the flight lives in the hook's entity, and the
 * view reads it through flight(). Releasing the victim and the owner is left to OnViewDisable, so
 * it happens however the flight ends.
 */
#include "game/battle/hook/boomerang_view.h"

#include "engine/physics/physics_world.h"
#include "engine/render/line_renderer.h"
#include "game/core/game_util.h"
#include "game/core/pools/object_pool_util.h"
#include "game/core/sound_util.h"
#include "game/skills/timelines.h"
#include "game/views/actor_parts.h"
#include "game/views/melee_reach.h"

namespace tarsk {
namespace {

GameEntity* ActorOf(const Collider& collider) {
  if (!BoomerangView::IsAIOrPlayer(collider.object())) return nullptr;
  return GameUtil::GetGameEntity(collider.object());
}

// Stuns the actor, unless it is still immune from the last stun.
void LetGo(GameEntity& victim) {
  // Without the last stretch, a low frame rate would drop it out of reach.
  DragAlong(victim);
  // The drag above reads this hold, so it can only be removed afterwards.
  victim.RemoveBeHooked();
  const CutSceneCustomBinder* immunity = CoolDownTimeline(victim, ActorAbility::GetStuck);
  CutSceneCustomBinder* stun = AbilityTimeline(victim, ActorAbility::GetStuck);
  // At the end of a match the timelines are back in their pools before the hooks.
  if (!immunity || !stun || !stun->running()) return;

  if (immunity->isActive()) {
    // No new stun starts during immunity. A victim that is not stunned is set free, and one whose
    // stun still plays is left to finish it.
    if (!stun->isActive()) victim.ReplaceActorGetStuck(false, false);
  } else if (victim.hasActorGetStuck()) {
    // Noted before Stop, which would hide it. A victim that was not stunned becomes stuck now; one
    // caught in the middle of a stun keeps what IsStuck says after the stop.
    const bool wasStunned = stun->isActive();
    stun->Stop();
    victim.ReplaceActorGetStuck(!wasStunned || IsStuck(victim), false);
    stun->Play();
  }
}

}  // namespace

void DragAlong(GameEntity& caught) {
  const BeHookedComponent& hold = caught.beHooked();
  if (!hold.hook) return;
  // The hold's second number is an offset along z: a hook at x 4, z 6 with an offset of (1, -2)
  // puts the victim at x 5, z 4.
  caught.ReplacePosition(Flattened(hold.hook->position()) + Vec3(hold.delta.x, 0, hold.delta.y));
}

bool BoomerangView::IsAIOrPlayer(const SceneObject& other) {
  return FighterLayers().Contains(other.layer);
}

// Null while the view is not linked to a hook's entity. Shoot, TurnBack and GetHook use the answer
// unchecked, so they need a linked view.
BoomerangComponent* BoomerangView::flight() const {
  const GameEntity* hook = EntityAs<GameEntity>();
  return hook && hook->hasBoomerang() ? &hook->boomerang() : nullptr;
}

void BoomerangView::Shoot() {
  rigidbody = &object().Require<RigidBody>();
  rigidbody->velocity = object().forward() * flight()->velocity;
  _actorE = FindActor(flight()->onwnerId);
  // The hook starts out close to its owner and must not collide with that body.
  IgnoreOwner(true);
}

void BoomerangView::TurnBack() {
  flight()->status = BoomerangStatus::FlyingBack;
  // As a trigger it passes through walls and bodies but still reports what it touches.
  flight()->_collider->isTrigger = true;
}

void BoomerangView::GetHook(GameEntity& target) {
  // The gap at the moment of the catch is kept, so the victim is dragged along without jumping to
  // the hook.
  const Vec3 offset = target.actor().gameObject->position() - object().position();
  target.ReplaceBeHooked(flight()->onwnerId, &object(), {offset.x, offset.z});
  // The victim is stuck from here on, while its openness to a stun is carried over, or granted if
  // it had no such state.
  target.ReplaceActorGetStuck(true,
                              !target.hasActorGetStuck() || target.actorGetStuck().canBeStuck);
  flight()->_beHookedId = target.actorId().id;
  EntityAs<GameEntity>()->ReplaceBoomerAccelerate(true);
  // The hook has to feel its owner again, since that touch ends the flight.
  IgnoreOwner(false);

  World().game().CreateEntity().AddActorEffectPlay(target.actorId().id, EffectType::beHooked);
  if (_actorE && _actorE->isPlayer()) SoundUtil::Play(&SoundUtil::sfxBattleGrab);
}

void BoomerangView::Recycle() {
  if (flight()) ObjectPoolUtil::PutBack(flight()->prefabPath, object(), false);
}

void BoomerangView::OnCollisionEnter(Collider& other) {
  // Outside the forward flight a solid contact is treated like a trigger's, which acts only on the
  // way back.
  if (!flight() || flight()->status != BoomerangStatus::FlyingForward) return OnTriggerEnter(other);
  GameEntity* actor = ActorOf(other);
  if (actor && actor != _actorE.get()) {
    GetHook(*actor);
    TurnBack();
  } else if (other.object().layer == LayerNamed("Wall")) {
    TurnBack();
  }
}

void BoomerangView::OnTriggerEnter(Collider& other) {
  GameEntity* actor = ActorOf(other);
  if (!actor || !flight() || flight()->status != BoomerangStatus::FlyingBack) return;
  if (actor == _actorE.get()) {
    Recycle();
  } else if (flight()->_beHookedId == 0) {
    GetHook(*actor);
  }
}

void BoomerangView::OnViewDisable() {
  BoomerangComponent* hook = flight();
  if (!hook) return;
  hook->status = BoomerangStatus::None;
  hook->positionStack.clear();
  hook->_curLength = 0;
  if (hook->_lineRenderer) hook->_lineRenderer->SetPointCount(0);

  GameEntity* victim = FindActor(hook->_beHookedId);
  // The hold may be gone already, and then there is nothing to release.
  if (victim && victim->hasBeHooked()) LetGo(*victim);
  if (_actorE) {
    _actorE->isHookCapacity(true);
    GameContext& game = World().game();
    if (_actorE->isPlayer() && game.hasCameraHeightAdjust()) {
      game.cameraHeightAdjust().adjustHeight = 0;
    }
  }
  IgnoreOwner(false);
  _actorE = nullptr;
  object().SetLocalScale(_localScale);
}

// The owner's body outlives its entity in the pool, and may serve another actor next.
void BoomerangView::IgnoreOwner(bool ignore) {
  const BoomerangComponent& hook = *flight();
  // Found through the body and not through the actor, so the pair can be reset even when the
  // owner's entity is gone.
  Collider* owner = hook.ownerTrans ? hook.ownerTrans->Get<Collider>() : nullptr;
  if (owner && hook._collider) {
    Service<PhysicsWorld>().IgnoreCollision(*hook._collider, *owner, ignore);
  }
}

}  // namespace tarsk
