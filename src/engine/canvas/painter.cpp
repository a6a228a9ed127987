/*
 * Turns boxes into quads, moves them into the world, tints them and adds them to a sprite batch.
 * Draw and DrawShape share InWorld for this, so callers work in the object's own space.
 * DrawRounded cuts one shared disc of distances into nine slices and draws them through DrawShape.
 */
#include "engine/canvas/painter.h"

#include "engine/base/services.h"

namespace engine {
namespace {

// Room outside a shape for its soft edge.
constexpr float kFringe = 4;

// The distances of a disc half as wide as the picture. Cut in nine, it gives rounded corners that
// are sharp at any radius.
struct Disc {
  static constexpr int kSide = 128;
  static constexpr float kRadiusInPicture = 0.25f;

  Disc() {
    Pixel* pixel = picture->EditRows(0, kSide).data();
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const float distance = glm::length((Vec2(x, y) + 0.5f) / float{kSide} - 0.5f);
        // Falls from 255 at the centre to 0 at the picture's side, passing 128 at a quarter of its
        // width, which is the disc's edge.
        const auto level = static_cast<uint8_t>(std::lround(255 * Clamp01(1 - 2 * distance)));
        *pixel++ = {level, level, level, level};
      }
    }
  }

  std::shared_ptr<Picture> picture = std::make_shared<Picture>(kSide, kSide);
};

}  // namespace

SpriteQuad QuadOf(const Box& box, const Box& uv, const Color& color) {
  const auto corner = [&](float x, float y) {
    return SpriteVertex{Vec3(box.At({x, y}), 0), uv.At({x, y}), color};
  };
  // Clockwise from the top left. Image::Paint relies on this order to colour the bottom.
  return {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};
}

void Painter::Draw(const std::shared_ptr<Picture>& picture, const SpriteQuad& quad) const {
  batch_.Add(picture, InWorld(quad));
}

void Painter::DrawShape(const std::shared_ptr<Picture>& distances, const SpriteQuad& quad,
                        const GlyphStyle& style) const {
  batch_.AddGlyph(distances, InWorld(quad), style);
}

void Painter::DrawRounded(const Box& box, const RoundedStyle& style) const {
  const float radius = std::min({style.radius, box.size().x / 2, box.size().y / 2});
  // A box without width or height ends here, before the divisions by the radius and the height.
  if (radius <= 0) return;
  // The picture holds distances as far outside the disc's edge as inside it, so the reach stops at
  // the radius.
  const float reach = std::min(style.outline + kFringe, radius);
  const Box outer = box.Grown(reach);
  const Box inner = box.Grown(-radius);
  const Vec2 middle(0.5f);
  // A radius of 20 and an outline of 2 give a reach of 6 and 0.25 * 26 / 20 = 0.325, within the
  // 0.5 from the middle to the side.
  const float uvReach = Disc::kRadiusInPicture * (radius + reach) / radius;
  // Levels, taken from 0 to 1, span twice the radius, so that outline of 2 becomes 2 / 40 = 0.05.
  const GlyphStyle outline{style.outlineColor, std::min(style.outline, reach) / (2 * radius)};
  const auto& disc = LazyService<Disc>().picture;

  // The corner slices hold quarters of the disc; those between have no extent in the picture along
  // the stretched axis, which keeps their edges straight.
  ForEachSlice({outer.min, inner.min, inner.max, outer.max},
               {middle - uvReach, middle, middle, middle + uvReach},
               [&](const Box& slice, const Box& uv) {
                 SpriteQuad quad = QuadOf(slice, uv, style.top);
                 for (SpriteVertex& vertex : quad) {
                   // Measured against the whole box rather than the slice, so that one blend runs
                   // through all nine.
                   const float height = (vertex.position.y - box.min.y) / box.size().y;
                   vertex.color = Lerp(style.bottom, style.top, height);
                 }
                 DrawShape(disc, quad, outline);
               });
}

SpriteQuad Painter::InWorld(SpriteQuad quad) const {
  for (SpriteVertex& vertex : quad) {
    vertex.position = toWorld_ * Vec4(vertex.position, 1);
    vertex.color = vertex.color * tint_;
  }
  return quad;
}

}  // namespace engine
