/*
 * Paints pictures, plain areas and slabs by choosing among the painter's ways to draw. For an
 * Image a radial fill comes first, then a rounded plain area, then a sliced picture, and last a
 * single quad, so a radial fill leaves radius, border and bottom colour unused. A Panel is one
 * rounded box, or two when it has depth.
 */
#include "engine/canvas/image.h"

#include "engine/base/codecs.h"

namespace engine {
namespace {

// The square's corners lie at odd eighths of a turn, so steps of an eighth put a vertex on each
// corner passed and cut none off.
constexpr int kOctants = 8;
constexpr Color kSideShade{0.72f, 0.62f, 0.66f};

// Where a hand that has made that part of a turn leaves the unit square.
Vec2 RimAt(float turn) {
  // Sine for x and cosine for y start at the top and go clockwise. Dividing by the longer part
  // stretches the hand to the square's side: an eighth of a turn gives (1, 1), the top right
  // corner.
  const Vec2 hand(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void Image::DeclareFields(Fields& f) {
  Graphic::DeclareFields(f);
  f("picture", picture)("keepAspect", keepAspect)("border", border)("radius", radius);
  f("bottomColor", bottomColor)("fill", fill)("fillAmount", fillAmount);
}

void Image::Paint(const Painter& painter) {
  const Color bottom = bottomColor.value_or(color);
  if (fillAmount <= 0 || (color.a <= 0 && bottom.a <= 0)) return;
  const Box area = PictureArea();
  if (fill == ImageFill::Radial) return PaintSector(painter, area);

  const Vec2 filled(Clamp01(fillAmount), 1);
  const Box shown{area.min, area.At(filled)};
  if (!picture && radius > 0) return painter.DrawRounded(shown, {radius, color, bottom});
  if (picture && border > 0) return PaintSliced(painter, shown);
  // The box and the picture are cut at the same fraction, so a partial fill uncovers the picture
  // instead of squeezing it.
  SpriteQuad quad = QuadOf(shown, {kWholePicture.min, kWholePicture.At(filled)}, color);
  // Vertices 2 and 3 are the bottom ones in the order of QuadOf.
  quad[2].color = quad[3].color = bottom;
  painter.Draw(picture, quad);
}

Box Image::PictureArea() const {
  const Box box = area();
  if (!picture || !keepAspect || border > 0) return box;
  const Vec2 scales = box.size() / picture->size();
  // A picture of 100 by 100 in a box of 200 by 100 has scales 2 and 1; the smaller keeps it
  // inside, 100 by 100 and centred.
  const Vec2 half = picture->size() * std::min(scales.x, scales.y) / 2.0f;
  return {box.center() - half, box.center() + half};
}

void Image::PaintSliced(const Painter& painter, const Box& area) const {
  // At most half of either side, or the inner box would turn inside out: a border of 30 in an area
  // 40 high becomes 20.
  const Box inner = area.Grown(-std::min({border, area.size().x / 2, area.size().y / 2}));
  const Vec2 edge = border / picture->size();
  const Box& all = kWholePicture;
  ForEachSlice(
      {area.min, inner.min, inner.max, area.max},
      {all.min, all.At(edge), all.At(1.0f - edge), all.max},
      [&](const Box& slice, const Box& uv) { painter.Draw(picture, QuadOf(slice, uv, color)); });
}

void Image::PaintSector(const Painter& painter, const Box& area) const {
  const auto vertex = [&](Vec2 place) {
    return SpriteVertex{Vec3(area.At(place), 0), kWholePicture.At(place), color};
  };
  const float end = Clamp01(fillAmount);
  // An amount of 0.3 gives sectors ending at 0.125, 0.25 and 0.3. Eighths add up exactly in a
  // float, so a full turn ends after eight.
  for (float from = 0; from < end; from += 1.0f / kOctants) {
    const SpriteVertex last = vertex(RimAt(std::min(from + 1.0f / kOctants, end)));
    // The repeated last vertex makes the quad a triangle.
    painter.Draw(picture, {vertex(Vec2(0.5f)), vertex(RimAt(from)), last, last});
  }
}

void Panel::DeclareFields(Fields& f) {
  Graphic::DeclareFields(f);
  f("radius", radius)("depth", depth)("sheen", sheen);
  f("outline", outline)("outlineColor", outlineColor);
}

void Panel::Paint(const Painter& painter) {
  const Box face = area();
  const Color top = Lerp(color, Color{1, 1, 1, color.a}, sheen);
  if (depth <= 0) return painter.DrawRounded(face, {radius, top, color, outline, outlineColor});

  const Color side = color * kSideShade;
  // Limited by the face for both boxes, as the side is taller and would allow itself a larger
  // radius: with radius 50, a face 80 high and depth 20, both get 40 and their corners match.
  const float rounding = std::min({radius, face.size().x / 2, face.size().y / 2});
  painter.DrawRounded({face.min - Vec2(0, depth), face.max},
                      {rounding, side, side, outline, outlineColor});
  painter.DrawRounded(face, {rounding, top, color});
}

}  // namespace engine
