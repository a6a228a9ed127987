#pragma once

#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "game/views/floating_text/scale_animator.h"

namespace tarsk {

// clang-format off
ENGINE_ENUM(TextAnimationType, None, Normal, Burst);
ENGINE_ENUM(TextMoveType,
            None, Up, Down, Left, Right, LeftUp, LeftDown, RightUp, RightDown, LeftParabola,
            RightParabola);
// clang-format on

// A request for one floating text.
struct ShootTextInfo {
  std::string content;
  TextAnimationType animationType{};
  TextMoveType moveType{};
  // The seconds for which it stands still.
  float delayMoveTime = 0;
  // What it floats above.
  Handle<SceneObject> cacheTranform;
  float initializedVerticalPositionOffset = 0;
  float initializedHorizontalPositionOffset = 0;
  // Nothing reads these three.
  int size = 0;
  float xIncrement = 0;
  float yIncrement = 0;
};

// The root of one floating text. Its controller moves and fades it.
class ShootTextComponent : public Behaviour {
 public:
  void SetInfo(const ShootTextInfo& request);
  void ChangeAlpha(float alpha);
  void ChangeScale(float) {}

  const ShootTextInfo& info() const { return info_; }

  // The clock's time at which it begins to move.
  double delayMoveTime = 0;
  bool isMove = false;
  float fadeCurveTime = 0;
  float xMoveOffeset = 0;
  float yMoveOffeset = 0;
  Handle<Rect> rectTransform;
  // Its glyphs, and their sizes when it started.
  std::vector<Handle<Rect>> childTransformGroup;
  std::vector<Vec2> sizeDeltaGroup;

 private:
  void OnCreate() override;
  void OnStart() override;

  ShootTextInfo info_;
  Handle<ScaleAnimator> animator;
  Handle<CanvasGroup> canvasGroup;
};

}  // namespace tarsk
