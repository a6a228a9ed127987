/*
 * Converts between world, viewport and screen space for a camera and builds its matrices. The
 * point conversions don't use the matrices: they turn a point into the camera's own space and
 * scale it by HalfExtentAt, which is where perspective and orthographic views differ. Screen
 * points are viewport points multiplied by the screen size. Enabled cameras are listed in the
 * Stage, where Main looks for the marked one.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/application.h"
#include "engine/base/codecs.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

// At least one pixel each way, so that the divisions by it hold even for an empty screen.
Vec2 ScreenSize() { return glm::max(Service<Application>().screenSize, Vec2(1)); }

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : Service<Stage>().cameras) {
    if (camera->main) return camera;
  }
  return nullptr;
}

void Camera::DeclareFields(Fields& f) {
  f("main", main)("orthographic", orthographic)("fieldOfView", fieldOfView);
  f("orthographicSize", orthographicSize)("nearPlane", nearPlane)("farPlane", farPlane);
  f("order", order)("layers", layers)("clear", clear)("background", background);
}

void Camera::CheckFields(const DataNode& node) {
  // A perspective view needs a near plane in front of the eye; an orthographic one may start at or
  // behind it.
  if (fieldOfView <= 0 || fieldOfView >= 180 || orthographicSize <= 0 || farPlane <= nearPlane ||
      (!orthographic && nearPlane <= 0)) {
    node.Fail("a camera with these angles and planes sees nothing");
  }
}

void Camera::OnEnable() { Service<Stage>().cameras.Add(*this); }

void Camera::OnDisable() { Service<Stage>().cameras.Remove(*this); }

float Camera::aspect() const { return ScreenSize().x / ScreenSize().y; }

Mat4 Camera::ViewMatrix() const {
  const Quat back = Inverse(object().rotation());
  return ComposeMatrix(back * -object().position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
  if (!orthographic) {
    // Left-handed, as the camera looks along positive z, with depth from -1 to 1 as OpenGL clips
    // it.
    return glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, aspect(), nearPlane, farPlane);
  }
  const Vec2 half = HalfExtentAt(0);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec2 Camera::HalfExtentAt(float distance) const {
  // A field of view of 60 at distance 10 gives 10 * tan(30°), about 5.77. An orthographic view
  // ignores the distance.
  const float height =
      orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegreesToRadians / 2);
  return {height * aspect(), height};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
  const Vec3 seen = Inverse(object().rotation()) * (point - object().position());
  // Keeps the division below from meeting zero for points level with the camera. Other negative
  // depths keep their sign, so ViewportToWorldPoint can undo the result.
  const Vec2 half =
      HalfExtentAt(std::abs(seen.z) < kShortestDirection ? kShortestDirection : seen.z);
  return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
  return WorldToViewportPoint(point) * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
  const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
  return object().position() + object().rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
  return ViewportToWorldPoint(point / Vec3(ScreenSize(), 1));
}

Ray Camera::ViewportPointToRay(const Vec2& point) const {
  // Taking two points on the same line of sight suits both projections: rays spread out in
  // perspective and run parallel in an orthographic view.
  const Vec3 origin = ViewportToWorldPoint({point, nearPlane});
  return {origin, Normalized(ViewportToWorldPoint({point, farPlane}) - origin)};
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
  return ViewportPointToRay(point / ScreenSize());
}

}  // namespace engine
