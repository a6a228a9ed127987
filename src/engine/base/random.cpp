/*
 * Draws numbers from one 64-bit state that Next advances and the other methods build on, so a seed
 * and an order of calls fix the results.
 */
#include "engine/base/random.h"

namespace engine {
namespace {

constexpr int kFractionBits = 24;
constexpr float kFractionSteps = 1 << kFractionBits;

}  // namespace

// The SplitMix64 generator.
uint64_t Random::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

float Random::Fraction() {
  return static_cast<float>(Next() >> (64 - kFractionBits)) / kFractionSteps;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
  // The largest fraction is just below 1; rescaling brings it to 1, so that `max` can be drawn.
  return Lerp(min, max, Fraction() * kFractionSteps / (kFractionSteps - 1));
}

Vec2 Random::InsideUnitCircle() {
  const float angle = 2 * kPi * Fraction();
  // The square root spreads points evenly over the area instead of crowding the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Fraction());
}

}  // namespace engine
