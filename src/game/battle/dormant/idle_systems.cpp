/*
 * Turns the mouse position into a facing direction and a movement status for the player whenever
 * the steering input changes. Apart from that, a check on every run looks for a living actor
 * within the player's melee distance and angle, and starts the first melee stage when it finds
 * one.
 */
#include "game/battle/dormant/idle_systems.h"

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/battle/melee/melee_collider.h"
#include "game/battle/movement/player_movement.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

constexpr float kLongestRay = 200;

}  // namespace

InputCommand::InputCommand(Contexts& contexts)
    : WorldReactiveSystem(contexts, {InputMatcher::InputVector().Added()}) {}

void InputCommand::Execute(EntitySpan<InputEntity>) {
  GameEntity* player = FindPlayer();
  const Camera* camera = Camera::Main();
  if (!player || !camera) return;

  InputVector& steering = input().inputVector();
  const Ray ray = camera->ScreenPointToRay(input().rightMouseEntity()->mouseDown().mousePosition);
  // A radius of 0 makes the sphere cast a plain ray.
  Service<PhysicsWorld>().SphereCast(ray.origin, 0, ray.direction, kLongestRay, MaskOf({"Plane"}),
                                     hits_);
  // A ray that is level or points upwards would divide by zero or give a point behind the camera.
  if (!hits_.empty() && ray.direction.y < 0) {
    const Bounds floor = hits_.front()->bounds();
    // The distance along the ray to the floor's top: from height 10 to a top at 0 with a slope of
    // -0.5, it is 20.
    const Vec3 hit = ray.At((floor.center.y + floor.size.y / 2 - ray.origin.y) / ray.direction.y);
    steering.mouseDirection = Normalized(Flattened(hit - player->actor().gameObject->position()));
  }

  // While shooting, the status changes only when steering stops outside a dash, so the last
  // direction stays noted until then.
  if (!player->isShootingStatus()) {
    player->ReplaceOperationDirectionStatus(IsSteering(steering)
                                                ? ShootAnimationState::MoveForward
                                                : ShootAnimationState::MoveBackward);
  } else if (!IsSteering(steering) && !player->hasActorDash()) {
    player->ReplaceOperationDirectionStatus(ShootAnimationState::None);
  }
}

void EnemyCheckSystem::Execute() {
  GameEntity* player = FindPlayer();
  // A melee under way must not be started again, since the status is added below and not replaced.
  if (!player || player->hasMeleeAttackStatus() || !IsMeleeReady(*player)) return;
  const ActorConfig& config = *player->actor().actorConfig;
  for (GameEntity& other : game().GetEntities(GameMatcher::Actor())) {
    const Vec3 way = other.position().value - player->position().value;
    if (&other == player || !IsAlive(other) || glm::length(way) > config.checkDistance) continue;
    if (AngleBetween(way, player->actor().gameObject->forward()) > config.checkAngle) continue;
    // The first actor that fits ends the search, which need not be the nearest.
    return player->AddMeleeAttackStatus(MeleeAttackStage::MeleeAttackStage1);
  }
}

}  // namespace tarsk
