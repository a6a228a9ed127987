#pragma once

#include <vector>

#include "engine/assets/mesh.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Draws a ribbon through points in the world. Its u runs along it and its v across it. Its
// material is unlit and blended unless content says otherwise.
class LineRenderer : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  int pointCount() const { return static_cast<int>(points.size()); }
  // New points are at the origin.
  void SetPointCount(int count);
  // An index beyond the count is an Error.
  void SetPoint(int index, const Vec3& point);
  float Length() const;

  // Appends the ribbon as it is seen from `eye`.
  void BuildRibbon(const Vec3& eye, std::vector<MeshVertex>& vertices,
                   std::vector<uint32_t>& triangles) const;

  std::vector<Vec3> points;
  float width = 0.1f;
  // Lies level instead of facing the camera.
  bool flat = false;
  // The length over which u grows by 1, counted back from the last point so that a chain moves
  // with its end. With 0, u runs from 0 at the first point to 1 at the last.
  float tileLength = 0;
  // Added to every point, such as to lift a line off the ground.
  Vec3 offset{};
  Material material{.lit = false, .blend = Blend::Alpha};

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
