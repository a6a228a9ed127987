/*
 * Controls how fast things run and how long an ability must wait. One clip turns an attribute
 * bonus into a playback speed, two deal with cool-downs, and one scales the game clock. A
 * cool-down is a timeline of its own: SkillCoolDownPlayClip starts it from another timeline, and
 * SkillCoolDownClip can mark its span and, for the stun, drive the bar on the HUD.
 */
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/base/codecs.h"
#include "game/core/lookups.h"
#include "game/skills/actor_clip.h"
#include "game/skills/clips/clips.h"
#include "game/skills/timelines.h"
#include "game/views/actor_parts.h"
#include "game/views/hud_view.h"

namespace tarsk {
namespace {

// Sets the speed of its timeline, and maybe of the animator, from an attribute and its bonus.
class SkillClipSpeedUpByAttryClip : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override {
    AGEClipBase::DeclareFields(f("attriType", attriType)("animatorSpeedUp", animatorSpeedUp));
  }

  AttributeEnum attriType{};
  bool animatorSpeedUp = false;

 private:
  static constexpr float kPlainFactor = 0.01f;

  // The two melee attributes take their base and their gain per point of bonus from the actor's
  // config: a base of 1 and a gain of 0.05 make 1.2 at a bonus of 4. Other attributes, or an actor
  // without a config, use 1 plus a hundredth of the bonus, so a bonus of 20 also makes 1.2.
  float SpeedOf(const GameEntity& entity) const {
    const float bonus = AttributeBonus(entity, attriType);
    const ActorConfig* config = entity.actor().actorConfig.get();
    if (config && attriType == AttributeEnum::meleeSpeed) {
      return config->attribute.attackRate + config->attribute.meleeSpeedValue * bonus;
    }
    if (config && attriType == AttributeEnum::meleeCoolDown) {
      return config->attribute.meleeCoolDown + config->attribute.meleeCoolDownValue * bonus;
    }
    return 1 + kPlainFactor * bonus;
  }

  void Enter(GameEntity& entity) override {
    // Worked out once on entry, so a bonus that changes during the span has no effect until the
    // clip is entered again. The clip does not set the speed back when it ends.
    const float speed = SpeedOf(entity);
    if (CutSceneCustomBinder* binder = cutsceneBinder()) binder->playbackSpeed = speed;
    if (animatorSpeedUp && entity.actor().animator) entity.actor().animator->speed = speed;
  }
};

// Holds the choice of ability that both cool-down clips need.
class AbilityClip : public AGEClipBase {
 public:
  void DeclareFields(Fields& f) override {
    AGEClipBase::DeclareFields(f("abilityType", abilityType));
  }

  ActorAbility abilityType{};
};

// The span of a cool-down. That of the stun drains the head-up bar once the stun itself is over.
class SkillCoolDownClip : public AbilityClip {
  static constexpr float kStunSeconds = 2;

  // Null for abilities other than the stun, which keeps their cool-downs away from the bar.
  HudView* StunBarOf(const GameEntity& entity) const {
    return abilityType == ActorAbility::GetStuck ? FindHudView(entity) : nullptr;
  }

  void OnEnter() override { timeCount = 0; }
  void Update(GameEntity& entity) override {
    timeCount += DeltaTime();
    HudView* hud = StunBarOf(entity);
    // The bar falls from 1 to 0 over what is left after the stun. With a length of 6 it gets 1 at
    // 2 seconds, 0.5 at 4 and 0 at 6. A length of 2 or less leaves nothing to drain, and returning
    // here also avoids a division by zero.
    if (!hud || length <= kStunSeconds) return;
    hud->UpdateDizzyProcess(1 - (timeCount - kStunSeconds) / (length - kStunSeconds));
  }
  void Exit(GameEntity& entity) override {
    if (HudView* hud = StunBarOf(entity)) hud->HideDizzy();
  }

  float timeCount = 0;
};

// Starts an ability's cool-down, unless that is running.
class SkillCoolDownPlayClip : public AbilityClip {
  void Enter(GameEntity& entity) override {
    if (auto* coolDown = CoolDownTimeline(entity, abilityType)) PlayTimeline(*coolDown);
  }
};

// Sets the time scale of the whole game for its span.
class TimeScaleClip : public TimelineClip {
 public:
  TimeScaleClip() { length = 1; }

  void DeclareFields(Fields& f) override { TimelineClip::DeclareFields(f("timeScale", timeScale)); }

  float timeScale = 1;

 private:
  void OnEnter() override { Service<Clock>().SetTimeScale(timeScale); }
  // Goes back to 1, not to the scale that was set before the clip.
  void OnExit() override { Service<Clock>().SetTimeScale(1); }
};

}  // namespace

// AbilityClip is only a base, so it is not registered.
void RegisterPaceClips(TypeRegistry& types) {
  types.Add<SkillClipSpeedUpByAttryClip>("SkillClipSpeedUpByAttryClip");
  types.Add<SkillCoolDownClip>("SkillCoolDownClip");
  types.Add<SkillCoolDownPlayClip>("SkillCoolDownPlayClip");
  types.Add<TimeScaleClip>("TimeScaleClip");
}

}  // namespace tarsk
