/*
 * Decides which move follows the current one. The check clips leave presses as flags on the actor;
 * on entry and on each update the reaction clip compares them with its list of rows, each pairing
 * a kind of press with an ability. A match sets the actor's new status, starts the timeline of the
 * new ability where one is needed, and stops the current one. The member nextMove records that a
 * move was handed over: it ends the checking and keeps Exit from clearing the status that the new
 * move relies on.
 */
#include "engine/base/codecs.h"
#include "engine/base/log.h"
#include "game/core/game_util.h"
#include "game/core/lookups.h"
#include "game/skills/actor_clip.h"
#include "game/skills/check_util.h"
#include "game/skills/clips/clips.h"
#include "game/skills/clips/press_flags.h"
#include "game/views/actor_parts.h"

namespace tarsk {

// clang-format off
ENGINE_ENUM(ControlReactiveType,
            None, leftPress, rightPress, leftHoldUp, rightHoldUp, holdLeftAndRightPress,
            leftClickUp, rightClickUp, holdSpeedupAndleftPress, clickSpeedUp);
// clang-format on

namespace {

using Flags = SkillControlComponent;
using enum ControlReactiveType;

constexpr float kTeleportAngle = 45;
// A teleport ends this far short of its target.
constexpr float kTeleportGap = 0.5f;

// One row of the reaction list. A row left at None never reacts.
struct ControlToSkillSetting {
  void DeclareFields(Fields& f) { f("reactType", reactType)("ability", ability); }

  ControlReactiveType reactType = None;
  ActorAbility ability{};
};

void resetLeftPress(GameEntity& actor) { SetPressFlag(actor, &Flags::leftPressControl, false); }
void resetRightPress(GameEntity& actor) { SetPressFlag(actor, &Flags::rightPressControl, false); }
void resetLeftUp(GameEntity& actor) { SetPressFlag(actor, &Flags::leftPressUpControl, false); }
void resetRightUp(GameEntity& actor) { SetPressFlag(actor, &Flags::rightPressUpControl, false); }
// Clears the click, so that one press starts one dash, but leaves the speed-up button marked as
// held, which a teleport requires.
void resetExtralClick(GameEntity& actor) { actor.ReplaceExtraControl(false, false, true); }

void performTargetCutsene(GameEntity& actor, ActorAbility ability) {
  // Null when the actor has no such timeline. Then nothing is played, though the status that the
  // caller sets still changes.
  CutSceneCustomBinder* timeline = AbilityTimeline(actor, ability);
  if (!timeline) return;
  GameUtil::AddToSkillDiction(actor, ability, timeline);
  timeline->Play();
}

void EndMelee(GameEntity& actor) {
  if (actor.hasMeleeAttackStatus()) actor.RemoveMeleeAttackStatus();
}

void Dash(GameEntity& actor) {
  actor.isShootingStatus(false);
  EndMelee(actor);
  const InputVector& steering = World().input().inputVector();
  // The stick's x and y become x and z on the ground: (3, 4) gives the direction (0.6, 0, 0.8).
  const Vec3 direction = Normalized(Vec3(steering.x, 0, steering.y));
  // The dash is added, not replaced, so the caller must have made sure that none is running. The
  // second argument tells whether there is a direction at all.
  actor.AddActorDash(direction, direction != Vec3(0), 0);
  SetMovingStatus(actor, MovingStatus::Dash);
  resetExtralClick(actor);
}

void TeleportTo(GameEntity& actor, const GameEntity& target) {
  const Vec3 from = actor.actor().gameObject->position();
  const Vec3 way = target.actor().gameObject->position() - from;
  // Both tests come before any change, so a target out of the angle or already within the gap
  // leaves the actor's dash and status as they were. The second also keeps a zero vector away from
  // the Normalized call below.
  if (!CheckUtil::CheckActorFaceto(actor, target, kTeleportAngle)) return;
  if (glm::length(way) <= kTeleportGap) return;

  if (actor.hasActorDash()) {
    actor.RemoveActorDash();
    SetMovingStatus(actor, MovingStatus::Stop);
  }
  performTargetCutsene(actor, ActorAbility::Teleport);
  // The end point lies on the line to the target, short by the gap: from x = 0 to a target at x =
  // 5, the actor lands at 4.5.
  actor.ReplaceActorTeleport(from + way - Normalized(way) * kTeleportGap);
  actor.ReplaceMeleeAttackStatus(MeleeAttackStage::MeleeAttackStage1);
}

// Chooses the next move of a combo from the presses that the check clips have recorded, and hands
// over to it. If it ends without a hand-over, the melee chain ends with it.
class SkillControlReactiveClip : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override { AGEClipBase::DeclareFields(f("reactList", reactList)); }

  std::vector<ControlToSkillSetting> reactList;

 private:
  bool OnInitialize() override {
    // Nothing else lowers nextMove, so after a hand-over the clip reacts no more until it is
    // initialized again.
    nextMove = false;
    if (actorEntity()) actorEntity()->isAttackBackStatus(true);
    return true;
  }

  void Enter(GameEntity& actor) override { checkSaveControl(actor); }

  void Update(GameEntity& actor) override {
    if (!nextMove) checkSkillList(actor);
  }

  void Exit(GameEntity& actor) override {
    // After a hand-over the status belongs to the next move, so nothing is cleared here.
    if (nextMove) return;
    actor.isAttackBackStatus(false);
    // SkillControl is removed only during a melee attack, so this test must come before EndMelee
    // takes the melee status away.
    if (actor.hasMeleeAttackStatus() && actor.hasSkillControl()) actor.RemoveSkillControl();
    EndMelee(actor);
  }

