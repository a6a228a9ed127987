/*
 * Follows a target with a smoothed camera. In a late frame EaseLead shifts the lead, PointToLookAt
 * picks the point to watch, and the wanted place lies _distance away from it along _dir, plus the
 * offsets; the camera then covers part of the way there. Without a target nothing moves; OnStart
 * binds an object named "Player" if there is one, and BindTarget can set another.
 */
#include "game/views/camera_control.h"

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/reference.h"
#include "engine/scene/scene.h"
#include "game/core/lookups.h"

namespace tarsk {
namespace {

constexpr float kMatchDistance = 30;
constexpr float kMatchDistanceMax = 50;

}  // namespace

CameraControl* CameraControl::Main() {
  const Camera* camera = Camera::Main();
  return camera ? camera->object().Get<CameraControl>() : nullptr;
}

bool CameraControl::InBox(const Vec3& point, const Vec3& lower, const Vec3& upper) {
  // The borders count as inside, and height is ignored.
  return point.x >= lower.x && point.x <= upper.x && point.z >= lower.z && point.z <= upper.z;
}

bool CameraControl::Approximately(const Vec3& a, const Vec3& b) {
  return engine::Approximately(a.x, b.x) && engine::Approximately(a.y, b.y) &&
         engine::Approximately(a.z, b.z);
}

void CameraControl::DeclareFields(Fields& f) {
  f("_target", _target)("_distance", _distance)("distanceMax", distanceMax);
  f("_lerpSpeed", _lerpSpeed)("_lerpSpeedHorizon", _lerpSpeedHorizon)("_lerpMode", _lerpMode);
  f("_offset", _offset)("_mode", _mode)("_dir", _dir);
  f("offSetWithInputDirection", offSetWithInputDirection)("volume", volume);
  f("freeBoxExtension", freeBoxExtension);
}

void CameraControl::BindTarget(SceneObject& target) {
  _target = &target;
  _tarPos = target.position() + _offset;
}

void CameraControl::ResetCameraHeight() {
  _distance = kMatchDistance;
  distanceMax = kMatchDistanceMax;
}

void CameraControl::UpdateCareraMaxHeight(float moreDistance, float moreDistanceMax) {
  // Calls add up until ResetCameraHeight: after 30 and 50, adding 5 and 10 gives 35 and 60.
  _distance += moreDistance;
  distanceMax += moreDistanceMax;
}

void CameraControl::OnStart() {
  if (SceneObject* player = Service<Scene>().Find("Player")) {
    BindTarget(*player);
    if (_mode == DirectionMode::CustomWithCurrentPos) {
      // Keeps the direction from the player to where the camera stands at the start; other modes
      // leave _dir alone.
      _dir = Normalized(object().position() - player->position());
    }
  }
  World().game().ReplaceCameraHeightAdjust(0, distanceMax);
  _genericEntity.entity().AddAnyGameReadyListener(this);
}

void CameraControl::OnLateFrame() {
  if (!_target) return;
  GameContext& game = World().game();
  const float rise = game.hasCameraHeightAdjust() ? game.cameraHeightAdjust().adjustHeight : 0;
  // Must come before _tarPos is worked out, which adds the lead it updates.
  EaseLead();
  _tarPos =
      PointToLookAt() + Normalized(_dir) * (_distance + rise) + _offset + _inputDirectionOffset;

  const Vec3 position = object().position();
  // A speed of 5 at 0.02 s gives 0.1, a tenth of the remaining way, so the camera slows as it
  // comes near.
  const float progress = _lerpSpeed * DeltaTime();
  _lerpResult = _lerpMode == LerpMode::Smooth ? Slerp(position, _tarPos, progress)
                                              : Lerp(position, _tarPos, progress);
  object().SetPosition(_lerpResult);
}

// The point it looks at now, moved just far enough for the free box to hold the target.
Vec3 CameraControl::PointToLookAt() const {
  const Vec3 target = _target->position();
  const Vec3 slack(freeBoxExtension.x, 0, freeBoxExtension.y);
  const Vec3 lookedAt = object().position() + object().forward() * _distance;
  // With a target at x 10 and a slack of 2, a point at 9 stays and one at 13 becomes 12. Height
  // has no slack, so it is always the target's.
  return glm::clamp(lookedAt, target - slack, target + slack);
}

void CameraControl::EaseLead() {
  InputContext& input = World().input();
  // Without an input vector the last lead stays as it is.
  if (!offSetWithInputDirection || !input.hasInputVector()) return;
  // The input's y steers along the world's z, and its length is dropped, so volume alone sets how
  // far the lead goes.
  const Vec3 steering = Normalized(Vec3(input.inputVector().x, 0, input.inputVector().y));
  _inputDirectionOffset =
      Lerp(_inputDirectionOffset, steering * volume, _lerpSpeedHorizon * DeltaTime());
}

}  // namespace tarsk
