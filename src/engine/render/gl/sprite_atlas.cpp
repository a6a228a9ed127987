/*
 * Packs pictures into shared square textures and keeps their pixels up to date. A picture's first
 * request finds it a cell on a shelf of some page, and later requests upload again just when its
 * revision has moved on. Cells are never freed singly, so space comes back only when all pages and
 * cells are dropped together. Cell positions and sizes are multiples of the grain, which lets
 * every reduced level start and end on a whole pixel.
 */
#include "engine/render/gl/sprite_atlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr size_t kMostPages = 8;
constexpr int kLevels = 4;
// One pixel of the smallest level. Cells and their margins are whole numbers of these.
constexpr int kGrain = 1 << (kLevels - 1);

// With a grain of 8, a length of 13 becomes 16 and 16 stays 16.
int RoundedUp(int length) { return (length + kGrain - 1) / kGrain * kGrain; }

// Reduces a block of pixels to half its width and height, in place.
void Halve(std::vector<Pixel>& pixels, int width, int height) {
  for (int y = 0; y < height / 2; ++y) {
    for (int x = 0; x < width / 2; ++x) {
      // Working in place is possible because the target index never passes the source. In a 4 by 4
      // block, the second result goes to index 1 and is read from 2, 3, 6 and 7.
      const Pixel* upper = &pixels[2 * (y * width + x)];
      const Pixel* lower = upper + width;
      const auto mean = [&](uint8_t Pixel::*part) {
        return uint8_t((upper[0].*part + upper[1].*part + lower[0].*part + lower[1].*part + 2) / 4);
      };
      pixels[y * (width / 2) + x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b),
                                     mean(&Pixel::a)};
    }
  }
}

}  // namespace

const SpriteAtlas::Region& SpriteAtlas::RegionOf(const std::shared_ptr<Picture>& picture) {
  Cell& cell = cells_.Of(picture);
  // An empty revision differs from any number, so a new cell gets both steps. A changed picture
  // keeps its cell, which relies on its size staying the same. The revision is stored last because
  // Upload compares rows with the old one.
  if (cell.revision != picture->revision()) {
    if (!cell.revision) Place(cell, *picture);
    Upload(cell, *picture);
    cell.revision = picture->revision();
  }
  return cell.region;
}

void SpriteAtlas::Tidy() {
  if (pages_.size() <= kMostPages) return;
  // The cells must go with the pages, since their regions name the deleted textures. Regions
  // handed out earlier are void after this, so quads that use them have to be drawn first.
  pages_.clear();
  cells_.Clear();
}

void SpriteAtlas::Place(Cell& cell, const Picture& picture) {
  // A 20 by 30 picture gets a cell of 40 by 48: 24 by 32 after rounding, plus a grain on each
  // side.
  cell.width = RoundedUp(picture.width()) + 2 * kGrain;
  cell.height = RoundedUp(picture.height()) + 2 * kGrain;
  // The search itself claims the space on the first page with room. A new page is made at least as
  // large as the cell, so placing on it succeeds.
  const auto roomy = std::ranges::find_if(pages_, [&](Page& page) { return PlaceOn(page, cell); });
  const bool needsPage = roomy == pages_.end();
  Page& page = needsPage ? AddPage(std::max({kPageSide, cell.width, cell.height})) : *roomy;
  if (needsPage) PlaceOn(page, cell);

  const float side = static_cast<float>(page.side);
  cell.region = {page.texture.id(), Vec2(cell.left + kGrain, cell.top + kGrain) / side,
                 picture.size() / side};
}

// Takes the lowest shelf that has room, unless a new one would waste much less.
bool SpriteAtlas::PlaceOn(Page& page, Cell& cell) {
  Shelf* best = nullptr;
  int freeTop = 0;
  for (Shelf& shelf : page.shelves) {
    const bool fits = cell.height <= shelf.height && shelf.usedWidth + cell.width <= page.side;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
    freeTop += shelf.height;
  }
  // Shelves are stacked without gaps, so the sum of their heights is where the next one starts.
  const bool canOpenShelf = freeTop + cell.height <= page.side && cell.width <= page.side;
  // A cell 24 high refuses a shelf of 64 for a new one, as 64 is more than twice 24, but still
  // takes it when the page has no height left.
  if (canOpenShelf && (!best || best->height > 2 * cell.height)) {
    best = &page.shelves.emplace_back(Shelf{freeTop, cell.height});
  }
  if (!best) return false;
  cell.left = std::exchange(best->usedWidth, best->usedWidth + cell.width);
  cell.top = best->top;
  return true;
}

SpriteAtlas::Page& SpriteAtlas::AddPage(int side) {
  Page& page = pages_.emplace_back(Page{side});
  glBindTexture(GL_TEXTURE_2D, page.texture.id());
  glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, side, side);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return page;
}

// Only the band of rows that changed since the cell's revision.
void SpriteAtlas::Upload(const Cell& cell, const Picture& picture) {
  // Rows in the margin map to the nearest edge row, so they count as changed along with it.
  const auto sourceRow = [&](int y) { return std::clamp(y - kGrain, 0, picture.height() - 1); };
  const auto isCurrent = [&](int y) {
    return picture.RevisionOfRow(sourceRow(y)) <= cell.revision;
  };
  int begin = 0;
  int end = cell.height;
  while (begin < end && isCurrent(begin)) ++begin;
  while (begin < end && isCurrent(end - 1)) --end;
  // The band grows to whole grains so that it halves exactly: rows 13 to 14 become 8 to 15. For a
  // new cell no row is current, and the band is the whole cell.
  begin -= begin % kGrain;
  const int height = RoundedUp(end) - begin;

  RunLoggingErrors([&] { picture.pixels(); });
  std::vector<Pixel> band;
  band.reserve(cell.width * height);
  for (int y = begin; y < begin + height; ++y) {
    const auto row = picture.pixels().subspan(sourceRow(y) * picture.width(), picture.width());
    band.insert(band.end(), kGrain, row.front());
    band.insert(band.end(), row.begin(), row.end());
    // The right margin also takes up the rounding: a row of 20 in a cell of 40 has 8 pixels before
    // it and 12 after.
    band.insert(band.end(), cell.width - kGrain - row.size(), row.back());
  }

  glBindTexture(GL_TEXTURE_2D, cell.region.texture);
  for (int level = 0; level < kLevels; ++level) {
    glTexSubImage2D(GL_TEXTURE_2D, level, cell.left >> level, (cell.top + begin) >> level,
                    cell.width >> level, height >> level, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    Halve(band, cell.width >> level, height >> level);
  }
}

}  // namespace engine
