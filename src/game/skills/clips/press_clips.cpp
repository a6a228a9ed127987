/*
 * Turns raw button input into flags on the actor, which the reaction clip later reads to choose
 * the next move. PressCheckClip does the common part: it counts updates, waits for its first frame
 * and makes sure that both the input and the SkillControl are there before it calls Check. The
 * subclasses decide which presses, releases or holds count. The two speed-up clips do the same for
 * ExtraControl and do not wait for a frame. The flags stay on the entity after a clip ends, so a
 * press can be used by a clip that runs later.
 */
#include "engine/base/clock.h"
#include "engine/base/codecs.h"
#include "game/core/lookups.h"
#include "game/skills/actor_clip.h"
#include "game/skills/clips/clips.h"
#include "game/skills/clips/press_flags.h"

// "Left" is the melee button and "right" the hook button.
namespace tarsk {

ENGINE_ENUM(ClickCheckType, checkLeft, checkRight, checkBoth);
ENGINE_ENUM(ClickUpCheckType, leftClickUp, rightClickUp);

namespace {

using Flags = SkillControlComponent;

// Both tests work by exclusion, so checkBoth passes each of them.
bool ChecksLeft(ClickCheckType type) { return type != ClickCheckType::checkRight; }
bool ChecksRight(ClickCheckType type) { return type != ClickCheckType::checkLeft; }

// Only raises a flag, never lowers it, and skips the replacement when the flag is already up. The
// actor must have a SkillControl whenever the condition is true, because the flag is read from it
// directly.
void RaiseIf(bool condition, GameEntity& actor, PressFlag flag) {
  if (condition && !(actor.skillControl().*flag)) SetPressFlag(actor, flag, true);
}

// Records the player's presses on the actor's SkillControl, from its `beginCheckFrame`th update on.
class PressCheckClip : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override {
    AGEClipBase::DeclareFields(f("beginCheckFrame", beginCheckFrame));
  }

  int beginCheckFrame = 0;

 protected:
  // Called on each entry. An override must call the base version too, or the frame count would
  // carry over from the previous run.
  virtual void resetClip() { frame = 0; }
  virtual void Check(GameEntity& actor, const AttackInput& input) = 0;

 private:
  void OnEnter() override { resetClip(); }
  void Update(GameEntity& actor) override {
    // The count starts at 0 and goes up even when there is no input to check. With beginCheckFrame
    // at 3, the first three updates are skipped and the fourth is the first to check; with 0, the
    // first one checks.
    if (frame++ < beginCheckFrame) return;
    InputContext& input = World().input();
    if (actor.hasSkillControl() && input.hasAttackInput()) Check(actor, input.attackInput());
  }

  int frame = 0;
};

// Adds a choice of button whose enum depends on the clip: clicks can be checked for both buttons
// at once, releases for only one.
template <class CheckType>
class TypedPressCheckClip : public PressCheckClip {
 public:
  void DeclareFields(Fields& f) override {
    PressCheckClip::DeclareFields(f("checkType", checkType));
  }

  CheckType checkType{};
};

class SingleClickCheckClip : public TypedPressCheckClip<ClickCheckType> {
  void Check(GameEntity& actor, const AttackInput& input) override {
    RaiseIf(ChecksLeft(checkType) && input.meleeOperationDown, actor, &Flags::leftPressControl);
    RaiseIf(ChecksRight(checkType) && input.shootOperationDown, actor, &Flags::rightPressControl);
  }
};

class ClickUpCheckClip : public TypedPressCheckClip<ClickUpCheckType> {
  void Check(GameEntity& actor, const AttackInput& input) override {
    const bool left = checkType == ClickUpCheckType::leftClickUp;
    RaiseIf(left && input.meleeOperationUp, actor, &Flags::leftPressUpControl);
    RaiseIf(!left && input.shootOperationUp, actor, &Flags::rightPressUpControl);
  }
};

// Keeps a whole click, down and then up, for a reaction clip that begins later.
class PressControlSaveClip : public TypedPressCheckClip<ClickCheckType> {
  void resetClip() override {
    PressCheckClip::resetClip();
    leftDownFlag = rightDownFlag = false;
  }
  void Check(GameEntity& actor, const AttackInput& input) override {
    // The down is remembered across updates because the up usually comes in a later one. An up
    // whose down came before checking began finds no down here and is not saved.
    leftDownFlag |= input.meleeOperationDown;
    rightDownFlag |= input.shootOperationDown;
    RaiseIf(ChecksLeft(checkType) && leftDownFlag && input.meleeOperationUp, actor,
            &Flags::leftPressControlSave);
    RaiseIf(ChecksRight(checkType) && rightDownFlag && input.shootOperationUp, actor,
            &Flags::rightPressControlSave);
  }

