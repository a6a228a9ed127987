/*
 * Turns cubic curves into straight pieces with running lengths, so that a place is found by
 * distance travelled and not by curve parameter. Compute builds the samples in world space;
 * PointAt only reads them, so later changes to the points or the placement show after the next
 * Compute.
 */
#include "engine/timeline/bezier_path.h"

#include <algorithm>

#include "engine/base/codecs.h"

namespace engine {
namespace {

constexpr int kFinestResolution = 1000;

Vec3 Between(const BezierPath::Point& from, const BezierPath::Point& to, float t) {
  const float s = 1 - t;
  return s * s * s * from.position + 3 * s * s * t * (from.position + from.handle) +
         3 * s * t * t * (to.position - to.handle) + t * t * t * to.position;
}

}  // namespace

void BezierPath::Point::DeclareFields(Fields& f) { f("position", position)("handle", handle); }

void BezierPath::DeclareFields(Fields& f) { f("points", points)("resolution", resolution); }

void BezierPath::CheckFields(const DataNode& node) {
  if (resolution < 1 || resolution > kFinestResolution) {
    // The text repeats kFinestResolution as a number; change both together.
    node.Fail("\"resolution\" must be from 1 to 1000");
  }
}

void BezierPath::Compute() {
  samples_.assign(1, {object().TransformPoint(points.empty() ? Vec3(0) : points[0].position), 0});
  for (size_t i = 1; i < points.size(); ++i) {
    // Step 0 is left out because the piece before ended there: 3 points at resolution 30 give 1 +
    // 2 * 30 = 61 samples.
    for (int step = 1; step <= resolution; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(resolution);
      const Vec3 position = object().TransformPoint(Between(points[i - 1], points[i], t));
      const Sample last = samples_.back();
      samples_.push_back({position, last.distance + glm::distance(last.position, position)});
    }
  }
  changed.Emit();
}

Vec3 BezierPath::PointAt(float fraction) const {
  if (samples_.empty()) return object().position();
  const float distance = Clamp01(fraction) * samples_.back().distance;
  // The first sample strictly farther on, so the division below has no zero gap even where samples
  // coincide. With distances 0, 4 and 10, fraction 0.5 seeks 5 and lands 1/6 of the way from 4 to
  // 10.
  const auto after = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
  if (after == samples_.end()) return samples_.back().position;
  const Sample& before = *std::prev(after);
  return Lerp(before.position, after->position,
              (distance - before.distance) / (after->distance - before.distance));
}

}  // namespace engine
