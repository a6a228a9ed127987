#pragma once

#include "engine/scene/behaviour.h"
#include "game/core/upward_calls.h"
#include "game/world/listener_holder.h"

namespace tarsk {

// Whether the camera keeps `_dir`, or takes its direction from where it starts.
ENGINE_ENUM(DirectionMode, Default45, CustomWithCurrentPos);
ENGINE_ENUM(LerpMode, Linear, Smooth);

// Follows a target from a fixed direction, and pans only when that leaves a free box around the
// point it looks at.
class CameraControl : public Behaviour, public IFollowCamera, public IAnyGameReadyListener {
 public:
  // The one on the main camera; null when there is none.
  static CameraControl* Main();
  // Ignores the height.
  static bool InBox(const Vec3& point, const Vec3& lower, const Vec3& upper);
  static bool Approximately(const Vec3& a, const Vec3& b);

  void DeclareFields(Fields& f) override;

  void BindTarget(SceneObject& target);
  void ResetCameraHeight();
  void UpdateCareraMaxHeight(float moreDistance, float moreDistanceMax);
  float Getdistance() const { return _distance; }
  float distance() const override { return _distance; }
  void OnAnyGameReady(GenericEntity&) override {}

  Handle<SceneObject> _target;
  float _distance = 3;
  // As it is at the start, this limits how far the camera rises with a hook.
  float distanceMax = 50;
  float _lerpSpeed = 1;
  float _lerpSpeedHorizon = 1;
  Vec3 _offset{};
  DirectionMode _mode = DirectionMode::Default45;
  LerpMode _lerpMode = LerpMode::Smooth;
  // From the point it looks at towards the camera.
  Vec3 _dir{0, 0.5f, -0.5f};
  // Whether it leads in the direction of the steering, by the length `volume`.
  bool offSetWithInputDirection = false;
  float volume = 3;
  // Half the free box, in x and z.
  Vec2 freeBoxExtension{2, 2};
  // Nothing reads this.
  float _curDistance = 0;

 private:
  void OnStart() override;
  void OnDestroy() override { _genericEntity.Drop(); }
  void OnLateFrame() override;
  Vec3 PointToLookAt() const;
  void EaseLead();

  Vec3 _tarPos{};
  Vec3 _lerpResult{};
  Vec3 _inputDirectionOffset{};
  ListenerHolder _genericEntity;
};

}  // namespace tarsk
