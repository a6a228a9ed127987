#pragma once

#include "engine/canvas/box.h"
#include "engine/render/sprite_batch.h"

namespace engine {

// The whole of a picture; like every texture box it runs from the bottom left corner.
inline constexpr Box kWholePicture{{0, 1}, {1, 0}};

SpriteQuad QuadOf(const Box& box, const Box& uv, const Color& color);

struct RoundedStyle {
  float radius = 0;
  Color top;
  Color bottom;
  // Lies outside the box, and is narrower than the radius.
  float outline = 0;
  Color outlineColor{0, 0, 0, 0};
};

// Draws quads that are given in one object's space, with the tint that object has inherited.
class Painter {
 public:
  Painter(SpriteBatch& batch, const Mat4& toWorld, const Color& tint)
      : batch_(batch), toWorld_(toWorld), tint_(tint) {}

  void Draw(const std::shared_ptr<Picture>& picture, const SpriteQuad& quad) const;
  void DrawShape(const std::shared_ptr<Picture>& distances, const SpriteQuad& quad,
                 const GlyphStyle& style) const;
  void DrawRounded(const Box& box, const RoundedStyle& style) const;

 private:
  SpriteQuad InWorld(SpriteQuad quad) const;

  SpriteBatch& batch_;
  const Mat4& toWorld_;
  Color tint_;
};

// The four lines along each axis that cut a box into corners, edges and middle.
using SliceLines = std::array<Vec2, 4>;

template <class Visit>
void ForEachSlice(const SliceLines& lines, const SliceLines& uv, const Visit& visit) {
  for (size_t y = 0; y + 1 < lines.size(); ++y) {
    for (size_t x = 0; x + 1 < lines.size(); ++x) {
      const Box slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      if (slice.size().x <= 0 || slice.size().y <= 0) continue;
      visit(slice, Box{{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
    }
  }
}

}  // namespace engine
