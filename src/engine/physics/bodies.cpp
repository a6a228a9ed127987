#include "engine/physics/bodies.h"

#include <algorithm>

#include "engine/base/services.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr float kStepPerRadius = 0.8f;
constexpr float kShortestStep = 0.05f;
constexpr float kMostSweepSteps = 1000;
constexpr int kPushOutRounds = 4;
// A surface counts as floor when its normal points up at least this much.
constexpr float kFloorSlope = 0.7f;
constexpr float kToleratedOverlap = 1e-4f;
// Characters that stand in one another drift apart by this much a move, rather than jump.
constexpr float kDriftApart = 0.05f;

Vec3 SidewaysOut(const Shape& shape, const Shape& obstacle, const Vec3& normal) {
  for (const Vec3& way : {normal, shape.center - obstacle.center}) {
    const Vec3 flat = Normalized(Flattened(way));
    if (flat != Vec3(0)) return flat;
  }
  return kRight;
}

}  // namespace

int SweepSteps(const Shape& shape, float distance) {
  const float radius = std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z});
  const float steps = std::ceil(distance / std::max(radius * kStepPerRadius, kShortestStep));
  return steps >= 1 ? static_cast<int>(std::min(steps, kMostSweepSteps)) : 1;
}

void CharacterController::OnEnable() {
  Collider::OnEnable();
  Service<PhysicsWorld>().characters_.Add(this);
}

void CharacterController::OnDisable() {
  Service<PhysicsWorld>().characters_.Remove(this);
  Collider::OnDisable();
}

void CharacterController::Move(const Vec3& motion) {
  if (running()) Slide(motion, true);
}

void CharacterController::Carry(const Vec3& motion) { Slide(motion, false); }

// Steps shorter than the radius, each followed by a push out of whatever it sank into, slide along
// any surface and never snag on one that is merely touched.
void CharacterController::Slide(const Vec3& motion, bool yieldsToCharacters) {
  Shape moved = shape();
  const Vec3 start = moved.center;
  const int steps = SweepSteps(moved, glm::length(motion));
  const Vec3 step = motion / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    moved.center += step;
    // Only the first round yields to characters, so that walls have the last word.
    float mostFromCharacters = yieldsToCharacters ? glm::length(Flattened(step)) + kDriftApart : 0;
    for (int round = 0; round < kPushOutRounds && PushOut(moved, mostFromCharacters); ++round) {
      mostFromCharacters = 0;
    }
  }
  object().SetPosition(object().position() + moved.center - start);
  if (running()) Service<PhysicsWorld>().index_.Refresh(*this);
}

bool CharacterController::PushOut(Shape& shape, float mostFromCharacters) {
  auto& world = Service<PhysicsWorld>();
  bool gaveWay = false;
  for (Collider* other : world.index_.Near(shape.bounds())) {
    if (other->isTrigger || !world.MayTouch(*this, *other)) continue;
    const bool isCharacter = dynamic_cast<CharacterController*>(other) != nullptr;
    if (isCharacter ? mostFromCharacters == 0 : other->object().Get<RigidBody>() != nullptr) {
      continue;
    }

    const Shape& obstacle = ColliderIndex::ShapeOf(*other);
    const Gap gap = MeasureGap(shape, obstacle);
    const float depth = -gap.distance;
    if (depth <= kToleratedOverlap) continue;
    if (!isCharacter && gap.normal.y > kFloorSlope) {
      shape.center.y += depth / gap.normal.y;
    } else {
      const float push = isCharacter ? std::min(depth, mostFromCharacters) : depth;
      shape.center += SidewaysOut(shape, obstacle, gap.normal) * push;
      gaveWay = true;
    }
  }
  return gaveWay;
}

void RigidBody::OnEnable() { Service<PhysicsWorld>().bodies_.Add(this); }

void RigidBody::OnDisable() {
  velocity = {};
  Service<PhysicsWorld>().bodies_.Remove(this);
}

}  // namespace engine
