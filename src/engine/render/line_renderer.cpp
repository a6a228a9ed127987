/*
 * Keeps a line's points and turns them into a textured ribbon of separate quads, one for each
 * piece between two points. BuildRibbon finds the sideways direction of each piece, bends the
 * edges at the joints so that neighbours meet, and spreads u by the distance covered. While
 * enabled, the line is listed with the Stage.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/base/codecs.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

// The cosine of half the sharpest bend that is still mitred.
constexpr float kSharpestMitre = 0.8f;

// Where the edge lies at a joint of two pieces, given the sideways direction of each.
Vec3 EdgeAtJoint(const Vec3& side, const Vec3& neighbourSide) {
  // Dividing by the cosine lengthens the edge so that the ribbon keeps its width around the bend.
  // A bend of 60 degrees has a cosine of 0.87 and an edge 1.15 times as long; one of 90 degrees
  // has 0.71, below the limit, and gets square ends. At the ends of the line neighbourSide is
  // zero, which gives back side itself.
  const Vec3 middle = Normalized(side + neighbourSide);
  const float cosine = glm::dot(middle, side);
  return cosine < kSharpestMitre ? side : middle / cosine;
}

}  // namespace

void LineRenderer::DeclareFields(Fields& f) {
  f("points", points)("width", width)("flat", flat)("tileLength", tileLength)("offset", offset);
  f("material", material);
}

void LineRenderer::OnEnable() { Service<Stage>().lines.Add(*this); }

void LineRenderer::OnDisable() { Service<Stage>().lines.Remove(*this); }

void LineRenderer::SetPointCount(int count) { points.resize(std::max(count, 0), Vec3(0)); }

void LineRenderer::SetPoint(int index, const Vec3& point) {
  if (index < 0 || index >= pointCount()) Fail("set a point beyond the end of a line");
  points[index] = point;
}

float LineRenderer::Length() const {
  float length = 0;
  for (int i = 1; i < pointCount(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

void LineRenderer::BuildRibbon(const Vec3& eye, std::vector<MeshVertex>& vertices,
                               std::vector<uint32_t>& triangles) const {
  // Zero stands for no direction: a piece beyond either end, coincident points, or a piece
  // parallel to the facing.
  const auto sideOf = [&](int piece) {
    if (piece < 0 || piece + 1 >= pointCount()) return Vec3(0);
    const Vec3 facing = flat ? kUp : eye - points[piece];
    return Normalized(glm::cross(facing, points[piece + 1] - points[piece]));
  };
  const float length = Length();
  const auto addEdges = [&](const Vec3& point, const Vec3& side, float along) {
    // With a length of 5 and a tileLength of 2, u runs from -2.5 to 0. The length cannot be 0 in
    // the other case, because a piece without extent adds no edges.
    const float u = tileLength > 0 ? (along - length) / tileLength : along / length;
    vertices.push_back({.position = point + offset - side * (width / 2), .uv = {u, 0}});
    vertices.push_back({.position = point + offset + side * (width / 2), .uv = {u, 1}});
  };

  float along = 0;
  for (int piece = 0; piece + 1 < pointCount(); ++piece) {
    const Vec3 side = sideOf(piece);
    const float end = along + glm::distance(points[piece], points[piece + 1]);
    if (side != Vec3(0)) {
      // The indices go in before their vertices, so the current size is the number of the quad's
      // first corner. It also lets the ribbon follow whatever the vectors already hold.
      for (uint32_t corner : {0, 2, 1, 1, 2, 3}) triangles.push_back(vertices.size() + corner);
      addEdges(points[piece], EdgeAtJoint(side, sideOf(piece - 1)), along);
      addEdges(points[piece + 1], EdgeAtJoint(side, sideOf(piece + 1)), end);
    }
    // Skipped pieces count too, which keeps u in step with Length().
    along = end;
  }
}

}  // namespace engine
