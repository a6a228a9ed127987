#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/behaviour.h"

namespace engine {

struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin{};
  // Of unit length.
  Vec3 direction = kForward;
};

// What a camera wipes before it draws: everything, or only the depth of the cameras before it.
ENGINE_ENUM(CameraClear, Color, Depth);

// Draws the whole screen, looking along its object's z. Cameras draw from the lowest order up.
//
// Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points likewise in
// pixels. The z of both is the distance in front of the camera, negative behind it.
class Camera : public Behaviour {
 public:
  // The running camera that is marked `main`; null when there is none.
  static Camera* Main();

  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  float aspect() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 WorldToViewportPoint(const Vec3& point) const;
  Vec3 WorldToScreenPoint(const Vec3& point) const;
  Vec3 ViewportToWorldPoint(const Vec3& point) const;
  Vec3 ScreenToWorldPoint(const Vec3& point) const;
  // Rays begin on the near plane.
  Ray ViewportPointToRay(const Vec2& point) const;
  Ray ScreenPointToRay(const Vec2& point) const;

  bool main = false;
  bool orthographic = false;
  // From the bottom of the screen to its top.
  float fieldOfView = 60;
  // Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  int order = 0;
  LayerMask layers = LayerMask::All();
  CameraClear clear = CameraClear::Color;
  Color background{0, 0, 0, 1};

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec2 HalfExtentAt(float distance) const;
};

}  // namespace engine
