/*
 * Puts an actor into a passing state for the span of a timeline: locked movement or turning, the
 * stun, or a forced slide. The state lives mostly in the entity's components, so other systems see
 * it and may change it while a clip runs. The lock is therefore written again on update, and the
 * slide waits for a component that is added elsewhere.
 */
#include "engine/base/clock.h"
#include "engine/base/codecs.h"
#include "game/core/sound_util.h"
#include "game/skills/clips/boost_clip.h"
#include "game/skills/clips/clips.h"
#include "game/views/actor_parts.h"
#include "game/views/hud_view.h"

namespace tarsk {
namespace {

// Keeps the actor from moving, turning or both for the clip's span.
class ActingLockClip : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override {
    AGEClipBase::DeclareFields(f("moveFlag", moveFlag)("turnFlag", turnFlag));
  }

  bool moveFlag = false;
  bool turnFlag = false;

 private:
  void Enter(GameEntity& entity) override { entity.ReplaceActingLock(moveFlag, turnFlag); }
  void Update(GameEntity& entity) override {
    // A lock on both movement and turning is left alone, whoever set it. Anything less is written
    // again from the two flags, so a lock that was cleared during the span comes back on the next
    // update.
    const bool holdsBoth = entity.hasActingLock() && entity.actingLock().actorMoveLock &&
                           entity.actingLock().actorTurnLock;
    if (!holdsBoth) Enter(entity);
  }
  void Exit(GameEntity& entity) override { entity.ReplaceActingLock(false, false); }
};

// The stun. An actor that has been hooked again by its end stays held.
class ActorStuckClip : public AGEClipBase {
  void Enter(GameEntity& entity) override {
    if (!entity.hasActorMove()) return;
    if (entity.isPlayer()) SoundUtil::Play(&SoundUtil::sfxBattleDizzy);
    SetMovingStatus(entity, MovingStatus::Dizzy);
    if (HudView* hud = FindHudView(entity)) hud->DizzyShow();
  }

  void Exit(GameEntity& entity) override {
    if (!entity.hasActorGetStuck()) return;
    // The component is replaced, not removed. Its stuck state survives only if it was set and the
    // actor is hooked: stuck and hooked gives true, stuck but not hooked gives false.
    entity.ReplaceActorGetStuck(entity.hasBeHooked() && entity.actorGetStuck().isStucking, true);
    if (entity.hasActorMove()) SetMovingStatus(entity, MovingStatus::Stop);
    if (HudView* hud = FindHudView(entity)) hud->NoneDizzyCountdown();
  }
};

// Carries the actor along its knock-back until the time of that is up.
class VectorMoveClip : public AGEClipBase {
  void OnTimelineEnabled() override {
    timeCount = 0;
    hasSeenMove_ = actorEntity() && actorEntity()->hasExtraPlayerMove();
  }

  void Update(GameEntity& entity) override {
    // The clip may start before the move is there. The update that first finds it only notes this,
    // and time and movement begin with the next one.
    if (!hasSeenMove_) {
      hasSeenMove_ = entity.hasExtraPlayerMove();
      return;
    }
    timeCount += DeltaTime();
    if (!entity.hasExtraPlayerMove()) return;
    const ExtraPlayerMoveComponent move = entity.extraPlayerMove();
    const Vec3 step = Flattened(move.targeVector) * move.extraMoveValue * DeltaTime();
    entity.ReplacePosition(entity.position().value + step);
    // The step comes before this test, so the last update still moves the actor. With a limit of
    // 0.1 and updates of 0.04, the count reaches 0.12 on the third step, and then the move is
    // removed.
    if (timeCount >= move.timeCount) entity.RemoveExtraPlayerMove();
  }

  void OnExit() override { timeCount = 0; }

  float timeCount = 0;
  bool hasSeenMove_ = false;
};

}  // namespace

void RegisterConditionClips(TypeRegistry& types) {
  types.Add<ActingLockClip>("ActingLockClip");
  types.Add<ActorStuckClip>("ActorStuckClip");
  // This clip is declared in boost_clip.h; the others are local to this file.
  types.Add<AttributeExtralAddedClip>("AttributeExtralAddedClip");
  types.Add<VectorMoveClip>("VectorMoveClip");
}

}  // namespace tarsk
