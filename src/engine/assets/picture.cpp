/*
 * Holds a picture either as its encoded file or as premultiplied pixels. The size is known and
 * checked from construction on, while the encoded bytes wait in encoded_ until pixels() is first
 * called, which decodes them and empties that string. Reading, editing and saving go through
 * pixels(), so they work on decoded data. Edits stamp the rows they hand out with a growing
 * revision, by which a reader can tell which rows changed.
 */
#include "engine/assets/picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/picture_header.h"
#include "engine/base/files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool IsSvg(std::string_view file) { return file.ends_with(".svg"); }

bool IsUsableSize(const Vec2& size) {
  return size.x >= 1 && size.y >= 1 && std::max(size.x, size.y) <= Picture::kLongestSide;
}

// The stream reads straight from `bytes`, which must stay alive until it is closed. Only an SVG is
// drawn at the given size; the others come at their own. The conversion to RGBA32 puts the bytes
// in the order of Pixel's members.
Surface Decode(const std::string& bytes, const std::string& file, int width, int height) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface decoded(IsSvg(file)     ? IMG_LoadSizedSVG_RW(stream, width, height)
                        : IsJpeg(bytes) ? IMG_LoadJPG_RW(stream)
                                        : IMG_LoadPNG_RW(stream),
                        SDL_FreeSurface);
  SDL_RWclose(stream);
  Surface converted(
      decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
      SDL_FreeSurface);
  if (!converted) throw ContentError(file, fmt::format("cannot be decoded: {}", SDL_GetError()));
  return converted;
}

// Adding 127 rounds to the nearest value: 200 at alpha 127 gives 25527 / 255 = 100, where plain
// division would give 99.
Pixel Premultiplied(Pixel pixel) {
  const auto scaled = [&](uint8_t value) { return uint8_t((value * pixel.a + 127) / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

Picture::Picture(int width, int height) : width_(width), height_(height) {
  if (!IsUsableSize(size())) Fail(fmt::format("a picture cannot be {} by {}", width, height));
}

Picture::Picture(std::string bytes, std::string file)
    : file_(std::move(file)), encoded_(std::move(bytes)) {
  const Vec2 size = IsSvg(file_)       ? SizeOfSvg(encoded_, file_)
                    : IsJpeg(encoded_) ? SizeOfJpeg(encoded_, file_)
                                       : SizeOfPng(encoded_, file_);
  if (!IsUsableSize(size)) {
    throw ContentError(file_, fmt::format("must be 1 to {} pixels wide and high", kLongestSide));
  }
  width_ = static_cast<int>(size.x);
  height_ = static_cast<int>(size.y);
}

// A file that cannot be decoded is reported once, and is transparent from then on.
std::span<const Pixel> Picture::pixels() const {
  // New pixels are transparent, which is what a picture made from a size alone starts as. On later
  // calls the size already fits and nothing changes.
  pixels_.resize(static_cast<size_t>(width_) * height_);
  if (encoded_.empty()) return pixels_;

  // The exchange empties encoded_ before Decode can throw, so the next call takes the early return
  // above.
  const Surface surface = Decode(std::exchange(encoded_, {}), file_, width_, height_);
  for (int y = 0; y < std::min(height_, surface->h); ++y) {
    // The pitch counts bytes, four to a pixel, and a row may be longer than its pixels. The two
    // minimums keep the copy within both buffers if the decoded size differs from that in the
    // header.
    const auto* row = static_cast<const Pixel*>(surface->pixels) + y * surface->pitch / 4;
    std::transform(row, row + std::min(width_, surface->w), &pixels_[y * width_], Premultiplied);
  }
  return pixels_;
}

std::span<Pixel> Picture::EditRows(int top, int count) {
  if (top < 0 || count < 0 || top + count > height_) Fail("edited rows outside a picture");
  // Decodes first, as the span returned below needs the pixels in place.
  pixels();
  rowRevisions_.resize(height_);
  // After a first edit of 3 rows from row 2, rows 2 to 4 have revision 1 and the others 0.
  std::fill_n(rowRevisions_.begin() + top, count, ++revision_);
  return std::span(pixels_).subspan(top * width_, count * width_);
}

void Picture::WritePng(const std::string& path) const {
  // Makes the folder, and reports a place that cannot be written.
  WriteFile(path, "");
  // The surface borrows the pixels and does not copy them.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels().data()), width_, height_, 32,
                                         width_ * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Fail(fmt::format("cannot write {}: {}", path, SDL_GetError()));
  }
}

}  // namespace engine
