#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

// A seeded source that gives the same numbers on every platform. The rules draw from
// Service<Random>(); what is only for show keeps a source of its own.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // In [0, 1).
  float Fraction();
  // In [min, max); `min` when that is empty.
  int Range(int min, int max);
  // In [min, max].
  float Range(float min, float max);
  Vec2 InsideUnitCircle();

 private:
  uint64_t state_;
};

}  // namespace engine
