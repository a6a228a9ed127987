/*
 * Draws text whose link tags become coloured, underlined pieces that answer clicks. OnCreate and
 * SetText call GetOutputText, which rewrites the tags as colour markup and notes the range of
 * vertices of each link. CalculateBoundBoxInfo turns these ranges into boxes for the present
 * layout, and both Paint and OnPointerClick go through it, so underlines and click areas agree.
 * The ranges fit only the output text that they were made with, so the two must be rebuilt
 * together.
 */
#include "game/ui/dormant/ui_text.h"

#include <fmt/core.h>

#include "engine/base/codecs.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/fonts.h"
#include "game/ui/dormant/link_tag.h"

namespace tarsk {
namespace {

constexpr size_t kVerticesPerGlyph = 4;
constexpr Color kLinkBlue{0, 0, 1};
// How much shorter than its room the last piece of an underline is, before it is stretched.
constexpr float kLineEndGap = 1.5f;

struct LinkClicks {
  std::function<void(const std::string&)> action;
};

// Rich text is on so that colour markup is read as markup and adds no glyphs, and shrinking is off
// because a lone piece has no room to fit into.
size_t VertexCount(std::string_view text) {
  const TextStyle style{.shrinkToFit = false, .richText = true};
  return kVerticesPerGlyph * LayOutText(text, style, {}).glyphs.size();
}

// Each channel is clamped and then rounded: 0.5 gives 127.5, which rounds to 128 and is written as
// 80.
std::string HexOf(const Color& color) {
  const auto level = [](float channel) { return std::lround(255 * Clamp01(channel)); };
  return fmt::format("{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b));
}

}  // namespace

std::function<void(const std::string&)>& UIText::OnClickAction() {
  return LazyService<LinkClicks>().action;
}

void UIText::DeclareFields(Fields& f) {
  Text::DeclareFields(f);
  f("m_HrefLineOffset", m_HrefLineOffset)("m_HrefLineHeight", m_HrefLineHeight);
  f("m_HrefLineLength", m_HrefLineLength)("m_HrefLineRario", m_HrefLineRario);
}

void UIText::CheckFields(const DataNode& node) {
  // The length is a divisor in DrawUnderLine, and a negative one would give no pieces at all.
  if (m_HrefLineLength <= 0) node.Fail("\"m_HrefLineLength\" must be above 0");
}

void UIText::OnCreate() {
  Text::OnCreate();
  InitInfo();
  m_OutputText = GetOutputText();
}

// Runs only at creation, so later changes to the m_Href fields do not reach the underline. An
// m_OffsetRatio of 0 lets the first piece start right at the box's edge.
void UIText::InitInfo() {
  m_HrefLineInfo = {.m_LineOffset = m_HrefLineOffset,
                    .m_LineHeight = m_HrefLineHeight,
                    .m_SingleLineLength = m_HrefLineLength,
                    .m_BrokenLineRario = m_HrefLineRario,
                    .m_OffsetRatio = 0};
}

void UIText::SetText(std::string_view text) {
  // Has to come first, since GetOutputText reads the text stored here.
  Text::SetText(text);
  m_OutputText = GetOutputText();
  Invalidate();
}

// A tag of an unknown kind stays as it is written.
std::string UIText::GetOutputText() {
  m_HrefInfos.clear();
  std::string output;
  std::string_view rest = text();
  size_t vertices = 0;
  const auto append = [&](std::string_view piece) {
    output += piece;
    vertices += VertexCount(piece);
  };
  while (const std::optional<LinkTag> tag = FindLinkTag(rest)) {
    // The tag is a view into the rest, so the distance between the two pointers is the length of
    // the plain text before it.
    const auto plainLength = static_cast<size_t>(tag->whole.data() - rest.data());
    append(rest.substr(0, plainLength));
    rest.remove_prefix(plainLength + tag->whole.size());
    if (!EnumFromName<MatchType>(tag->kind)) {
      append(tag->whole);
      continue;
    }
    HrefInfo& link = m_HrefInfos.emplace_back();
    link.methodName = tag->methodName;
    link.arg = tag->arg;
    link.content = tag->content;
    link.color = GetColor(tag->color);
    // For "ab<href=open&cd/>" the two letters before the tag make startIndex 8, and the two of the
    // content make endIndex 16.
    link.startIndex = vertices;
    append(fmt::format("<color=#{}>{}</color>", HexOf(link.color), link.content));
    link.endIndex = vertices;
  }
  // No link can follow, so the vertices of this last piece need no count.
  return output.append(rest);
}

Color UIText::GetColor(std::string_view name) const {
  if (name.empty()) return kLinkBlue;
  // The sixteen HTML colours, and a few more.
  const OrderedMap<std::string_view, std::string_view> named{
      {"aqua", "0FF"},      {"black", "000"},    {"blue", "00F"},      {"fuchsia", "F0F"},
      {"gray", "808080"},   {"green", "008000"}, {"lime", "0F0"},      {"maroon", "800000"},
      {"navy", "000080"},   {"olive", "808000"}, {"purple", "800080"}, {"red", "F00"},
      {"silver", "C0C0C0"}, {"teal", "008080"},  {"white", "FFF"},     {"yellow", "FF0"},
      {"cyan", "0FF"},      {"magenta", "F0F"},  {"grey", "808080"},   {"orange", "FFA500"}};
  // A name that is not in the table is tried as hex digits: "red" becomes "#F00" and "FF0000"
  // becomes "#FF0000". What does not parse falls back to the text's own colour.
  return ParseColor("#" + std::string(named.ValueOr(name, name))).value_or(color);
}

const std::vector<UIText::HrefInfo>& UIText::CalculateBoundBoxInfo() {
  const std::vector<PlacedGlyph>& glyphs = layout().glyphs;
  for (HrefInfo& link : m_HrefInfos) {
    link.boxes.clear();
    const size_t first = link.startIndex / kVerticesPerGlyph;
    // Bounded by the layout, which may hold fewer glyphs than were counted piece by piece.
    const size_t end = std::min(link.endIndex / kVerticesPerGlyph, glyphs.size());
    for (size_t i = first; i < end; ++i) {
      const Box& ink = glyphs[i].ink;
      // A pen lower than that of the glyph before it means a new line, which gets a box of its
      // own.
      if (i == first || glyphs[i].pen.y < glyphs[i - 1].pen.y) link.boxes.push_back(ink);
      link.boxes.back() = link.boxes.back().Including(ink.min).Including(ink.max);
    }
    if (link.boxes.empty()) link.boxes.emplace_back();
  }
  return m_HrefInfos;
}

void UIText::Paint(const Painter& painter) {
  Text::Paint(painter);
  for (const HrefInfo& link : CalculateBoundBoxInfo()) {
    for (const Box& box : link.boxes) DrawUnderLine(painter, box, link.color);
  }
}

void UIText::DrawUnderLine(const Painter& painter, const Box& box, const Color& lineColor) const {
  const GlyphImage& underscore = Service<Fonts>().ImageOf('_');
  const Box& ink = Service<Fonts>().MetricsOf('_').ink;
  // Maps a point of the underscore's quad to texture coordinates, so that just its ink is
  // stretched and not the margin around it.
  const auto uvAt = [&](Vec2 point) {
    return underscore.uv.At((point - underscore.quad.min) / underscore.quad.size());
  };

  const LineInfo& line = m_HrefLineInfo;
  // With the default ratios, a box 25 wide and a piece length of 10 give three pieces, each
  // stretched 1.3 times: they cover 0 to 13, 8.5 to 21.5, and about 19.5 to 23.5.
  const auto pieces = static_cast<int>(std::ceil(box.size().x / line.m_SingleLineLength));
  const float ratio = line.m_SingleLineRatio + (pieces == 1 ? 0 : line.m_LineRatio);
  float currentLineLength = 0;
  for (int i = 0; i < pieces; ++i) {
    const float room = box.size().x - currentLineLength;
    const float length =
        room < line.m_SingleLineLength ? room - kLineEndGap * ratio : line.m_SingleLineLength;
    // Later pieces move left by half of what the stretch adds, so that they overlap the neighbours
    // on both sides.
    const float shift = i == 0 ? line.m_OffsetRatio : (ratio - 1) / 2;
    const Vec2 corner =
        box.min + Vec2(currentLineLength - shift * length, line.m_LineOffset - line.m_LineHeight);
    const Vec2 size(line.m_BrokenLineRario * ratio * length, line.m_LineHeight);
    const Box uv{uvAt(ink.min), uvAt(ink.max)};
    painter.DrawShape(underscore.page, QuadOf({corner, corner + size}, uv, lineColor), {});
    currentLineLength += length;
  }
}

// A link without content has a box of no size, which no click can hit.
void UIText::OnPointerClick(const PointerEvent& pointer) {
  const Canvas* canvas = object().GetInParents<Canvas>();
  const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
  if (!isHaveHref() || !camera) return;
  const std::optional<Vec2> point = rect().ScreenToLocal(pointer.position, *camera);
  // Calling an empty std::function would throw, so a click does nothing until an action has been
  // set.
  if (!point || !OnClickAction()) return;
  for (const HrefInfo& link : CalculateBoundBoxInfo()) {
    for (const Box& box : link.boxes) {
      if (!box.HoldsHalfOpen(*point)) continue;
      // Returns at the first box that is hit, so one click runs the action once at most.
      return OnClickAction()(fmt::format("{}_{}_{}", link.methodName, link.arg, link.content));
    }
  }
}

// A text that wraps, or shrinks, never asks for more room than it has.
float UIText::preferredWidth() {
  return std::min(Text::preferredWidth(), style.wrap ? rect().size().x : INFINITY);
}

float UIText::preferredHeight() {
  return std::min(Text::preferredHeight(), style.shrinkToFit ? rect().size().y : INFINITY);
}

float UIText::CharWidth() {
  if (layout().glyphs.empty()) return preferredWidth();
  const PlacedGlyph& first = layout().glyphs.front();
  // Uses the size at which the glyph was laid out, which can differ from the style's size when the
  // text shrinks.
  return Service<Fonts>().MetricsOf(first.character).advance * first.size;
}

float UIText::CharHeight() {
  return LayOutText("_", {.size = style.size, .shrinkToFit = false}, {}).size.y;
}

}  // namespace tarsk
