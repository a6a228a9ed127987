/*
 * Binds a pooled timeline to an actor and resets speeds when it stops. InitWithActor hands the
 * actor to the groups that can hold it and then prepares the timeline; OnDisable forgets the
 * actor, so that the copy can serve another. The free functions find an actor's own timelines, and
 * CutSceneUtil maps abilities to stages and addresses.
 */
#include "game/skills/binder.h"

#include "engine/animation/animator.h"
#include "engine/base/codecs.h"
#include "game/core/lookups.h"
#include "game/skills/actor_clip.h"

namespace tarsk {

void CutSceneCustomBinder::DeclareFields(Fields& f) {
  Timeline::DeclareFields(f("_attackRateEffective", _attackRateEffective));
}

bool CutSceneCustomBinder::Binds(const TimelineGroup& group) {
  return dynamic_cast<const AGEGroup*>(&group) != nullptr;
}

void CutSceneCustomBinder::InitWithActor(GameEntity& actor, const std::string& pooledAgePath) {
  // Stays with the first actor until OnDisable, though a later call still rebinds the groups.
  if (!_actorEn) _actorEn = &actor;
  for (const auto& group : groups) {
    group->initialTransformation = InitialTransformation::kKeep;
    if (auto* ageGroup = dynamic_cast<AGEGroup*>(group.get())) ageGroup->Bind(actor, pooledAgePath);
  }
  Prepare();
}

void CutSceneCustomBinder::OnDisable() {
  // The base goes first, so a stop that happened there would still find the actor in Stoped.
  Timeline::OnDisable();
  _actorEn = nullptr;
}

void CutSceneCustomBinder::Stoped() {
  if (!_attackRateEffective || !_actorEn || !_actorEn->hasActor()) return;
  if (Animator* animator = _actorEn->actor().animator.get()) animator->speed = 1;
  playbackSpeed = 1;
}

CutSceneCustomBinder* AbilityTimeline(const GameEntity& actor, ActorAbility ability) {
  return actor.hasSkill() ? actor.skill().abilities.ValueOr(ability).get() : nullptr;
}

CutSceneCustomBinder* CoolDownTimeline(const GameEntity& actor, ActorAbility ability) {
  if (!actor.hasSkillCoolDown()) return nullptr;
  return actor.skillCoolDown().coolDownAbility.ValueOr(ability).get();
}

MeleeAttackStage CutSceneUtil::GetAttackStateByAbility(ActorAbility ability) {
  if (ability > ActorAbility::MeleeToShoot) return MeleeAttackStage::None;
  // Relies on both enums running in the same order, with the stages one number ahead: ability 0
  // becomes stage 1.
  return static_cast<MeleeAttackStage>(static_cast<int>(ability) + 1);
}

ShootChargeStage CutSceneUtil::GetShootStageByAbility(ActorAbility ability) {
  return ability == ActorAbility::MeleeToShoot ? ShootChargeStage::ShootToMeleeStage
                                               : ShootChargeStage::None;
}

const std::string* CutSceneUtil::GetCutAddressByAbility(const GameEntity& actorEntity,
                                                        ActorAbility ability) {
  return FindTimelineAddress(actorEntity, ability);
}

}  // namespace tarsk
