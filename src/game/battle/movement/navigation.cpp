/*
 * Turns an order on an actor into a list of corners and walks along it frame by frame.
 * NavemeshControlSystem answers changes of the NavemeshController: a move order stores the agent's
 * corners in the Navemesh component, and a halt takes that component away. ActorPathFindSystem
 * picks its actors by that component and either steps towards the next corner or counts past it.
 * At the end of the path it writes a stop order back, which the first system then carries out.
 */
#include "game/battle/movement/navigation.h"

#include "engine/base/clock.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/bodies.h"
#include "game/core/game_util.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

constexpr float kCornerReached = 0.3f;
constexpr float kFullTurn = 360;

// Gives null both for an actor without an agent and for one whose agent is not running, so callers
// need a single test.
NavAgent* RunningAgent(const GameEntity& actor) {
  NavAgent* agent = actor.actor().agent.get();
  return agent && agent->running() ? agent : nullptr;
}

// The speed goes back to the configured one with each change of status, whatever it had grown or
// shrunk to.
void ResetMove(GameEntity& actor, MovingStatus status) {
  actor.ReplaceActorMove(actor.actor().actorConfig->attribute.moveVelocity, status);
}

void WalkTowards(GameEntity& actor, const Vec3& corner) {
  // An actor without the component gets a default lock, so the tests below need no second case.
  const ActingLockComponent lock =
      actor.hasActingLock() ? actor.actingLock() : ActingLockComponent();
  const Vec3 position = actor.position().value;
  const Vec3 direction = Normalized(corner - position);
  if (!lock.actorTurnLock) {
    actor.ReplaceRotation(AngleAxis(ActorPathFindSystem::GetAngleByVector(direction), kUp));
  }

  RigidBody* body = actor.actor().rigidbody.get();
  if (body) body->velocity = body->object().forward() * MoveSpeed(actor);
  if (lock.actorMoveLock) return;
  // A step longer than the way left would leap to and fro over the corner.
  const float step = std::min(MoveSpeed(actor) * DeltaTime(), glm::distance(corner, position));
  // With a body, physics does the moving and the position only follows it; without one, the step
  // is added here, flattened so that the height stays.
  actor.ReplacePosition(body ? body->position() : position + Flattened(direction) * step);
}

}  // namespace

NavemeshControlSystem::NavemeshControlSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::NavemeshController().AddedOrRemoved()}) {}

void NavemeshControlSystem::Execute(EntitySpan<GameEntity> actors) {
  for (GameEntity& actor : actors) {
    if (!actor.hasNavemeshController()) {
      // The order is gone altogether. Without a running agent the actor keeps its status, and only
      // its speed and path are reset.
      Halt(actor, RunningAgent(actor) ? MovingStatus::Stop : actor.actorMove().type);
      continue;
    }
    const NavemeshControlType order = actor.navemeshController().navemeshMoveType;
    if (!actor.actor().agent || order == NavemeshControlType::None) continue;
    if (order == NavemeshControlType::Move) {
      SetOut(actor, actor.navemeshController().targetPostion);
    } else {
      Halt(actor, MovingStatus::Stop);
    }
    PlayRunningEffect(actor, order == NavemeshControlType::Move);
  }
}

void NavemeshControlSystem::SetOut(GameEntity& actor, Vec3 target) {
  if (NavAgent* agent = RunningAgent(actor)) {
    agent->CalculatePath(target, corners_);
    // Passing a corner takes a frame, so one who is sent off anew each frame would never leave it.
    while (corners_.size() > 2 &&
           GameUtil::IsVector3Approximately(actor.position().value, corners_[1], kCornerReached)) {
      // Corner 0 is the start, so the next one to reach is at 1. From start, near and goal this
      // leaves start and goal; the goal itself is never dropped.
      corners_.erase(corners_.begin() + 1);
    }
    // The walk starts at corner 0 and heads for corner 1.
    actor.ReplaceNavemesh(corners_, target, 0, 1);
  }
  ResetMove(actor, MovingStatus::Move);
}

void NavemeshControlSystem::Halt(GameEntity& actor, MovingStatus status) {
  if (NavAgent* agent = RunningAgent(actor)) agent->Stop();
  // Without this component ActorPathFindSystem no longer finds the actor, which is what ends the
  // walk.
  if (actor.hasNavemesh()) actor.RemoveNavemesh();
  ResetMove(actor, status);
}

void NavemeshControlSystem::PlayRunningEffect(const GameEntity& actor, bool shown) {
  ShowRunEffect(actor, shown);
}

float ActorPathFindSystem::GetAngleByVector(const Vec3& direction) {
  const float angle = AngleBetween(direction, kForward);
  // The angle between two vectors has no side, so the sign of x supplies it: due left measures 90
  // and becomes 270, due right stays 90.
  return direction.x < 0 ? kFullTurn - angle : angle;
}

void ActorPathFindSystem::Execute() {
  for (GameEntity& actor : game().GetEntities(GameMatcher::Navemesh())) {
    const NavemeshComponent& walk = actor.navemesh();
    // A path of two corners is done when the next index is 2. An empty path ends here at once,
    // since the index starts at 1.
    if (walk.NextLocationIndex >= std::ssize(walk.actorPath)) {
      if (actor.hasNavemeshController()) {
        actor.ReplaceNavemeshController({}, NavemeshControlType::Stop);
      }
      actor.RemoveNavemesh();
      continue;
    }
    const Vec3 corner = walk.actorPath[walk.NextLocationIndex];
    if (GameUtil::IsVector3Approximately(actor.position().value, corner, kCornerReached)) {
      // Only the indices move on in this frame; the actor takes its next step in the following
      // one.
      actor.ReplaceNavemesh(walk.actorPath, walk.targetPostion, walk.CurrentLocationIndex + 1,
                            walk.NextLocationIndex + 1);
    } else {
      WalkTowards(actor, corner);
    }
  }
}

}  // namespace tarsk
