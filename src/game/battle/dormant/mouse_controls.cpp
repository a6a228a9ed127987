/*
 * Each handler tests the player's moving status and what it is busy with before it starts a
 * sprint, a shot or a melee. Melee blocks both sprinting and shooting; beyond that, shooting
 * blocks a sprint and a dash blocks a shot. PlayerControl stands apart and only keeps two flags
 * for the mouse buttons.
 */
#include "game/battle/dormant/mouse_controls.h"

#include "engine/base/log.h"
#include "game/battle/melee/melee_collider.h"
#include "game/battle/movement/player_movement.h"
#include "game/skills/timelines.h"
#include "game/views/actor_parts.h"

namespace tarsk {

bool AllowSprintOperation(const GameEntity& player) {
  return !player.hasMeleeAttackStatus() && !player.isShootingStatus();
}

bool AllowMovingOperation(const GameEntity& player) {
  return !player.hasMeleeAttackStatus() && !player.hasActorDash();
}

void HandleSprint(GameEntity& player, const InputVector& steering) {
  const MovingStatus status = player.actorMove().type;
  // A player who sprints already is not set to sprint again, and any other status is left to
  // finish.
  if (status != MovingStatus::Move && status != MovingStatus::Stop) return;
  if (steering.speedUpOperation && AllowSprintOperation(player)) {
    SetMovingStatus(player, MovingStatus::Sprint);
  }
}

void HandleShooting(GameEntity& player, const AttackInput& buttons) {
  const MovingStatus status = player.actorMove().type;
  const bool isOnFoot = status == MovingStatus::Move || status == MovingStatus::Sprint ||
                        status == MovingStatus::Stop;
  // Shooting itself is not a bar here, so a new shot may begin during the last one.
  if (!buttons.shootOperationUp || !isOnFoot || !AllowMovingOperation(player)) return;
  player.isShootingStatus(true);
  if (auto* timeline = AbilityTimeline(player, ActorAbility::NormalShoot)) PlayTimeline(*timeline);
}

void HandleMelee(GameEntity& player) {
  const Handle<MeleeCollider>& scanner = player.actor().meleeCollider;
  // With nobody in the scanner's reach the player does not strike at all.
  if (scanner && !scanner->meleeDamageList.empty()) {
    player.ReplaceMeleeAttackStatus(MeleeAttackStage::MeleeAttackStage1);
  }
}

void PlayerControl::OnPointerDownHandler(int button) {
  LogMessage("OnPointerDownHandler was called! ");
  SetHeld(button, true);
}

void PlayerControl::OnPointerUpHandler(int button) {
  LogMessage("OnPointerUpHandler was called! ");
  SetHeld(button, false);
}

void PlayerControl::onCancelHandler() {
  LogMessage("onCancelHandler was called!");
  // A cancel names no button, so both are let go.
  held_ = {};
}

void PlayerControl::onHoldReleaseHandler(int button) {
  LogMessage("onHoldReleaseHandler was called!");
  SetHeld(button, false);
}

void PlayerControl::SetHeld(int button, bool held) {
  // Only buttons 0 and 1 are tracked; 2 or -1 is ignored instead of being written outside the
  // array.
  if (button >= 0 && button < std::ssize(held_)) held_[button] = held;
}

}  // namespace tarsk
