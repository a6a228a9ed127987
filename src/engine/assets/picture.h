#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

// The colour is multiplied by the alpha, so that edges stay clean under filtering.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// Pixels in rows from the top. Texture coordinates run from (0, 0) at the top left to (1, 1).
class Picture : public Asset {
 public:
  static constexpr int kLongestSide = 4096;

  // All transparent, to be painted in code.
  Picture(int width, int height);
  // From an SVG file, or a PNG or JPEG one, told apart by their first bytes. Its size is read and
  // its structure checked at once; it is rasterised when its pixels are first asked for.
  Picture(std::string bytes, std::string file);

  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return Vec2(width_, height_); }

  std::span<const Pixel> pixels() const;
  Pixel At(int x, int y) const { return pixels()[static_cast<size_t>(y) * width_ + x]; }
  // The whole rows from `top` on, to be changed before the next frame is drawn.
  std::span<Pixel> EditRows(int top, int count);

  // Grows with each edit.
  uint32_t revision() const { return revision_; }
  // The revision that last changed the row.
  uint32_t RevisionOfRow(int y) const { return rowRevisions_.empty() ? 0 : rowRevisions_[y]; }

  void WritePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::string file_;
  mutable std::string encoded_;
  mutable std::vector<Pixel> pixels_;
  uint32_t revision_ = 0;
  std::vector<uint32_t> rowRevisions_;
};

}  // namespace engine
