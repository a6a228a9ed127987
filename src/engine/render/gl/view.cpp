/*
 * Works out what one camera needs for drawing and hands it to the shaders. The View constructor
 * takes the camera's matrices and the first sunlight it sees, and derives the projection that
 * flattens shadows. MayShow culls boxes against the same matrix, and ViewUniforms::Set uploads the
 * result, so it has to run before that view's draws.
 */
#include "engine/render/gl/view.h"

#include <GLES3/gl3.h>

#include <glm/matrix.hpp>

#include "engine/base/clock.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

// Shadows lie this far above the ground, clear of it and of the patterns on it.
constexpr float kShadowLift = 0.04f;
// Shaders get the time modulo this, which keeps it exact enough in a float.
constexpr double kTimePeriod = 3600;

}  // namespace

View::View(const Camera& itsCamera)
    : camera(itsCamera),
      eye(camera.object().position()),
      forward(camera.object().forward()),
      worldToClip(camera.ProjectionMatrix() * camera.ViewMatrix()) {
  // The first light on a visible layer wins. Without one, the default lighting and a ground height
  // of 0 remain.
  for (const Sunlight* light : Service<Stage>().lights) {
    if (!Sees(*light)) continue;
    lighting = light->lighting;
    groundHeight = light->object().position().y;
    break;
  }
  groundHeight += kShadowLift;
  // The light's travel for each unit of height, so direction.y must not be 0. The matrix maps p to
  // p - slant * (p.y - groundHeight). With direction (1, -2, 0) and ground 0, slant is (-0.5, 1,
  // 0) and the point (0, 4, 0) lands at (2, 0, 0).
  const Vec3 slant = lighting.direction / lighting.direction.y;
  ontoGround[1] = Vec4(kUp - slant, 0);
  ontoGround[3] = Vec4(slant * groundHeight, 1);
}

// Sums and differences of the matrix rows are the six clip planes in the box's own space. A box is
// rejected only when it lies wholly outside one plane, so some boxes near a corner of the view
// pass although they are off screen. The planes need no normalizing, as both sides of the
// comparison scale alike.
bool View::MayShow(const Bounds& box, const Mat4& matrix) const {
  const Mat4 rows = glm::transpose(worldToClip * matrix);
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      const float reach = glm::dot(glm::abs(Vec3(plane)), box.size / 2.0f);
      if (glm::dot(plane, Vec4(box.center, 1)) < -reach) return false;
    }
  }
  return true;
}

void ViewUniforms::Set(const View& view) {
  const Lighting& lighting = view.lighting;
  // The order and types must match the std140 block in kDeclaration. The alignment pads the 232
  // bytes of members to 240, the block's rounded size.
  const struct alignas(16) {
    Mat4 worldToClip, ontoGround;
    Vec4 eye, toLight;
    Color light, ambient, rim, shadow;
    float groundHeight, time;
  } block{view.worldToClip,
          view.ontoGround,
          Vec4(view.eye, 1),
          Vec4(-Normalized(lighting.direction), 0),
          lighting.light,
          lighting.ambient,
          lighting.rim,
          lighting.shadow,
          view.groundHeight,
          static_cast<float>(std::fmod(Service<Clock>().unscaledTime(), kTimePeriod))};
  // This also binds the buffer to the general target that glBufferData writes to. Respecifying the
  // whole store leaves draws already issued for an earlier camera with their own data.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer_.id());
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

}  // namespace engine
