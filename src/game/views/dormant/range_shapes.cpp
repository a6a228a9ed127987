/*
 * Builds range markers from a few settings. For the two line types, LineEx decides when Motify
 * runs, and Motify refills the renderer's points through Trace. The sector has no such check: it
 * makes its mesh anew in each frame and turns its object to suit the angle.
 */
#include "game/views/dormant/range_shapes.h"

#include "engine/scene/reference.h"

namespace tarsk {
namespace {

constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;

Vec3 OnCircle(float degrees, float radius) {
  const float angle = degrees * kDegreesToRadians;
  return Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
}

// Lays the line through `pieces` + 1 points at even fractions from 0 to 1.
template <class PointAt>
void Trace(LineRenderer& line, int pieces, const PointAt& pointAt) {
  line.points.clear();
  for (int i = 0; i < pieces; ++i) {
    line.points.push_back(pointAt(static_cast<float>(i) / static_cast<float>(pieces)));
  }
  // Added apart from the loop, so that the line ends exactly at 1: 12 pieces give 13 points, and 0
  // pieces give one point without a division.
  line.points.push_back(pointAt(1.0f));
}

}  // namespace

void CirLine::DeclareFields(Fields& f) { f("partCount", partCount)("radius", radius); }

bool CirLine::TakeChanges() {
  const bool changed = m_radius != radius || m_partCount != partCount;
  m_radius = radius;
  m_partCount = partCount;
  return changed;
}

void CirLine::Motify() {
  LineEx::Motify();
  if (!lineRender) return;
  Trace(*lineRender, partCount, [this](float fraction) {
    return object().position() + OnCircle(fraction * kFullTurn, m_radius);
  });
}

void BezierLine::DeclareFields(Fields& f) { f("path", path); }

void BezierLine::OnCreate() {
  LineEx::OnCreate();
  if (path) path->changed.Connect(*this, [this] { OnPathChanged(); });
}

void BezierLine::OnPositionChanged() {
  if (path) path->Compute();
}

void BezierLine::Motify() {
  LineEx::Motify();
  if (!path || !lineRender) return;
  Trace(*lineRender, path->resolution, [this](float fraction) { return path->PointAt(fraction); });
}

void DrawHalfCycle::DeclareFields(Fields& f) {
  f("Radius", Radius)("InnerRadius", InnerRadius)("angleDegree", angleDegree)("Segments", Segments);
}

void DrawHalfCycle::OnStart() {
  mesh = std::make_shared<Mesh>();
  object().Require<MeshRenderer>().mesh = mesh;
}

void DrawHalfCycle::OnFrame() {
  // Both values are divisors below. With either unusable, the mesh keeps what it had.
  if (Segments < 1 || Radius == 0) return;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> triangles;
  for (int k = 0; k <= Segments; ++k) {
    const float degrees = angleDegree * (1 - static_cast<float>(k) / static_cast<float>(Segments));
    // Each step adds a rim vertex and then a centre vertex. With c = 0 the next step's pair is 2
    // and 3; the last step adds no triangles, as no pair follows it.
    const auto c = static_cast<uint32_t>(vertices.size());
    for (const Vec3& point : {OnCircle(degrees, Radius) + kUp * InnerRadius, Vec3(0)}) {
      // Maps x and z from -Radius..Radius to 0..1: with a Radius of 6, x = 6 gives 1 and x = -6
      // gives 0.
      vertices.push_back({.position = point, .uv = Vec2(point.x, point.z) / Radius / 2.0f + 0.5f});
    }
    if (k < Segments) triangles.insert(triangles.end(), {c, c + 3, c + 1, c + 2, c + 3, c});
  }
  mesh->Set(vertices, triangles);

  Vec3 angles = ToEuler(object().rotation());
  angles.y = angleDegree / 2 - kQuarterTurn;
  object().SetRotation(FromEuler(angles));
}

}  // namespace tarsk
