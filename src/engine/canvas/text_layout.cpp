/*
 * Turns UTF-8 text into glyphs placed within an area. The characters are read once, with tags
 * turned into scales and colours. Lines are then broken and measured in ems of the text's size, so
 * a retry at a smaller size needs only a new room and new breaks, not new characters. Place
 * converts the chosen lines to the area's units.
 */
#include "engine/canvas/text_layout.h"

#include <span>

#include "engine/base/services.h"
#include "engine/base/text.h"
#include "engine/canvas/fonts.h"
#include "engine/canvas/unicode.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.22f;
constexpr float kBaselineDepth = 0.98f;
constexpr float kLetterSpacing = 0.035f;

constexpr float kSmallScale = 0.66f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestSize = 4;
constexpr char32_t kFirstIdeographic = U'\u2E80';
constexpr std::u32string_view kNeverBeginLines = U" ，。、！？：；）》」』,.!?:;)";

struct Character {
  char32_t code;
  float scale;
  std::optional<Color> color;
  // In ems of the text's size, like the measures of a Line.
  float advance;
};

struct Line {
  std::span<const Character> characters;
  float width = 0;
  float scale = 0;
};

// Holds what the tags read so far have set. Colours form a stack, so an inner one gives way to the
// outer one when it closes; the scale is a single value, so small tags do not add up and the first
// closing one ends them.
class TagReader {
 public:
  // Takes a tag off the front of the text, if one stands there.
  bool Read(std::u32string_view& text) {
    constexpr size_t kLongestTag = 17;
    constexpr std::string_view kColorTag = "color=";
    // Looks for the end of the tag in the first 17 characters only, which bounds the search after
    // a lone '<'. The text must not be empty, as front() is read first.
    const size_t end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : text.npos;
    if (end == text.npos) return false;

    const std::string tag = EncodeUtf8(text.substr(1, end - 1));
    const auto named =
        tag.starts_with(kColorTag) ? ParseColor(tag.substr(kColorTag.size())) : std::nullopt;
    if (named) {
      colors_.push_back(named);
    } else if (tag == "/color" && colors_.size() > 1) {
      // The bottom entry is never popped, since color() reads back() unchecked. A closing tag
      // without an opening one stays in the text.
      colors_.pop_back();
    } else if (tag == "small" || tag == "/small") {
      scale_ = tag == "small" ? kSmallScale : 1;
    } else {
      return false;
    }
    text.remove_prefix(end + 1);
    return true;
  }

  float scale() const { return scale_; }
  std::optional<Color> color() const { return colors_.back(); }

 private:
  float scale_ = 1;
  std::vector<std::optional<Color>> colors_{std::nullopt};
};

std::vector<Character> ReadCharacters(std::u32string_view text, bool readsTags) {
  auto& fonts = Service<Fonts>();
  std::vector<Character> characters;
  TagReader tags;
  while (!text.empty()) {
    if (readsTags && tags.Read(text)) continue;
    const char32_t code = text.front();
    text.remove_prefix(1);
    const float advance = code == '\n' ? 0 : fonts.MetricsOf(code).advance + kLetterSpacing;
    characters.push_back({code, tags.scale(), tags.color(), advance * tags.scale()});
  }
  return characters;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // The space is in this list too, so a run of spaces stays together at the end of its line.
  if (kNeverBeginLines.find(after) != std::u32string_view::npos) return false;
  return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// How many characters the first line takes, its line break included. A word that is longer than
// a line is cut.
size_t FirstLineLength(std::span<const Character> text, float widest) {
  size_t lastBreak = 0;
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i].code == '\n') return i + 1;
    if (i > 0 && MayBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;
    width += text[i].advance;
    // An overflowing space does not end the line, and i > 0 grants every line a character, so
    // BreakLines always advances. With advances of 1 and a widest of 5, "one two" overflows at 'w'
    // and returns 4, the break after the space.
    if (i > 0 && width > widest && text[i].code != ' ') return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

std::vector<Line> BreakLines(std::span<const Character> text, float widest) {
  std::vector<Line> lines;
  while (!text.empty()) {
    Line line{text.first(FirstLineLength(text, widest))};
    text = text.subspan(line.characters.size());
    // One space at a wrap is dropped, so that it does not shift aligned lines. At the very end of
    // the text it stays, and the end position moves past it.
    const bool wrappedAtSpace = !text.empty() && line.characters.back().code == ' ';
    // Taken before the line break is cut off, so that an empty line still has a height.
    line.scale = line.characters.front().scale;
    if (wrappedAtSpace || line.characters.back().code == '\n') {
      line.characters = line.characters.first(line.characters.size() - 1);
    }
    for (const Character& character : line.characters) {
      line.width += character.advance;
      line.scale = std::max(line.scale, character.scale);
    }
    lines.push_back(line);
  }
  return lines;
}

Vec2 ExtentOf(const std::vector<Line>& lines) {
  Vec2 extent{};
  for (const Line& line : lines) {
    extent = {std::max(extent.x, line.width), extent.y + line.scale * kLineHeight};
  }
  return extent;
}

TextLayout Place(const std::vector<Line>& lines, float size, Vec2 align, const Box& area) {
  auto& fonts = Service<Fonts>();
  TextLayout layout{.size = ExtentOf(lines) * size, .end = area.At(align)};
  // y runs upwards, and the block is aligned as a whole: with align.y 0.5, a height of 100 starts
  // 50 above the area's middle.
  float top = area.At(align).y + layout.size.y * (1 - align.y);
  for (const Line& line : lines) {
    const float em = line.scale * size;
    Vec2 pen(area.At(align).x - line.width * size * align.x, top - kBaselineDepth * em);
    for (const Character& character : line.characters) {
      const float scale = character.scale * size;
      const Box& ink = fonts.MetricsOf(character.code).ink;
      // Characters without ink, such as spaces, give no glyph but still move the pen.
      if (ink.size().x > 0) {
        const Box placed{pen + ink.min * scale, pen + ink.max * scale};
        layout.glyphs.push_back({character.code, pen, scale, character.color, placed});
      }
      pen.x += character.advance * size;
    }
    // Overwritten by each line, so the last one counts; without lines it stays at the alignment
    // point.
    layout.end = {pen.x, top - kLineHeight * em / 2};
    top -= kLineHeight * em;
  }
  return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Box& area) {
  const std::vector<Character> characters = ReadCharacters(DecodeUtf8(text), style.richText);
  for (float size = style.size;; size *= kShrinkStep) {
    // The room in ems grows as the size falls: a width of 400 is 10 ems at size 40.
    const Vec2 room = area.size() / size;
    const std::vector<Line> lines = BreakLines(characters, style.wrap ? room.x : INFINITY);
    const Vec2 extent = ExtentOf(lines);
    const bool fits = extent.x <= room.x && extent.y <= room.y;
    // From 40 the sizes run 37.6, 35.3 and so on. The first one at or below kSmallestSize is taken
    // even if the text still overflows, which ends the loop.
    if (fits || !style.shrinkToFit || size <= kSmallestSize) {
      return Place(lines, size, SpanOf(style.align).center(), area);
    }
  }
}

}  // namespace engine
