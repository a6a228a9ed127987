#pragma once

#include "engine/render/line_renderer.h"
#include "game/world/fwd.h"

namespace tarsk {

// Base of the behaviours that shape the LineRenderer of their object, and only after a change.
class LineEx : public Behaviour {
 public:
  void OnPathChanged() { isRebuild = true; }

 protected:
  void OnCreate() override { lineRender = object().Get<LineRenderer>(); }
  // Builds the line.
  virtual void Motify() { position = object().position(); }
  virtual void OnPositionChanged() {}
  // Takes in the fields that others have set, and says whether any had changed.
  virtual bool TakeChanges() { return false; }

  Handle<LineRenderer> lineRender;

 private:
  void OnStart() override { Motify(); }
  void OnFrame() override;

  Vec3 position{};
  bool isRebuild = false;
};

// A straight line of aim, with an arrow head if `isGrid`.
class ArrowLine : public LineEx {
 public:
  void DeclareFields(Fields& f) override;

  LineRenderer* GetLinerender() const { return lineRender.get(); }

  // From the object to the tip.
  Vec3 target{};
  bool isGrid = false;
  float gridFloat = 0.5f;
  // The length of the head.
  float topSize = 1;

 private:
  void Motify() override;
  bool TakeChanges() override;

  Vec3 m_target{};
};

}  // namespace tarsk
