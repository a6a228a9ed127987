/*
 * Derives an object's box and local position from its anchors, pivot, offset and size within the
 * parent's box. The setters change one of these and call Place, which first takes in outside moves
 * through FollowObject, then positions the object and, if its box has changed, places its
 * children.
 */
#include "engine/canvas/rect.h"

#include "engine/base/codecs.h"
#include "engine/render/camera.h"

namespace engine {

Rect& Rect::On(SceneObject& object) {
  if (Rect* own = object.Get<Rect>()) return *own;
  Rect& added = object.Add<Rect>();
  added.SetAnchor(Anchor::Fill);
  return added;
}

void Rect::DeclareFields(Fields& f) {
  f("anchor", anchor_)("pivot", pivot_)("at", at_)("size", size_);
  f("margins", margins_)("maxWidth", maxWidth_);
}

Vec2 Rect::anchoredPosition() {
  FollowObject();
  return at_;
}

void Rect::SetAnchoredPosition(Vec2 position) {
  FollowObject();
  at_ = position;
  Place();
}

void Rect::SetSize(Vec2 size) {
  // size_ is what is added to the anchored area, so only the difference goes in: with an area 200
  // wide and size_ 20, asking for 250 makes size_ 50.
  size_ += size - this->size();
  Place();
}

void Rect::SetAnchor(Anchor anchor) {
  anchor_ = anchor;
  anchorPoint_.reset();
  Place();
}

void Rect::SetAnchorPoint(Vec2 fraction) {
  // Fixed before the anchors change, because an unset pivot is read from their centre.
  pivot_ = pivot();
  anchorPoint_ = fraction;
  Place();
}

std::optional<Vec2> Rect::ScreenToLocal(Vec2 screenPoint, const Camera& camera) const {
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  const Vec3 normal = object().forward();
  const float distance =
      glm::dot(object().position() - ray.origin, normal) / glm::dot(ray.direction, normal);
  // A ray parallel to the plane divides by zero, and the infinity or NaN is caught here.
  if (!std::isfinite(distance) || distance < 0) return std::nullopt;
  return Vec2(object().InverseTransformPoint(ray.At(distance)));
}

void Rect::OnCreate() { Place(); }

void Rect::OnLateFrame() {
  if (ParentId() != parentId_) Place();
}

int Rect::ParentId() const { return object().parent() ? object().parent()->instanceId() : 0; }

Box Rect::AnchoredArea() const {
  const Box area = (parent_ ? parent_->box_ : Box()).Inset(margins_);
  return {area.At(anchors().min), area.At(anchors().max)};
}

void Rect::FollowObject() {
  if (ParentId() != parentId_) {
    parentId_ = ParentId();
    parent_ = object().parent() ? object().parent()->Get<Rect>() : nullptr;
    origin_ = AnchoredArea().At(pivot());
  }
  const Vec2 position = object().localPosition();
  // A position other than the one last placed was set from outside: with origin_ (100, 50), a move
  // to (130, 50) makes at_ (30, 0).
  if (placedAt_ && position != *placedAt_) at_ = position - origin_;
  placedAt_ = position;
}

void Rect::Place() {
  FollowObject();
  const Box area = AnchoredArea();
  origin_ = area.At(pivot());
  placedAt_ = origin_ + at_;
  object().SetLocalPosition(Vec3(*placedAt_, object().localPosition().z));

  Vec2 size = glm::max(area.size() + size_, 0.0f);
  if (maxWidth_) size.x = std::min(size.x, *maxWidth_);
  const Box box{-size * pivot(), size * (1.0f - pivot())};
  // Children depend on the parent's box alone, so an unchanged one ends the recursion.
  if (box == box_) return;
  box_ = box;
  for (int i = 0; i < object().childCount(); ++i) {
    if (Rect* child = object().child(i)->Get<Rect>()) child->Place();
  }
}

}  // namespace engine
