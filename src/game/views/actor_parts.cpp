/*
 * Looks up an actor's views and writes its health, run effect and moving status. The Find
 * functions return null at the first missing link, and ShowHealth and ShowRunEffect then do
 * nothing.
 */
#include "game/views/actor_parts.h"

#include "game/views/actor_view.h"
#include "game/views/hud_view.h"

namespace tarsk {

ActorView* FindActorView(const GameEntity& actor) {
  if (!actor.hasActor() || !actor.actor().gameObject) return nullptr;
  return ActorViewExtension::GetActorView(*actor.actor().gameObject);
}

HudView* FindHudView(const GameEntity& actor) {
  const UIEntity* hud = actor.hasActorId() ? FindActorHud(actor.actorId().id) : nullptr;
  if (!hud || !hud->actorHud().hudTransform) return nullptr;
  return hud->actorHud().hudTransform->Get<HudView>();
}

float MoveSpeed(const GameEntity& actor) {
  // The actor must already have its Actor component and a config, as both are read directly.
  return actor.actor().actorConfig->attribute.moveVelocity +
         AttributeBonus(actor, AttributeEnum::speed);
}

void SetMovingStatus(GameEntity& actor, MovingStatus status) {
  // Needs an ActorMove already there, since its velocity is read back.
  actor.ReplaceActorMove(actor.actorMove().currentVelocity, status);
}

void ShowHealth(const GameEntity& actor, bool punch) {
  HudView* hud = FindHudView(actor);
  // The cast drops the fraction, so 0.6 health shows as 0.
  if (hud && actor.hasHealth()) hud->HudBloodChange(static_cast<int>(actor.health().value), punch);
}

void ShowRunEffect(const GameEntity& actor, bool shown) {
  if (const ActorView* view = FindActorView(actor)) SetShown(view->moveEffect, shown);
}

}  // namespace tarsk
