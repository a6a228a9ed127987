/*
 * Holds an object's local placement and derives its world placement from it. The local setters
 * mark the object and all below it stale, and RefreshWorld later rebuilds the cached values from
 * the parent's. The world setters convert to the parent's space and go through the local ones.
 */
#include <glm/matrix.hpp>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace engine {

void SceneObject::SetLocalPosition(const Vec3& position) {
  if (position == localPosition_) return;
  localPosition_ = position;
  MarkWorldStale();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  if (rotation == localRotation_) return;
  localRotation_ = Normalized(rotation);
  MarkWorldStale();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
  if (scale == localScale_) return;
  localScale_ = scale;
  MarkWorldStale();
}

void SceneObject::SetPosition(const Vec3& position) {
  // Below an unturned parent at x 10 with scale 2, a world x of 16 becomes a local x of 3.
  SetLocalPosition(parent() ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
  // The world rotation is the parent's times the local one, so the parent's is undone from the
  // left.
  SetLocalRotation(parent() ? Inverse(parent_->rotation()) * rotation : rotation);
}

Vec3 SceneObject::InverseTransformPoint(const Vec3& point) const {
  const glm::mat3 axes(worldMatrix());
  // A parent flattened by a zero scale has no inverse; its own origin is the answer then.
  if (glm::determinant(axes) == 0) return Vec3(0);
  return glm::inverse(axes) * (point - position());
}

void SceneObject::RefreshWorld() const {
  world_.matrix = ComposeMatrix(localPosition_, localRotation_, localScale_);
  world_.rotation = localRotation_;
  world_.scale = localScale_;
  if (parent()) {
    const WorldPlacement& above = parent_->world();
    world_.matrix = above.matrix * world_.matrix;
    world_.rotation = above.rotation * world_.rotation;
    // A product axis by axis, which leaves out the skew that a turned child has below an unevenly
    // scaled parent; the matrix includes it.
    world_.scale *= above.scale;
  }
  ++world_.version;
  worldIsStale_ = false;
}

// A child is only ever refreshed after its parent, so all below a stale object are stale.
void SceneObject::MarkWorldStale() {
  if (worldIsStale_) return;
  worldIsStale_ = true;
  for (const auto& child : children_) child->MarkWorldStale();
}

}  // namespace engine
