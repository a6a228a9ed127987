#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
// Vectors are not initialised by default: write `Vec3 v{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
// A vector no longer than this has no direction.
inline constexpr float kShortestDirection = 1e-5f;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline Color operator*(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A rotation. The all-zero quaternion acts as the identity.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  bool operator==(const Quat&) const = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 center{};
  Vec3 size{};
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

// Interpolates with t limited to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : glm::vec<N, float>(0);
}

inline float SquaredLength(const Vec3& v) { return glm::dot(v, v); }
// The part of a vector that lies in the ground plane.
inline Vec3 Flattened(const Vec3& v) { return {v.x, 0, v.z}; }
inline float SquaredGroundDistance(const Vec3& a, const Vec3& b) {
  return SquaredLength(Flattened(a - b));
}

// Equal but for rounding.
bool Approximately(float a, float b);
// From 0 to 180; 0 when either vector has no direction.
float AngleBetween(const Vec3& a, const Vec3& b);
// Turns the direction about the origin and blends the length, with t limited to [0, 1].
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);

Quat operator*(const Quat& outer, const Quat& inner);
Vec3 operator*(const Quat& rotation, const Vec3& v);
Quat Normalized(const Quat& rotation);
Quat Inverse(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
// Turns z to `forward`; the identity when `forward` has no direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// The shortest turn from one direction to another.
Quat FromToRotation(const Vec3& from, const Vec3& to);
// The normalised blend along the shorter way, with t limited to [0, 1].
Quat Lerp(const Quat& from, const Quat& to, float t);
float AngleBetween(const Quat& a, const Quat& b);

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
