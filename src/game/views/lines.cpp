/*
 * Decides when a line is rebuilt, and builds the straight arrow. A changed setting or a moved
 * object raises isRebuild, which stays raised until Motify has run.
 */
#include "game/views/lines.h"

#include "engine/base/codecs.h"

namespace tarsk {

void LineEx::OnFrame() {
  if (TakeChanges()) isRebuild = true;
  if (glm::distance(object().position(), position) >= kShortestDirection) {
    isRebuild = true;
    OnPositionChanged();
  }
  if (!isRebuild) return;
  Motify();
  isRebuild = false;
}

void ArrowLine::DeclareFields(Fields& f) {
  f("target", target)("isGrid", isGrid)("gridFloat", gridFloat)("topSize", topSize);
}

// Stores the new target and compares the old one with it, so a change is reported once.
bool ArrowLine::TakeChanges() { return std::exchange(m_target, target) != target; }

void ArrowLine::Motify() {
  LineEx::Motify();
  if (!lineRender) return;
  const Vec3 start = object().position();
  const Vec3 tip = start + m_target;
  lineRender->material.SetFloat("_IsGrid", isGrid ? 1 : 0);
  if (isGrid) {
    // The middle point lies topSize short of the tip: for a target 5 long and a topSize of 1, it
    // is 4 from the start.
    lineRender->points = {start, tip - Normalized(m_target) * topSize, tip};
    lineRender->material.SetFloat("_GridXFloat", gridFloat);
  } else {
    lineRender->points = {start, tip};
  }
}

}  // namespace tarsk
