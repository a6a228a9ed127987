#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/timeline/bezier_path.h"
#include "game/views/lines.h"

// Range markers that no template carries at present.
namespace tarsk {

// A level circle around its object.
class CirLine : public LineEx {
 public:
  void DeclareFields(Fields& f) override;

  int partCount = 12;
  float radius = 1;

 private:
  void Motify() override;
  bool TakeChanges() override;

  int m_partCount = 12;
  float m_radius = 1;
};

class BezierLine : public LineEx {
 public:
  void DeclareFields(Fields& f) override;

  Handle<BezierPath> path;

 private:
  void OnCreate() override;
  void Motify() override;
  void OnPositionChanged() override;
};

// Gives the MeshRenderer of its object a sector, whose rim is at the height `InnerRadius`.
class DrawHalfCycle : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  float Radius = 6;
  float InnerRadius = 1;
  float angleDegree = 360;
  int Segments = 10;
  // Nothing reads this.
  float m_startangle = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  std::shared_ptr<Mesh> mesh;
};

}  // namespace tarsk
