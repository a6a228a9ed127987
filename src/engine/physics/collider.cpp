/*
 * Turns a collider's local settings into a world-space Shape and has the physics world track it
 * only while it is enabled. The concrete classes supply a kind and a half size; the object
 * supplies position, rotation and the absolute scale, so a mirrored object still has positive
 * extents.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/base/codecs.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Collider::DeclareFields(Fields& f) { f("isTrigger", isTrigger)("center", center); }

Shape Collider::shape() const {
  return {kind(), object().TransformPoint(center), object().rotation(),
          HalfSize(glm::abs(object().scale()))};
}

void Collider::OnEnable() { Service<PhysicsWorld>().index_.Add(*this); }

// Goes through the world, not straight to the index, so that the collider's current contacts are
// dropped too.
void Collider::OnDisable() { Service<PhysicsWorld>().Remove(*this); }

void BoxCollider::DeclareFields(Fields& f) { Collider::DeclareFields(f("size", size)); }

void SphereCollider::DeclareFields(Fields& f) { Collider::DeclareFields(f("radius", radius)); }

Vec3 SphereCollider::HalfSize(const Vec3& scale) const {
  return Vec3(radius * std::max({scale.x, scale.y, scale.z}));
}

void CylinderCollider::DeclareFields(Fields& f) {
  Collider::DeclareFields(f("radius", radius)("height", height));
}

Vec3 CylinderCollider::HalfSize(const Vec3& scale) const {
  const float scaledRadius = radius * std::max(scale.x, scale.z);
  return {scaledRadius, height * scale.y / 2, scaledRadius};
}

Vec3 CapsuleCollider::HalfSize(const Vec3& scale) const {
  const Vec3 half = CylinderCollider::HalfSize(scale);
  // A capsule is never lower than it is wide: radius 0.5 with height 0.6 gives a half height of
  // 0.5, a sphere.
  return {half.x, std::max(half.x, half.y), half.z};
}

}  // namespace engine
