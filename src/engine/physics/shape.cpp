/*
 * Answers geometric questions about shapes: their bounds, their footprint, the gap between two of
 * them and whether they overlap. The last two build temporary Bullet shapes and place both
 * relative to the first one's center, so the results do not lose precision far from the world's
 * origin. MeasureGap gives a distance and a normal, while Overlap gives only yes or no and skips
 * the costly penetration depth.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <limits>

namespace engine {
namespace {

constexpr int kRoundOutlineCorners = 12;

btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }

// Relative to `origin`, which keeps the numbers small where precision matters.
btTransform PlacementOf(const Shape& shape, const Vec3& origin) {
  const Quat& q = shape.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(shape.center - origin));
}

// The Bullet shape lives only during the call to `use`, which must not keep a reference to it.
template <class Use>
auto WithSolid(const Shape& shape, const Use& use) {
  const Vec3& half = shape.halfSize;
  switch (shape.kind) {
    case Shape::Kind::kBox: return use(btBoxShape(ToBullet(half)));
    case Shape::Kind::kCylinder: return use(btCylinderShape(ToBullet(half)));
    case Shape::Kind::kCapsule: break;
  }
  // Bullet wants the length between the centers of the round ends: radius 0.5 and half height 1
  // give 1, and a sphere gives 0.
  return use(btCapsuleShape(half.x, 2 * std::max(half.y - half.x, 0.0f)));
}

}  // namespace

Bounds Shape::bounds() const {
  if (rotation == Quat()) return {center, 2.0f * halfSize};
  const Vec3 up = glm::abs(rotation * kUp);
  // The bounds of the inner segment, widened by the radius. Lying along x with radius 0.5 and half
  // height 1, the size is (2, 1, 1).
  if (kind == Kind::kCapsule) return {center, 2.0f * (up * (halfSize.y - halfSize.x) + halfSize.x)};
  const Vec3 half = glm::abs(rotation * kRight) * halfSize.x + up * halfSize.y +
                    glm::abs(rotation * kForward) * halfSize.z;
  return {center, 2.0f * half};
}

std::vector<Vec3> Shape::Outline() const {
  std::vector<Vec3> corners;
  if (kind == Kind::kBox) {
    // The signs go around the box, so that neighbouring corners share an edge.
    for (const Vec3& sign : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1), Vec3(-1, 0, 1)}) {
      corners.push_back(center + rotation * (halfSize * sign));
    }
    return corners;
  }
  // Pushes the corners out so that the edges touch the circle instead of cutting into it: with 12
  // corners, radius 0.5 becomes about 0.518.
  const float reach = halfSize.x / std::cos(kPi / kRoundOutlineCorners);
  for (int i = 0; i < kRoundOutlineCorners; ++i) {
    corners.push_back(center +
                      AngleAxis(360.0f * i / kRoundOutlineCorners, kUp) * kForward * reach);
  }
  return corners;
}

Gap MeasureGap(const Shape& first, const Shape& second) {
  return WithSolid(first, [&](const btConvexShape& a) {
    return WithSolid(second, [&](const btConvexShape& b) -> Gap {
      btVoronoiSimplexSolver simplex;
      btGjkEpaPenetrationDepthSolver depth;
      btGjkPairDetector::ClosestPointInput input;
      input.m_transformA = PlacementOf(first, first.center);
      input.m_transformB = PlacementOf(second, first.center);
      btPointCollector nearest;
      btGjkPairDetector(&a, &b, &simplex, &depth).getClosestPoints(input, nearest, nullptr);
      if (!nearest.m_hasResult) return {std::numeric_limits<float>::max(), kUp};
      // The normal points from the second shape towards the first, so moving the first along it
      // parts them.
      const btVector3& normal = nearest.m_normalOnBInWorld;
      return {nearest.m_distance, {normal.x(), normal.y(), normal.z()}};
    });
  });
}

bool Overlap(const Shape& first, const Shape& second) {
  return WithSolid(first, [&](const btConvexShape& a) {
    return WithSolid(second, [&](const btConvexShape& b) {
      // This measures between the shapes' cores, which lie a margin inside their surfaces.
      btGjkEpaSolver2::sResults cores{};
      const bool areApart = btGjkEpaSolver2::Distance(
          &a, PlacementOf(first, first.center), &b, PlacementOf(second, first.center),
          ToBullet(second.center - first.center), cores);
      // No distance means either that the cores overlap or that the solver gave up; only the
      // former counts.
      if (!areApart) return cores.status == btGjkEpaSolver2::sResults::Penetrating;
      // A capsule's core is its inner segment and its margin the radius, so two of radius 0.5
      // overlap once their segments are 1 or less apart.
      return cores.distance <= a.getMargin() + b.getMargin();
    });
  });
}

}  // namespace engine
