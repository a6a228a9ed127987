#pragma once

#include <string>
#include <string_view>

#include "game/skills/binder.h"

namespace tarsk {

// The group that holds a timeline's binding. Its tracks and clips ask it for their actor.
class AGEGroup : public TimelineGroup {
 public:
  static constexpr std::string_view name() { return "AGE GROUP"; }

  void Bind(GameEntity& entity, const std::string& path);
  SceneObject* actor() const override;

  Handle<GameEntity> actorEntity;
  std::string pooledAgePath;
  // For an editor of timelines; playing does not read them.
  int referenceMode = 0;
  bool displayVirtualMeshGizmo = true;

 private:
  Handle<SceneObject> _actor;
};

// These answer null while the track is in no AGEGroup, or that is not bound.
class AbilityTrack : public TimelineTrack {
 public:
  SceneObject* actor() const;
  GameEntity* actorEntity() const;
  const std::string* cutsceneAddress() const;
};

// A clip that acts on the actor its timeline is bound to, and has no length unless content gives
// it one. Enter, Update and Exit are left out once the actor's entity is gone.
class AGETickClipBase : public TimelineClip {
 public:
  // The actor's body, which outlives its entity.
  SceneObject* actor() const { return _actor.get(); }
  GameEntity* actorEntity() const { return _actorEntity.get(); }

 protected:
  virtual void Enter(GameEntity&) {}
  virtual void Update(GameEntity&) {}
  virtual void Exit(GameEntity&) {}

  void OnEnter() override;
  void OnUpdate(float timeSinceStart) override;
  void OnExit() override;

 private:
  friend class AGEGroup;

  Handle<SceneObject> _actor;
  Handle<GameEntity> _actorEntity;
};

// The base of most clips.
class AGEClipBase : public AGETickClipBase {
 public:
  static constexpr float kDefaultLength = 0.3f;

  AGEClipBase() { length = kDefaultLength; }

  // Null when its timeline is of another class.
  CutSceneCustomBinder* cutsceneBinder() const;
  // The address its timeline was bound with; null when there is none.
  const std::string* cutsceneAddress() const;
};

}  // namespace tarsk
