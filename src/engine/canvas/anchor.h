#pragma once

#include "engine/base/enum_names.h"
#include "engine/canvas/box.h"

namespace engine {

// A point of a rectangle, or a line or the whole of it to stretch over.
// clang-format off
ENGINE_ENUM(Anchor,
            BottomLeft, Bottom, BottomRight, BottomEdge,
            Left, Center, Right, Row,
            TopLeft, Top, TopRight, TopEdge,
            LeftEdge, Column, RightEdge, Fill);
// clang-format on

// In fractions of the rectangle.
inline Box SpanOf(Anchor anchor) {
  // The members form a table: low, middle, high and stretched, across and then upwards.
  constexpr int kChoices = 4;
  constexpr float kFrom[kChoices] = {0, 0.5f, 1, 0};
  constexpr float kTo[kChoices] = {0, 0.5f, 1, 1};
  const int x = static_cast<int>(anchor) % kChoices;
  const int y = static_cast<int>(anchor) / kChoices;
  return {{kFrom[x], kFrom[y]}, {kTo[x], kTo[y]}};
}

}  // namespace engine
