/*
 * Keeps a body in step with its entity. Link subscribes the view to position and rotation;
 * OnPosition then tries to move the body and, where a controller or rigid body takes part, writes
 * the place it reached back to the entity.
 */
#include "game/views/actor_view.h"

#include "engine/physics/bodies.h"
#include "engine/scene/reference.h"

namespace tarsk {
namespace {

constexpr float kBodyScale = 0.7f;

void Resize(const Handle<SceneObject>& part, float scale) {
  if (part) part->SetLocalScale(Vec3(scale));
}

}  // namespace

void ActorView::DeclareFields(Fields& f) {
  f("actorMeleeWeapon", actorMeleeWeapon)("actorHookWeapon", actorHookWeapon);
  f("actorMeleePlaceHolder", actorMeleePlaceHolder)("actorHookPlaceHolder", actorHookPlaceHolder);
  f("effectPosition", effectPosition)("moveEffect", moveEffect);
  f("bodyObj", bodyObj)("bodyAni", bodyAni);
}

void ActorView::Link(Contexts& contexts, Entity& linked) {
  // gameEntity() needs the link, so the base goes first here and last in UnLink.
  EntityLinkView::Link(contexts, linked);
  if (GameEntity* actor = gameEntity()) {
    actor->AddPositionListener(this);
    actor->AddRotationListener(this);
  }
}

void ActorView::UnLink() {
  if (GameEntity* actor = gameEntity()) {
    // The listener component may already be gone from the entity, so each is checked before
    // removal.
    if (actor->hasPositionListener()) actor->RemovePositionListener(this);
    if (actor->hasRotationListener()) actor->RemoveRotationListener(this);
  }
  EntityLinkView::UnLink();
}

void ActorView::OnPosition(GameEntity& moved, Vec3 value) {
  const ActorComponent* parts = moved.hasActor() ? &moved.actor() : nullptr;
  CharacterController* controller = parts ? parts->characterController.get() : nullptr;
  if (controller && controller->enabled()) {
    // From x 4 to a wanted 6 this asks for a step of 2; if a wall stops it at 5, the entity gets 5
    // too.
    controller->Move(value - object().position());
    moved.position().value = object().position();
  } else if (controller && moved.hasBeHooked()) {
    // A hook drags its catch through other fighters, but a wall stops it all the same.
    controller->Carry(value - object().position());
    moved.position().value = object().position();
  } else if (parts && parts->rigidbody) {
    RigidBody& body = *parts->rigidbody;
    // The body is shifted by the gap between value and the stored position; when they are equal it
    // stays, and the entity takes its place.
    body.SetPosition(body.position() + value - moved.position().value);
    moved.position().value = body.position();
  } else {
    object().SetPosition(value);
  }
}

void ActorView::OnRotation(GameEntity&, Quat rotation) { object().SetRotation(rotation); }

int ActorView::actorId() const {
  const GameEntity* actor = gameEntity();
  return actor && actor->hasActorId() ? actor->actorId().id : kNoActorId;
}

void ActorView::OnViewEnable() {
  // Overwrites whatever scales an earlier use left; parts that are not set are skipped.
  Resize(actorMeleeWeapon, 1);
  Resize(actorHookWeapon, 1);
  Resize(bodyObj, kBodyScale);
  Resize(bodyAni, kBodyScale);
}

}  // namespace tarsk
