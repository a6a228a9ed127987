#include "engine/canvas/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kEdgeLevel = 128;

// How far inside the edge the centre of a pixel lies, if the edge runs through it.
float DepthOf(uint8_t coverage) { return static_cast<float>(coverage) / UINT8_MAX - 0.5f; }

// The distance from the middle of a square of pixels to each of them.
std::vector<float> DistancesWithin(int reach) {
  std::vector<float> distances;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) distances.push_back(std::sqrt(float(x * x + y * y)));
  }
  return distances;
}

}  // namespace

// Each pixel on the edge offers those around it the way through itself, and they keep the shortest.
std::vector<uint8_t> DistanceField(std::span<const uint8_t> coverage, int width, int reach) {
  const std::vector<float> distances = DistancesWithin(reach);
  const int count = static_cast<int>(coverage.size());
  const int corner = reach * width + reach;
  std::vector<float> toInside(count, float(reach));
  std::vector<float> toOutside(count, float(reach));
  for (int i = corner; i < count - corner; ++i) {
    const auto bordersOn = [&](uint8_t level) {
      return coverage[i - 1] == level || coverage[i + 1] == level || coverage[i - width] == level ||
             coverage[i + width] == level;
    };
    const auto offer = [&](std::vector<float>& shortest, float start) {
      const float* distance = distances.data();
      for (int row = i - corner; row <= i + corner; row += width) {
        for (int x = 0; x <= 2 * reach; ++x) {
          shortest[row + x] = std::min(shortest[row + x], start + *distance++);
        }
      }
    };
    const bool isPartial = coverage[i] > 0 && coverage[i] < UINT8_MAX;
    if (isPartial || (coverage[i] > 0 && bordersOn(0))) offer(toInside, -DepthOf(coverage[i]));
    if (isPartial || (coverage[i] == 0 && bordersOn(UINT8_MAX))) {
      offer(toOutside, DepthOf(coverage[i]));
    }
  }

  std::vector<uint8_t> field(count);
  for (int i = 0; i < count; ++i) {
    const float depth = DepthOf(coverage[i]) < 0 ? -toInside[i] : toOutside[i];
    const float level = kEdgeLevel * (1 + depth / float(reach));
    field[i] = static_cast<uint8_t>(std::clamp(level, 0.0f, float{UINT8_MAX}));
  }
  return field;
}

}  // namespace engine