  // Uses a click saved before this clip began, so that an early press still continues the combo.
  // Only leftPress rows look at it.
  void checkSaveControl(GameEntity& actor) {
    for (const auto& [type, ability] : reactList) {
      if (type != leftPress || !actor.hasSkillControl()) continue;
      if (!actor.skillControl().leftPressControlSave) continue;
      // Cleared before the move is made, so one saved click serves only the first leftPress row,
      // even if the ability of that row has no melee stage.
      SetPressFlag(actor, &Flags::leftPressControlSave, false);
      changeAttackStage(actor, ability);
    }
  }

  // Every row whose condition holds acts, also after an earlier one has.
  void checkSkillList(GameEntity& actor) {
    for (const auto& [type, ability] : reactList) {
      if (type == holdSpeedupAndleftPress) {
        if (ability == ActorAbility::Teleport) checkTeleport(actor);
      } else if (type == clickSpeedUp) {
        // Dash clears the click and adds the dash component, so a second row of this type does
        // nothing in the same pass. It does not set nextMove, and this timeline goes on.
        if (!actor.hasActorDash() && actor.extraControl().speedUpOperation) Dash(actor);
      } else if (type != None) {
        // Ends the whole pass, not just this row: speed-up rows placed after a press row are not
        // reached without a SkillControl.
        if (!actor.hasSkillControl()) return;
        ReactToPress(actor, type, ability);
      }
    }
  }

  void ReactToPress(GameEntity& actor, ControlReactiveType type, ActorAbility ability) {
    // Read afresh for each row, so a row sees what earlier ones have used up. Of two leftPress
    // rows, the first clears the press and the second finds none.
    const Flags flags = actor.skillControl();
    if (type == leftPress && flags.leftPressControl) {
      changeAttackStage(actor, ability);
      // The press is used up even if the ability has no melee stage and nothing was changed.
      resetLeftPress(actor);
    } else if ((type == rightPress || type == holdLeftAndRightPress) && flags.rightPressControl &&
               flags.leftPressHold) {
      // Both types need the left button held as well as the right one pressed. Only rightPress
      // uses the press up; with holdLeftAndRightPress it stays for later rows.
      changeAttackStage(actor, ability);
      if (type == rightPress) resetRightPress(actor);
    } else if ((type == leftHoldUp || type == leftClickUp) && flags.leftPressUpControl) {
      // A leftHoldUp row leaves the flag in place, so later rows can still react to the same
      // release, while leftClickUp clears it.
      changeAttackStage(actor, ability);
      if (type == leftClickUp) resetLeftUp(actor);
    } else if ((type == rightHoldUp || type == rightClickUp) && flags.rightPressUpControl) {
      changeShootStage(actor, ability);
      if (type == rightClickUp) resetRightUp(actor);
    }
  }

  void changeAttackStage(GameEntity& actor, ActorAbility ability) {
    const MeleeAttackStage stage = CutSceneUtil::GetAttackStateByAbility(ability);
    if (stage == MeleeAttackStage::None) return;
    actor.isAttackBackStatus(false);
    // Must be set before the timeline is stopped below. Otherwise an Exit that follows would
    // remove the melee status just given to the next stage.
    nextMove = true;
    if (actor.hasActorDash()) actor.RemoveActorDash();
    actor.ReplaceMeleeAttackStatus(stage);
    // The melee system starts the first stage when it sees it.
    if (stage != MeleeAttackStage::MeleeAttackStage1) performTargetCutsene(actor, ability);
    setCutSceneStop(actor);
  }

  void changeShootStage(GameEntity& actor, ActorAbility ability) {
    if (CutSceneUtil::GetShootStageByAbility(ability) != ShootChargeStage::None) {
      // Exit does nothing after a hand-over, so the melee status and the attack-back flag have to
      // be cleared here.
      nextMove = true;
      EndMelee(actor);
      actor.isShootingStatus(true);
      actor.isAttackBackStatus(false);
      performTargetCutsene(actor, ability);
      setCutSceneStop(actor);
    } else if (actor.isShootingStatus()) {
      setCutSceneStop(actor);
      actor.isShootingStatus(false);
      actor.isAttackBackStatus(false);
    }
  }

  void checkTeleport(GameEntity& actor) {
    // A teleport needs both a recorded left release and the speed-up button marked as held. If
    // either is missing, the row has no effect and the timeline goes on.
    if (!actor.hasSkillControl() || !actor.skillControl().leftPressUpControl) return;
    if (!actor.hasExtraControl() || !actor.extraControl().speedUpHold) return;
    if (const GameEntity* target = CheckUtil::CheckNerestLockActor(actor)) {
      TeleportTo(actor, *target);
      nextMove = true;
    }
    resetLeftPress(actor);
    // Reached with or without a target, so the timeline stops in both cases.
    setCutSceneStop(actor);
  }

  // Callers that start another timeline do so first, and then stop this one here.
  void setCutSceneStop(GameEntity& actor) const {
    timeline().Stop();
    removeCutsceneFromCollector(actor);
  }

  void removeCutsceneFromCollector(GameEntity& actor) const {
    const std::string* address = cutsceneAddress();
    if (!address) return LogWarning("cutAddress is null");
    // The collector lists timelines by address, so the stopped one is taken out under its own.
    // Without an address there is only a warning, and the collector stays as it is.
    if (actor.hasCutsceneCollector()) actor.cutsceneCollector().cutsceneDiction.erase(*address);
  }

  bool nextMove = false;
};

}  // namespace

void RegisterReactionClip(TypeRegistry& types) {
  types.Add<SkillControlReactiveClip>("SkillControlReactiveClip");
}

}  // namespace tarsk
