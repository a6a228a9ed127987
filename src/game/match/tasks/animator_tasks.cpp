/*
 * Lets behaviour trees query and drive their agent's animator, play or stop a cutscene timeline
 * and set an object's position. The animator tasks share a base that looks the animator up when
 * they are initialised. Those that write a parameter also share one execution path, which calls
 * the concrete task's virtual Write and then ends in the same call, so Write holds just the part
 * that differs. Registration at the end ties each class, or each use of a class template, to the
 * name that a tree finds it by.
 */
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/behavior_tree/task.h"
#include "game/core/debug_helper.h"
#include "game/match/tasks/tasks.h"
#include "game/skills/binder.h"

namespace tarsk {

ENGINE_ENUM(PlayOrNot, Play, Stop);

namespace {

// Keeps the animator that the tree's agent had when the task first ran.
class AnimatorTask : public ActionTask {
 protected:
  Handle<Animator> animator_;

 private:
  std::string OnInit() override {
    animator_ = agent().Get<Animator>();
    return animator_ ? "" : "can't find Animator";
  }
};

// Succeeds in the state, or once that has nearly played out; fails in any other. An animator has
// one layer, so `layer` has nothing to choose from.
class CheckAnimator : public AnimatorTask {
 public:
  static constexpr std::string_view description() { return "CheckAnimState is Over"; }

  void DeclareFields(Fields& f) override {
    f("animState", animState)("checkAfterFinish", checkAfterFinish)("layer", layer);
    f("transitionTimeNormalized", transitionTimeNormalized);
  }

  std::string animState;
  bool checkAfterFinish = false;
  int layer = 0;
  float transitionTimeNormalized = 0;

 private:
  // Leaving the state fails the task even after it has waited there for a while. With
  // checkAfterFinish off, the first update in the state succeeds. With it on and
  // transitionTimeNormalized at 0.25, a normalized time of 0.5 leaves the task running and 0.75
  // ends it.
  void OnUpdate() override {
    if (!animator_) return;
    if (animator_->stateName() != animState) return EndAction(false);
    if (!checkAfterFinish || animator_->normalizedTime() >= 1 - transitionTimeNormalized) {
      EndAction(true);
    }
  }
};

// Writes one parameter of the animator, and fails without an animator.
class ParameterTask : public AnimatorTask {
 public:
  void DeclareFields(Fields& f) override { f("paramName", paramName); }

  std::string paramName;

 private:
  virtual void Write(Animator& animator) const = 0;

  // Write is reached only with a live animator, so overrides may use the reference without a test
  // of their own.
  void OnExecute() override {
    if (animator_) Write(*animator_);
    EndAction(static_cast<bool>(animator_));
  }
};

// The setter is a template argument, so one class serves each plain parameter type: with float and
// &Animator::SetFloat it becomes the task registered as "SetAnimatorFloat". T has to match the
// setter's second parameter exactly.
template <class T, void (Animator::*kSet)(std::string_view, T)>
class SetAnimatorValue : public ParameterTask {
 public:
  // The inner call runs first, so the task's own field is declared ahead of the inherited
  // paramName.
  void DeclareFields(Fields& f) override { ParameterTask::DeclareFields(f("value", value)); }

  T value{};

 private:
  void Write(Animator& animator) const override { (animator.*kSet)(paramName, value); }
};

class SetAnimatorTrigger : public ParameterTask {
 public:
  void DeclareFields(Fields& f) override { ParameterTask::DeclareFields(f("reset", reset)); }

  bool reset = false;

 private:
  void Write(Animator& animator) const override {
    reset ? animator.ResetTrigger(paramName) : animator.SetTrigger(paramName);
    DebugHelper::LogError("set trigger " + paramName + " reset:" + (reset ? "True" : "False"));
  }
};

// Overloads chosen by the argument's type alone; its value is ignored. Each gives the field name
// under which SetAnimatorMember declares its member, so an enum without an overload here does not
// compile as E.
constexpr const char* SettingName(MovingStatus) { return "movingStatus"; }
constexpr const char* SettingName(HurtStatus) { return "hurtStatus"; }
constexpr const char* SettingName(ShootAnimationState) { return "shootMovingState"; }
constexpr const char* SettingName(ShootChargeStage) { return "shootChargeStage"; }
constexpr const char* SettingName(MeleeAttackStage) { return "meleeAttackStage"; }

// Writes the number of a member of E.
template <class E>
class SetAnimatorMember : public ParameterTask {
 public:
  void DeclareFields(Fields& f) override {
    ParameterTask::DeclareFields(f(SettingName(E{}), member));
  }

  Parameter<E> member;

 protected:
  void Write(Animator& animator) const override {
    // The animator receives the enumerator's underlying number: a member whose value is 2 is
    // written as 2. Renumbering one of these enums therefore changes what the animator's
    // transitions see.
    animator.SetInteger(paramName, static_cast<int>(member.Get()));
  }
};

class SetAnimatorShootEnum : public SetAnimatorMember<ShootAnimationState> {
 public:
  void DeclareFields(Fields& f) override {
    SetAnimatorMember::DeclareFields(f("isShoot", isShoot));
  }

  Parameter<bool> isShoot;

 private:
  // The flag goes to a parameter with a fixed name, while paramName names only the integer. Both
  // are written in one call.
  void Write(Animator& animator) const override {
    animator.SetBool("isShoot", isShoot.Get());
    SetAnimatorMember::Write(animator);
  }
};

// Never ends by itself.
class PlayCutScene : public ActionTask {
 public:
  void DeclareFields(Fields& f) override { f("cutScene", cutScene)("playOrStop", playOrStop); }

  ObjectParameter cutScene;
  Parameter<PlayOrNot> playOrStop;

 private:
  void OnExecute() override {
    Timeline* timeline = cutScene.Get() ? cutScene.Get()->Get<Timeline>() : nullptr;
    if (!timeline) return LogWarning("cutScene is null! ");
    // Any value but Play stops the timeline.
    playOrStop.Get() == PlayOrNot::Play ? timeline->Play() : timeline->Stop();
  }
};

// Holds an object where it is.
class StopAction : public ActionTask {
 public:
  void DeclareFields(Fields& f) override { f("GoObj", GoObj); }

  ObjectParameter GoObj;

 private:
  void OnExecute() override {
    if (SceneObject* object = GoObj.Get()) object->SetPosition(object->position());
    EndAction(true);
  }
};

}  // namespace

// These strings are what the trees refer to, so they must stay as they are when a class is
// renamed.
void RegisterAnimatorTasks(TypeRegistry& types) {
  types.Add<CheckAnimator>("CheckAnimator");
  types.Add<PlayCutScene>("PlayCutScene");
  types.Add<SetAnimatorValue<bool, &Animator::SetBool>>("SetAnimatorBool");
  types.Add<SetAnimatorValue<float, &Animator::SetFloat>>("SetAnimatorFloat");
  types.Add<SetAnimatorMember<MovingStatus>>("SetAnimatorEnum");
  types.Add<SetAnimatorMember<MeleeAttackStage>>("SetAnimatorMeleeStageEnum");
  types.Add<SetAnimatorMember<ShootChargeStage>>("SetAnimatorShootChargeEnum");
  types.Add<SetAnimatorMember<HurtStatus>>("SetHurtEnum");
  types.Add<SetAnimatorShootEnum>("SetAnimatorShootEnum");
  types.Add<SetAnimatorTrigger>("SetAnimatorTrigger");
  types.Add<StopAction>("StopAction");
}

}  // namespace tarsk
