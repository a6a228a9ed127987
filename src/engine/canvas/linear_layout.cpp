/*
 * Measures the run of active children along one axis, then sets them one after another; their
 * positions on the other axis stay as they are.
 */
#include "engine/canvas/linear_layout.h"

#include "engine/base/codecs.h"

namespace engine {

void LinearLayout::DeclareFields(Fields& f) { f("vertical", vertical)("spacing", spacing); }

void LinearLayout::Arrange() {
  const int axis = vertical ? 1 : 0;
  // Starts one spacing short, as there is one gap fewer than items.
  float length = -spacing;
  for (int i = 0; i < object().childCount(); ++i) {
    // Since y grows upwards, a column is laid from its last child at the bottom to its first at
    // the top.
    const SceneObject& child = *object().child(vertical ? object().childCount() - 1 - i : i);
    if (Rect* item = child.activeSelf() ? child.Get<Rect>() : nullptr) {
      items_.push_back(item);
      length += item->size()[axis] + spacing;
    }
  }
  if (items_.empty()) return;

  // The first item's pivot stands for all: sizes 100 and 200 with spacing 20 make 320, so a pivot
  // of 0.5 begins at -160.
  float edge = -length * items_.front()->pivot()[axis];
  for (Rect* item : items_) {
    Vec2 position = item->anchoredPosition();
    position[axis] = edge - item->box().min[axis];
    item->SetAnchoredPosition(position);
    edge += item->size()[axis] + spacing;
  }
  items_.clear();
}

}  // namespace engine