  bool leftDownFlag = false;
  bool rightDownFlag = false;
};

// Follows which buttons are held, and records a release only after a hold of `holdTime`.
class HoldPressCheckClip : public PressCheckClip {
 public:
  void DeclareFields(Fields& f) override { PressCheckClip::DeclareFields(f("holdTime", holdTime)); }

  float holdTime = 0.3f;

 private:
  void Check(GameEntity& actor, const AttackInput& input) override {
    RaiseIf(input.meleeOperationDown, actor, &Flags::leftPressHold);
    RaiseIf(input.shootOperationDown, actor, &Flags::rightPressHold);
    // Time is added by the flag, not by the input, so a button already marked as held before this
    // clip began gains time as well.
    if (actor.skillControl().leftPressHold) leftHoldtime += DeltaTime();
    if (actor.skillControl().rightPressHold) rightHoldtime += DeltaTime();
    SetPressFlag(actor, &Flags::rightPressControl, false);
    // Clearing must come before the releases below, or a long release recorded in this update
    // would be lost at once. A left release recorded here thus lasts until the next update that is
    // checked.
    SetPressFlag(actor, &Flags::leftPressUpControl, false);
    if (input.meleeOperationUp) {
      Release(actor, leftHoldtime, &Flags::leftPressHold, &Flags::leftPressUpControl);
    }
    if (input.shootOperationUp) {
      Release(actor, rightHoldtime, &Flags::rightPressHold, &Flags::rightPressUpControl);
    }
  }

  void Release(GameEntity& actor, float& held, PressFlag hold, PressFlag longRelease) const {
    // The held time goes back to 0 after a short hold too, so that short holds do not add up. With
    // holdTime at 0.3 and updates of 0.125, a release in the second update of a press has 0.25 and
    // is not recorded; one in the third has 0.375 and is.
    RaiseIf(std::exchange(held, 0.0f) >= holdTime, actor, longRelease);
    if (actor.skillControl().*hold) SetPressFlag(actor, hold, false);
  }

  float leftHoldtime = 0;
  float rightHoldtime = 0;
};

// Null unless the actor has an ExtraControl to record the speed-up button on.
const InputVector* SpeedUpInput(const GameEntity& actor) {
  InputContext& input = World().input();
  return actor.hasExtraControl() && input.hasInputVector() ? &input.inputVector() : nullptr;
}

// Records that the speed-up button went down within its span.
class SpeedUpCheckClip : public AGEClipBase {
  void Enter(GameEntity& actor) override {
    if (!actor.hasExtraControl()) return;
    const ExtraControlComponent was = actor.extraControl();
    // Forgets a press from before the span. The other two values are passed on as they were,
    // because a replacement sets all three.
    actor.ReplaceExtraControl(false, was.speedUpOperationPrev, was.speedUpHold);
  }
  void Update(GameEntity& actor) override {
    const InputVector* input = SpeedUpInput(actor);
    // Only the change from up to down counts, so a button held since before the clip does not
    // register. The press also marks the button as held.
    if (!input || !input->speedUpOperation || input->speedUpOperationPrev) return;
    const ExtraControlComponent was = actor.extraControl();
    if (!was.speedUpOperation) actor.ReplaceExtraControl(true, was.speedUpOperationPrev, true);
  }
};

// Records that the speed-up button was let go within its span.
class SpeedUpHoldCheckClip : public AGEClipBase {
  static void SetHold(GameEntity& actor, bool hold) {
    const ExtraControlComponent was = actor.extraControl();
    actor.ReplaceExtraControl(was.speedUpOperation, was.speedUpOperationPrev, hold);
  }
  void Enter(GameEntity& actor) override {
    // Takes the button as held at first. Update lowers the mark when it finds the button up and
    // does not raise it again, so letting go once counts for the rest of the span.
    if (actor.hasExtraControl()) SetHold(actor, true);
  }
  void Update(GameEntity& actor) override {
    const InputVector* input = SpeedUpInput(actor);
    if (input && !input->speedUpOperation && actor.extraControl().speedUpHold) {
      SetHold(actor, false);
    }
  }
};

}  // namespace

// PressCheckClip and its template are bases without a Check of their own, so they are not
// registered.
void RegisterPressClips(TypeRegistry& types) {
  types.Add<ClickUpCheckClip>("ClickUpCheckClip");
  types.Add<HoldPressCheckClip>("HoldPressCheckClip");
  types.Add<PressControlSaveClip>("PressControlSaveClip");
  types.Add<SingleClickCheckClip>("SingleClickCheckClip");
  types.Add<SpeedUpCheckClip>("SpeedUpCheckClip");
  types.Add<SpeedUpHoldCheckClip>("SpeedUpHoldCheckClip");
}

}  // namespace tarsk
