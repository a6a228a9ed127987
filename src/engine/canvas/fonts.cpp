/*
 * Turns characters into metrics and distance field images with FreeType, and remembers both so
 * that a character is worked out once. MetricsOf and ImageOf get their glyph from Faces::Load,
 * which picks the font. ImageOf then surrounds the ink with a margin, turns it into a distance
 * field and copies that to the place that Reserve found on a shared page. Glyphs are loaded at one
 * pixel size, and results are divided by it to give ems.
 */
#include "engine/canvas/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>

#include "engine/assets/content_library.h"
#include "engine/base/bytes.h"
#include "engine/base/services.h"
#include "engine/canvas/distance_field.h"
#include "engine/canvas/unicode.h"

namespace engine {
namespace {

constexpr int kPixelsPerEm = 48;
// 48 / 6 = 8 pixels. The margin is one more, 9, because DistanceField needs more than its reach
// kept free on every side.
const int kSpread = static_cast<int>(std::lround(kPixelsPerEm * Fonts::kFieldReach));
const int kMargin = kSpread + 1;
// FreeType gives metrics in 64ths of a pixel, so an advance of 1536 is 24 pixels or half an em.
constexpr float kUnitsPerEm = 64.0f * kPixelsPerEm;
constexpr int kPageSide = 1024;
constexpr char32_t kEmptySquare = U'\u25A1';

std::vector<uint8_t> WithMargin(const FT_Bitmap& ink, glm::ivec2 size) {
  std::vector<uint8_t> coverage(size.x * size.y);
  // Rows of the bitmap lie `pitch` bytes apart, which can be more than its width.
  for (int y = 0; y < static_cast<int>(ink.rows); ++y) {
    std::copy_n(ink.buffer + y * ink.pitch, ink.width, &coverage[(y + kMargin) * size.x + kMargin]);
  }
  return coverage;
}

// A single font's table directory: a count at byte 4, then records of 16 bytes from byte 12, each
// with the table's offset and length at bytes 8 and 12.
bool TablesLieWithin(std::string_view bytes) {
  constexpr size_t kDirectory = 12;
  constexpr size_t kRecord = 16;
  if (bytes.size() < kDirectory) return false;
  const size_t count = BigEndianAt(bytes, 4, 2);
  if (bytes.size() < kDirectory + count * kRecord) return false;
  for (size_t i = 0; i < count; ++i) {
    const size_t record = kDirectory + i * kRecord;
    // Summed in 64 bits, since an offset and a length near the 32-bit limit would otherwise wrap
    // round to a small end and pass.
    const uint64_t end = uint64_t{BigEndianAt(bytes, record + 8)} + BigEndianAt(bytes, record + 12);
    if (end > bytes.size()) return false;
  }
  return true;
}

}  // namespace

class Fonts::Faces {
 public:
  Faces() {
    if (FT_Init_FreeType(&library_)) Fail("the font library could not start");
  }
  // This closes the faces as well. It runs before the members are destroyed, so the bytes that the
  // faces read from still exist.
  ~Faces() { FT_Done_FreeType(library_); }

  // The font library reads a table only when a glyph needs it, so a file that was cut short is
  // found by the table directory, which says where each table ends. The face itself is still
  // opened at the first text: opened before the graphics driver starts, it makes the leak check of
  // the sanitizer build fail at exit.
  void CheckMain() {
    Font& font = fonts_.front();
    font.bytes = Service<ContentLibrary>().ReadBytes(font.address);
    if (!TablesLieWithin(font.bytes)) {
      throw ContentError(font.address, "is empty or cut short");
    }
  }

  // Good until the next call.
  FT_GlyphSlot Load(char32_t character, FT_Int32 flags) {
    // Both fonts are tried for the character itself before either is asked for a replacement, so a
    // mark in the main font does not hide a glyph that the fallback has.
    for (const char32_t candidate : {character, kReplacementCharacter, kEmptySquare}) {
      for (Font& font : fonts_) {
        const FT_UInt index = FT_Get_Char_Index(Open(font), candidate);
        if (index == 0) continue;
        // Without hinting, the outline is not bent to the 48-pixel grid, which would be wrong at
        // other sizes; embedded bitmaps are passed over for the outline.
        if (FT_Load_Glyph(font.face, index, flags | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
          throw ContentError(font.address, "has a damaged glyph");
        }
        return font.face->glyph;
      }
    }
    throw ContentError(fonts_.back().address, "has no replacement mark");
  }

 private:
  struct Font {
    const char* address;
    std::string bytes;
    FT_Face face = nullptr;
  };

  FT_Face Open(Font& font) {
    if (font.face) return font.face;
    if (font.bytes.empty()) font.bytes = Service<ContentLibrary>().ReadBytes(font.address);
    FT_Face face = nullptr;
    // FreeType does not copy the bytes: `font.bytes` must stay unchanged and in place for as long
    // as the face is open. The 0 picks the first face of a collection.
    if (FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(font.bytes.data()),
                           static_cast<FT_Long>(font.bytes.size()), 0, &face) ||
        FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm)) {
      throw ContentError(font.address, "is not a font that can be read");
    }
    return font.face = face;
  }

