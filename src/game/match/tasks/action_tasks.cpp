#include "engine/behavior_tree/task.h"
#include "game/core/game_util.h"
#include "game/match/tasks/tasks.h"
#include "game/skills/binder.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

constexpr int kPerfectAim = 10;
// Two actors move along one line when their facings are this close to parallel, in degrees.
constexpr float kInLineAngle = 10;
constexpr float kArrivalDistance = 0.3f;
constexpr float kFacingTolerance = 1;

// Leads a target that runs along the line of the throw, if the hook is the faster.
Vec3 AimPoint(const GameEntity& thrower, const GameEntity& target) {
  const Vec3 position = target.position().value;
  if (!target.hasActorMove() || target.actorMove().type != MovingStatus::Move) return position;
  const Vec3 heading = target.actor().gameObject->forward();
  const float angle = AngleBetween(thrower.actor().gameObject->forward(), heading);
  const float gain = thrower.actor().actorConfig->attribute.hookVelocity -
                     target.actor().actorConfig->attribute.moveVelocity;
  if (gain <= 0 || (angle >= kInLineAngle && 180 - angle >= kInLineAngle)) return position;
  return position + heading * glm::distance(position, thrower.position().value) / gain;
}

// A task that commands the actor `actorId`.
class CommandTask : public ActionTask {
 public:
  void DeclareFields(Fields& f) override { f("actorId", actorId); }

  Parameter<int> actorId;

 private:
  std::string OnInit() override { return actorId.Get() == 0 ? "Actor is null!" : ""; }
};

// Throws the hook at a target, a degree to one side for each level of aim below 10.
class ActorHookNode : public CommandTask {
 public:
  void DeclareFields(Fields& f) override {
    CommandTask::DeclareFields(f("targetId", targetId)("aiAimLivel", aiAimLivel));
  }

  Parameter<int> targetId;
  Parameter<int> aiAimLivel{kPerfectAim};

 private:
  static bool CanThrow(const GameEntity& actor) {
    const CutSceneCustomBinder* coolDown = CoolDownTimeline(actor, ActorAbility::NormalShoot);
    const bool isHookOut = actor.hasShootHook() || !actor.isHookCapacity();
    return actor.hasActor() && !isHookOut && !IsStuck(actor) && !(coolDown && coolDown->isActive());
  }

  Vec3 Aim(const GameEntity& actor) const {
    const GameEntity* target = FindActor(targetId.Get());
    if (!target || !target->hasActor() || !target->actor().actorConfig) return Vec3(0);
    const float error = std::max(kPerfectAim - static_cast<float>(aiAimLivel.Get()), 0.0f);
    return AngleAxis(error, kUp) * Normalized(AimPoint(actor, *target) - actor.position().value);
  }

  void OnExecute() override {
    GameEntity* actor = FindActor(actorId.Get());
    if (!actor || !CanThrow(*actor)) return EndAction(false);
    if (!actor->isPlayer()) actor->ReplaceAIShootAiming(Aim(*actor));
    World().game().CreateEntity().AddTarskHooKAttackCMD(actorId.Get());
    EndAction(true);
  }
};

// Orders a walk or a stop, and ends at once: with success only if the actor is there already.
class ActorMoveNode : public CommandTask {
 public:
  void DeclareFields(Fields& f) override {
    CommandTask::DeclareFields(f("position", position)("doStop", doStop));
  }

  Parameter<Vec3> position;
  Parameter<bool> doStop;

 private:
  void OnExecute() override {
    GameEntity* actor = FindActor(actorId.Get());
    if (!actor || !actor->hasActor() || !actor->actor().agent) return;
    if (doStop.Get()) {
      actor->ReplaceNavemeshController(position.Get(), NavemeshControlType::Stop);
    } else if (!IsStuck(*actor)) {
      actor->ReplaceNavemeshController(position.Get(), NavemeshControlType::Move);
    }
  }

  void OnUpdate() override {
    if (const Vec3* at = FindActorPosition(actorId.Get())) {
      EndAction(GameUtil::IsVector3Approximately(*at, position.Get(), kArrivalDistance));
    }
  }
};

// Turns the host to where the target stood when the task began.
class RotateActorNode : public ActionTask {
 public:
  void DeclareFields(Fields& f) override {
    f("hostActorId", hostActorId)("targetActorId", targetActorId);
    f("rotationVelocity", rotationVelocity);
  }

  Parameter<int> hostActorId;
  Parameter<int> targetActorId;
  float rotationVelocity = 0;

 private:
  GameEntity* FindHost() const {
    GameEntity* host = FindActor(hostActorId.Get());
    return host && host->hasActor() && host->hasRotation() ? host : nullptr;
  }

  void OnExecute() override {
    const GameEntity* host = FindHost();
    const Vec3* target = FindActorPosition(targetActorId.Get());
    if (host && target) goal_ = LookRotation(Flattened(*target - host->position().value));
  }

  void OnUpdate() override {
    GameEntity* host = FindHost();
    if (!host || !goal_) return;
    const Quat turned = Lerp(host->rotation().rotation, *goal_, rotationVelocity * deltaTime());
    host->ReplaceRotation(turned);
    if (AngleBetween(turned, *goal_) < kFacingTolerance) EndAction(true);
  }

  std::optional<Quat> goal_;
};

}  // namespace

void RegisterActionTasks(TypeRegistry& types) {
  types.Add<ActorHookNode>("ActorHookNode");
  types.Add<ActorMoveNode>("ActorMoveNode");
  types.Add<RotateActorNode>("RotateActorNode");
}

}  // namespace tarsk
