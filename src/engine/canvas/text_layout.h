#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/canvas/anchor.h"

namespace engine {

struct TextStyle {
  bool operator==(const TextStyle&) const = default;

  float size = 40;
  Anchor align = Anchor::Center;
  // Breaks lines after spaces and between Chinese characters; "\n" always breaks.
  bool wrap = false;
  // Makes the text smaller until it lies within its area.
  bool shrinkToFit = true;
  // Reads <color=#RRGGBB>...</color> and <small>...</small>; other tags stay as they are.
  bool richText = false;
};

// A character that leaves ink.
struct PlacedGlyph {
  char32_t character;
  Vec2 pen{};
  float size;
  // Empty outside colour tags.
  std::optional<Color> color;
  Box ink;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size{};
  // The middle of the last line's end.
  Vec2 end{};
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Box& area);

}  // namespace engine