  FT_Library library_ = nullptr;
  std::array<Font, 2> fonts_{Font{"Fonts/Main.ttf"}, Font{"Fonts/Fallback.ttc"}};
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {}
Fonts::~Fonts() = default;

void Fonts::CheckMainFont() { faces_->CheckMain(); }

const GlyphMetrics& Fonts::MetricsOf(char32_t character) {
  if (const auto known = metrics_.find(character); known != metrics_.end()) return known->second;
  const FT_Glyph_Metrics& glyph = faces_->Load(character, FT_LOAD_DEFAULT)->metrics;
  // The bearing is that of the ink's top, with y upwards, so its height is taken off to reach the
  // bottom left corner.
  const Vec2 corner = Vec2(glyph.horiBearingX, glyph.horiBearingY - glyph.height) / kUnitsPerEm;
  const Vec2 size = Vec2(glyph.width, glyph.height) / kUnitsPerEm;
  return metrics_[character] = {float(glyph.horiAdvance) / kUnitsPerEm, {corner, corner + size}};
}

const GlyphImage& Fonts::ImageOf(char32_t character) {
  if (const auto known = images_.find(character); known != images_.end()) return known->second;
  FT_GlyphSlot glyph = faces_->Load(character, FT_LOAD_RENDER);
  const FT_Bitmap& ink = glyph->bitmap;
  const glm::ivec2 size = glm::ivec2(ink.width, ink.rows) + 2 * kMargin;
  // A glyph without ink, such as a space, or one too large for a page is remembered as an empty
  // image with a null page.
  if (ink.rows == 0 || std::max(size.x, size.y) > kPageSide) return images_[character];

  const std::vector<uint8_t> field = DistanceField(WithMargin(ink, size), size.x, kSpread);
  const glm::ivec2 place = Reserve(size);
  const std::span<Pixel> rows = page_->EditRows(place.y, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const uint8_t level = field[y * size.x + x];
      rows[y * kPageSide + place.x + x] = {level, level, level, level};
    }
  }
  // From the ink's top left corner, out by the margin and then down by the full height. Ink of 20
  // rows with its top at 30 has a size of 38 and its lower side at 30 + 9 - 38 = 1, which is 9
  // below the ink.
  const Vec2 corner(glyph->bitmap_left - kMargin, glyph->bitmap_top + kMargin - size.y);
  // The page's rows run downwards while a Box runs upwards, so the bottom corner takes the larger
  // row and `min.y` exceeds `max.y`.
  const Box uv{Vec2(place.x, place.y + size.y) / float{kPageSide},
               Vec2(place.x + size.x, place.y) / float{kPageSide}};
  const Box quad{corner / float{kPixelsPerEm}, (corner + Vec2(size)) / float{kPixelsPerEm}};
  // The image shares ownership of its page, which thus outlives its replacement in Reserve.
  return images_[character] = {page_, uv, quad};
}

// Fills a page in shelves from the top. With the cursor at 1000, a glyph 40 wide would end at
// 1040, past 1024, so it begins a new shelf below the tallest glyph of the last one. A full page
// is left for a new one. The size must not exceed a page, which ImageOf checks first.
glm::ivec2 Fonts::Reserve(glm::ivec2 size) {
  if (cursor_.x + size.x > kPageSide) {
    cursor_ = {0, cursor_.y + shelfHeight_};
    shelfHeight_ = 0;
  }
  if (!page_ || cursor_.y + size.y > kPageSide) {
    page_ = std::make_shared<Picture>(kPageSide, kPageSide);
    cursor_ = {0, 0};
    shelfHeight_ = 0;
  }
  const glm::ivec2 place = cursor_;
  cursor_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);
  return place;
}

}  // namespace engine
