/*
 * Draws text glyph by glyph and keeps its layout between uses. Painting goes through layout(),
 * which lays out again when the style or area differs from that of the kept layout; a new text
 * clears it through Invalidate instead. Measuring runs a separate layout and leaves the kept one
 * alone.
 */
#include "engine/canvas/text.h"

#include "engine/base/codecs.h"
#include "engine/canvas/fonts.h"

namespace engine {
namespace {

constexpr float kWidestOutline = 0.42f;

void PaintGlyph(const Painter& painter, const PlacedGlyph& glyph, float drop, const Color& color,
                float outline) {
  const GlyphImage& image = Service<Fonts>().ImageOf(glyph.character);
  if (!image.page) return;
  const Box quad{image.quad.min * glyph.size, image.quad.max * glyph.size};
  // The reach is relative to the glyph's size: one outline width gives a glyph of size 40 half the
  // reach of one of size 20, until the cap applies.
  const float reach = std::min(outline / (2 * Fonts::kFieldReach * glyph.size), kWidestOutline);
  painter.DrawShape(image.page, QuadOf(quad.Moved(glyph.pen - Vec2(0, drop)), image.uv, color),
                    reach > 0 ? GlyphStyle{{color.r, color.g, color.b}, reach} : GlyphStyle());
}

}  // namespace

void Text::DeclareFields(Fields& f) {
  Graphic::DeclareFields(f);
  f("text", text_)("size", style.size)("align", style.align)("wrap", style.wrap);
  f("shrinkToFit", style.shrinkToFit)("richText", style.richText);
  f("outline", outline)("shadow", shadow)("outlineColor", outlineColor);
}

// All outlines go under all faces, so that none cuts into the glyph beside it.
void Text::Paint(const Painter& painter) {
  const std::vector<PlacedGlyph>& glyphs = layout().glyphs;
  // Carries only the alpha of the text's colour, so rims and tagged glyphs fade with the text but
  // keep their own hue.
  const Color opacity{1, 1, 1, color.a};
  const Color rim = outlineColor * opacity;
  for (const PlacedGlyph& glyph : glyphs) {
    // Thins the outline and shadow of smaller glyphs in proportion: a glyph of 26.4 in a text of
    // 40 gets 0.66 of them.
    const float scale = glyph.size / style.size;
    if (shadow > 0) PaintGlyph(painter, glyph, shadow * scale, rim, outline * scale);
    if (outline > 0) PaintGlyph(painter, glyph, 0, rim, outline * scale);
  }
  for (const PlacedGlyph& glyph : glyphs) {
    PaintGlyph(painter, glyph, 0, glyph.color ? *glyph.color * opacity : color, 0);
  }
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
}

const TextLayout& Text::layout() {
  if (!layout_ || laidOutStyle_ != style || laidOutArea_ != area()) {
    laidOutStyle_ = style;
    laidOutArea_ = area();
    layout_ = LayOutText(shownText(), style, laidOutArea_);
  }
  return *layout_;
}

float Text::preferredWidth() { return Measure(false).x; }

float Text::preferredHeight() { return Measure(style.wrap).y; }

Vec2 Text::Measure(bool wrap) const {
  TextStyle natural = style;
  natural.wrap = wrap;
  // With shrinking on, the result would be the size after fitting into the present area, not the
  // room that the text wants.
  natural.shrinkToFit = false;
  return LayOutText(shownText(), natural, area()).size;
}

}  // namespace engine
