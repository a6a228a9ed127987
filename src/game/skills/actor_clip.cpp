/*
 * Ties a timeline to one actor. AGEGroup::Bind stores the body and entity in the group and copies
 * them into its clips, while tracks look them up through their group when asked. The engine's
 * enter, update and exit calls then pass to the clip's own versions with the entity, as long as it
 * exists.
 */
#include "game/skills/actor_clip.h"

namespace tarsk {
namespace {

const AGEGroup* BindingOf(const TimelineTrack& track) {
  return dynamic_cast<const AGEGroup*>(&track.group());
}

}  // namespace

void AGEGroup::Bind(GameEntity& entity, const std::string& path) {
  _actor = entity.actor().gameObject;
  actorEntity = &entity;
  pooledAgePath = path;
  for (const auto& track : tracks) {
    for (const auto& clip : track->clips) {
      // Clips of other classes are skipped, and one added after Bind has no actor until the next
      // Bind.
      if (auto* actorClip = dynamic_cast<AGETickClipBase*>(clip.get())) {
        actorClip->_actor = _actor;
        actorClip->_actorEntity = actorEntity;
      }
    }
  }
}

SceneObject* AGEGroup::actor() const {
  // The body remembered by Bind wins; the entity's present body is used when that handle is empty.
  if (_actor || !actorEntity || !actorEntity->hasActor()) return _actor.get();
  return actorEntity->actor().gameObject.get();
}

SceneObject* AbilityTrack::actor() const {
  const AGEGroup* binding = BindingOf(*this);
  return binding ? binding->actor() : nullptr;
}

GameEntity* AbilityTrack::actorEntity() const {
  const AGEGroup* binding = BindingOf(*this);
  return binding ? binding->actorEntity.get() : nullptr;
}

const std::string* AbilityTrack::cutsceneAddress() const {
  const AGEGroup* binding = BindingOf(*this);
  return binding && !binding->pooledAgePath.empty() ? &binding->pooledAgePath : nullptr;
}

void AGETickClipBase::OnEnter() {
  if (_actorEntity) Enter(*_actorEntity);
}

void AGETickClipBase::OnUpdate(float) {
  if (_actorEntity) Update(*_actorEntity);
}

void AGETickClipBase::OnExit() {
  if (_actorEntity) Exit(*_actorEntity);
}

CutSceneCustomBinder* AGEClipBase::cutsceneBinder() const {
  return dynamic_cast<CutSceneCustomBinder*>(&timeline());
}

const std::string* AGEClipBase::cutsceneAddress() const {
  const auto* abilityTrack = dynamic_cast<const AbilityTrack*>(&track());
  return abilityTrack ? abilityTrack->cutsceneAddress() : nullptr;
}

}  // namespace tarsk
