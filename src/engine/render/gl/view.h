#pragma once

#include <array>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/gl/gpu_object.h"
#include "engine/render/sunlight.h"

namespace engine {

// One camera's look at the scene in this frame.
struct View {
  explicit View(const Camera& itsCamera);

  bool Sees(const Behaviour& behaviour) const {
    return camera.layers.Contains(behaviour.object().layer);
  }
  // Whether any of a box, placed in the world by `matrix`, may be on the screen.
  bool MayShow(const Bounds& box, const Mat4& matrix) const;
  float DepthOf(const Vec3& point) const { return glm::dot(point - eye, forward); }

  const Camera& camera;
  Vec3 eye;
  Vec3 forward;
  Mat4 worldToClip;
  Lighting lighting;
  float groundHeight = 0;
  // Moves a point along the light onto the ground.
  Mat4 ontoGround{1};
};

// The block of uniforms that every program shares.
class ViewUniforms {
 public:
  static constexpr std::string_view kDeclaration = R"(
layout(std140) uniform View {
  mat4 uWorldToClip, uOntoGround;
  vec4 uEye, uToLight, uLight, uAmbient, uRim, uShadow;
  float uGroundHeight, uTime;
};
)";

  void Set(const View& view);

 private:
  GpuObject buffer_{GpuObject::Kind::kBuffer};
};

}  // namespace engine
