/*
 * Drives the player from the input vector in two systems that share the ActorMove component.
 * PlayerControllerSystem sets its status from the steering, and PlayerMoveSystem reads that status
 * to work out the speed, then turns, moves and aims. Both do nothing until there is a player with
 * an ActorMove and an input vector.
 */
#include "game/battle/movement/player_movement.h"

#include "engine/base/clock.h"
#include "engine/physics/bodies.h"
#include "game/views/actor_parts.h"
#include "game/views/lines.h"

namespace tarsk {
namespace {

constexpr float kAimLength = 5;

void Accelerate(GameEntity& player) {
  const ActorConfig& config = *player.actor().actorConfig;
  ActorMove& move = player.actorMove();
  const bool runs = move.type == MovingStatus::Move;
  // Running while shooting starts from the configured speed at once, with no run-up.
  if (runs && player.isShootingStatus()) move.currentVelocity = config.attribute.moveVelocity;
  if (!config.openMovingAccelerator) return;
  // Each frame closes a part of the gap to the wanted speed. With a target of 4, a frame of 0.02
  // and an accValue of 10 the part is 0.2, so the speed goes from 0 to 0.8 and then to 1.44. A
  // player who is not running slows towards 0 in the same way.
  move.currentVelocity =
      Lerp(move.currentVelocity, runs ? MoveSpeed(player) : 0, DeltaTime() * config.accValue);
}

void Advance(GameEntity& player, const Vec3& steering) {
  const float speed = player.actorMove().currentVelocity;
  if (player.actor().rigidbody) {
    // A body takes the steering at its full length, so a half-pushed stick gives half the speed.
    // The branch below uses its direction alone.
    player.actor().rigidbody->velocity = steering * speed;
  } else {
    player.ReplacePosition(player.position().value + Normalized(steering) * speed * DeltaTime());
  }
}

void Aim(const GameEntity& player, const Vec3& steering) {
  ArrowLine* arrow = player.actor().indcator.get();
  if (!arrow || !arrow->GetLinerender()) return;
  // The arrow shows only while the player steers and has the hook to throw.
  const bool aims = steering != Vec3(0) && player.isHookCapacity();
  arrow->GetLinerender()->SetEnabled(aims);
  if (aims) arrow->target = steering * kAimLength;
}

}  // namespace

bool IsSteering(const InputVector& steering) {
  return !Approximately(steering.x, 0) || !Approximately(steering.y, 0);
}

void PlayerControllerSystem::Execute() {
  GameEntity* player = FindPlayer();
  if (!player || !player->hasActorMove() || !input().hasInputVector()) return;
  HandleStop(*player);
  HandleMove(*player);
  PlayRunEffect(player->actorMove().type == MovingStatus::Move && IsAlive(*player) &&
                !IsStuck(*player));
}

void PlayerControllerSystem::HandleStop(GameEntity& player) {
  const MovingStatus status = player.actorMove().type;
  if (status != MovingStatus::Move && status != MovingStatus::Sprint) return;
  const InputVector& steering = input().inputVector();
  // A held speed-up keeps the player going without any steering, while a melee stops even one who
  // steers.
  if (player.hasMeleeAttackStatus() || (!IsSteering(steering) && !steering.speedUpOperation)) {
    SetMovingStatus(player, MovingStatus::Stop);
  }
}

void PlayerControllerSystem::HandleMove(GameEntity& player) {
  const MovingStatus status = player.actorMove().type;
  const InputVector& steering = input().inputVector();
  // Letting go of the speed-up while still steering turns a sprint into a run.
  const bool mayRun = status == MovingStatus::Stop ||
                      (status == MovingStatus::Sprint && !steering.speedUpOperation);
  if (mayRun && IsSteering(steering)) SetMovingStatus(player, MovingStatus::Move);
}

// Execute has already made sure that there is a player.
void PlayerControllerSystem::PlayRunEffect(bool shown) { ShowRunEffect(*FindPlayer(), shown); }

void PlayerMoveSystem::Execute() {
  GameEntity* player = FindPlayer();
  if (!player || !player->hasActorMove() || !input().hasInputVector()) return;
  // Zero steering makes Aim hide the arrow, which would otherwise stay on a dead or stuck player.
  if (!IsAlive(*player) || IsStuck(*player)) return Aim(*player, {});

  const Vec3 steering(input().inputVector().x, 0, input().inputVector().y);
  // Without steering the player keeps the last facing, and during a dash the stick cannot turn it.
  if (player->hasRotation() && steering != Vec3(0) && !player->hasActorDash()) {
    player->ReplaceRotation(LookRotation(steering));
  }
  // This comes before Advance, which moves by the speed that is set here.
  Accelerate(*player);
  Advance(*player, steering);
  Aim(*player, steering);
}

}  // namespace tarsk
