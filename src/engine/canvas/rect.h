#pragma once

#include <optional>

#include "engine/canvas/anchor.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Camera;

// Gives its object an area, and places it within the area of its parent:
//   "Rect": {"anchor": "TopLeft", "at": [40, -40], "size": [300, 100]}
// "at" leads from the anchor to the "pivot", which by default is the anchor's own place in the
// area. Along a stretched axis "size" is added to the parent's, up to "maxWidth". "margins" (left,
// top, right, bottom, or one number) take from the parent's area first.
// Code may also move or reparent the object directly: the anchored position follows.
class Rect : public Behaviour {
 public:
  // The object's own, or a new one that fills its parent.
  static Rect& On(SceneObject& object);

  void DeclareFields(Fields& f) override;

  // In the object's own space, whose origin is the pivot.
  const Box& box() const { return box_; }
  Vec2 size() const { return box_.size(); }
  Vec2 pivot() const { return pivot_.value_or(anchors().center()); }
  Vec2 anchoredPosition();

  void SetAnchoredPosition(Vec2 position);
  void SetSize(Vec2 size);
  void SetAnchor(Anchor anchor);
  // Anchors it to one point, given in fractions of the parent's area; the pivot stays.
  void SetAnchorPoint(Vec2 fraction);

  // Where a screen point meets the plane of the area; empty when that is behind the camera.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera& camera) const;
  Vec3 WorldCenter() const { return object().TransformPoint(Vec3(box_.center(), 0)); }

 protected:
  void OnCreate() override;
  void OnEnable() override { Place(); }

 private:
  void OnLateFrame() override;

  Box anchors() const { return anchorPoint_ ? Box{*anchorPoint_, *anchorPoint_} : SpanOf(anchor_); }
  int ParentId() const;
  Box AnchoredArea() const;
  void FollowObject();
  void Place();

  Anchor anchor_ = Anchor::Center;
  std::optional<Vec2> anchorPoint_;
  std::optional<Vec2> pivot_;
  Vec2 at_{};
  Vec2 size_{};
  Vec4 margins_{};
  std::optional<float> maxWidth_;

  Box box_;
  int parentId_ = 0;
  Handle<Rect> parent_;
  // The anchor's place in the parent, and the local position that was last derived from it.
  Vec2 origin_{};
  std::optional<Vec2> placedAt_;
};

}  // namespace engine
