#include "engine/base/codecs.h"
#include "game/skills/actor_clip.h"
#include "game/skills/clips/clips.h"

namespace tarsk {
namespace {

// The actor is in its shooting stance for the clip's span.
class ChangeShootClip : public AGEClipBase {
  void Enter(GameEntity& entity) override { entity.isShootingStatus(true); }
  void Exit(GameEntity& entity) override { entity.isShootingStatus(false); }
};

// These two only mark a span for whoever reads the timeline.
class MeleeAttackClip : public AGEClipBase {};

class TeleportSKillClip : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override {
    AGEClipBase::DeclareFields(f("_targetVector3", _targetVector3));
  }

  Vec3 _targetVector3{};
};

// Begins a melee chain whenever its timeline's object is shown.
class AutoPerformClip : public AGEClipBase {
  void OnTimelineEnabled() override {
    GameEntity* entity = actorEntity();
    if (entity && !entity->hasMeleeAttackStatus()) {
      entity->AddMeleeAttackStatus(MeleeAttackStage::MeleeAttackStage1);
    }
  }
};

// Plays another of the actor's timelines when it ends.
class CutsceneChangeClip : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override { AGEClipBase::DeclareFields(f("ability", ability)); }

  ActorAbility ability{};
  Handle<CutSceneCustomBinder> targetCutscene;

 private:
  bool OnInitialize() override {
    auto* target = actorEntity() ? AbilityTimeline(*actorEntity(), ability) : nullptr;
    if (target) targetCutscene = target;
    return true;
  }
  void OnExit() override {
    if (targetCutscene) targetCutscene->Play();
  }
};

// When it ends it moves the melee chain on, or ends the chain or the shooting stance.
class SkillProcessClip : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override {
    f("targetMeleeStage", targetMeleeStage)("targetShootStage", targetShootStage);
    AGEClipBase::DeclareFields(f("isShoot", isShoot)("deleteState", deleteState));
  }

  MeleeAttackStage targetMeleeStage{};
  ShootChargeStage targetShootStage{};
  bool isShoot = false;
  bool deleteState = false;

 private:
  void Exit(GameEntity& entity) override {
    if (isShoot) {
      if (deleteState) entity.isShootingStatus(false);
    } else if (entity.hasMeleeAttackStatus()) {
      deleteState ? entity.RemoveMeleeAttackStatus()
                  : entity.ReplaceMeleeAttackStatus(targetMeleeStage);
    }
  }
};

class DamageStageClip : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override {
    AGEClipBase::DeclareFields(f("targetHurtStatus", targetHurtStatus)("deleteFlag", deleteFlag));
  }

  HurtStates targetHurtStatus{};
  bool deleteFlag = true;

 private:
  void Enter(GameEntity& entity) override {
    if (entity.hasDamageStatus()) entity.ReplaceDamageStatus(targetHurtStatus);
  }
  void Exit(GameEntity& entity) override {
    if (deleteFlag && entity.hasDamageStatus()) entity.RemoveDamageStatus();
  }
};

}  // namespace

void RegisterStageClips(TypeRegistry& types) {
  types.Add<AutoPerformClip>("AutoPerformClip");
  types.Add<ChangeShootClip>("ChangeShootClip");
  types.Add<CutsceneChangeClip>("CutsceneChangeClip");
  types.Add<DamageStageClip>("DamageStageClip");
  types.Add<MeleeAttackClip>("MeleeAttackClip");
  types.Add<SkillProcessClip>("SkillProcessClip");
  types.Add<TeleportSKillClip>("TeleportSKillClip");
}

}  // namespace tarsk
