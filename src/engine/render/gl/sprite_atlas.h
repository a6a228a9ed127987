#pragma once

#include <optional>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/gl/gpu_object.h"

namespace engine {

// Gathers pictures on a few large textures, each with reduced copies, as they are first drawn.
class SpriteAtlas {
 public:
  struct Region {
    unsigned texture = 0;
    Vec2 origin{};
    Vec2 size{};
  };

  // Uploads what is new or changed, which may change the bound texture.
  const Region& RegionOf(const std::shared_ptr<Picture>& picture);
  // Between draws: starts afresh if pictures that came and went have filled too many pages.
  void Tidy();

 private:
  // A row of cells, filled from the left.
  struct Shelf {
    int top;
    int height;
    int usedWidth = 0;
  };

  struct Page {
    int side;
    GpuObject texture{GpuObject::Kind::kTexture};
    std::vector<Shelf> shelves;
  };

  // A picture with a margin of its own edge pixels.
  struct Cell {
    Region region;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::optional<uint32_t> revision;
  };

  void Place(Cell& cell, const Picture& picture);
  static bool PlaceOn(Page& page, Cell& cell);
  Page& AddPage(int side);
  static void Upload(const Cell& cell, const Picture& picture);

  std::vector<Page> pages_;
  GpuCache<Picture, Cell> cells_;
};

}  // namespace engine
