/*
 * Builds rotations, and the comparisons and blends of directions, on GLM, taking degrees and
 * converting to radians at the calls. Quat arithmetic passes through ToGlm, which is where the
 * all-zero quaternion becomes the identity. Normalized gives zero for vectors without a direction,
 * and the functions below test for that zero to pick their fallback.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {
namespace {

constexpr float kSameRotation = 0.999999f;

float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

glm::quat ToGlm(const Quat& q) {
  return q == Quat{0, 0, 0, 0} ? glm::quat(1, 0, 0, 0) : glm::quat(q.w, q.x, q.y, q.z);
}

Quat FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

Vec3 AnyPerpendicular(const Vec3& unit) {
  // Crossing with a nearly parallel axis would leave almost nothing, so a nearly vertical vector
  // is crossed with z instead of y.
  return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

float PositiveDegrees(float radians) {
  return std::fmod(radians * kRadiansToDegrees + 360.0f, 360.0f);
}

}  // namespace

bool Approximately(float a, float b) {
  const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
  // The tiny floor matters for two zeros: their relative tolerance is 0, which the strict
  // comparison would refuse.
  return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  // A zero vector can give a dot product of -0, and atan2(0, -0) is 180 degrees. Adding 0 turns it
  // into +0, for an angle of 0.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadiansToDegrees;
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
  const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
  // Parallel and opposite directions share no single axis, so these blend in a straight line.
  if (axis == Vec3(0)) return Lerp(from, to, t);
  const Quat turn = AngleAxis(AngleBetween(from, to) * Clamp01(t), axis);
  return turn * Normalized(from) * Lerp(glm::length(from), glm::length(to), t);
}

Quat operator*(const Quat& outer, const Quat& inner) {
  return FromGlm(ToGlm(outer) * ToGlm(inner));
}

Vec3 operator*(const Quat& rotation, const Vec3& v) { return ToGlm(rotation) * v; }

Quat Normalized(const Quat& rotation) { return FromGlm(glm::normalize(ToGlm(rotation))); }

// The conjugate is the inverse only for a rotation of unit length.
Quat Inverse(const Quat& rotation) { return FromGlm(glm::conjugate(ToGlm(rotation))); }

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : FromGlm(glm::angleAxis(degrees * kDegreesToRadians, unit));
}

Quat FromEuler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
  const Vec3 right = rotation * kRight;
  const Vec3 up = rotation * kUp;
  const Vec3 forward = rotation * kForward;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
  // Facing straight up or down, y and z turn about the same line, so y takes the whole turn: (90,
  // 30, 10) comes back as (90, 20, 0).
  if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
  return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)),
          PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  const Vec3 x = Normalized(glm::cross(up, z));
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  // The second axis is worked out anew because `up` need not be perpendicular to `forward`.
  return FromGlm(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const Vec3 axis = Normalized(glm::cross(a, b));
  if (axis != Vec3(0)) return AngleAxis(AngleBetween(a, b), axis);
  // Opposite directions leave the axis open, so any perpendicular serves for the half turn.
  return glm::dot(a, b) < 0 ? AngleAxis(180, AnyPerpendicular(a)) : Quat();
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  const glm::quat a = ToGlm(from);
  // A quaternion and its negative are the same rotation; flipping the sign picks the shorter way.
  const glm::quat b = glm::dot(a, ToGlm(to)) < 0 ? -ToGlm(to) : ToGlm(to);
  return FromGlm(glm::normalize(a * (1 - Clamp01(t)) + b * Clamp01(t)));
}

float AngleBetween(const Quat& a, const Quat& b) {
  const float dot = std::abs(Dot(Normalized(a), Normalized(b)));
  // Rounding can lift the product above 1, where acos gives NaN. The threshold also makes turns
  // below about 0.16 degrees read as 0.
  return dot > kSameRotation ? 0 : 2 * std::acos(dot) * kRadiansToDegrees;
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(ToGlm(rotation));
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
