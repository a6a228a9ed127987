#pragma once

#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/gl/sprite_atlas.h"
#include "engine/render/gl/view.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_batch.h"

namespace engine {

// Draws quads, with one call for each run of them that lies on one page of the atlas.
class SpritePass : private SpriteBatch {
 public:
  explicit SpritePass(RenderStatistics& statistics);

  // Hidden by the meshes in front of them.
  void DrawParticles(const View& view);
  void DrawSources(const View& view);

 private:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    // Both colours are multiplied by their alpha.
    Vec4 color;
    Vec4 outlineColor;
    // The distance at which a glyph's outline ends; 0 for a picture.
    float outerEdge;
  };

  struct Source {
    SpriteSource* source;
    int order;
    float nearness;
    size_t arrival;
  };

  void Add(const std::shared_ptr<Picture>& picture, const SpriteQuad& quad) override;
  void AddGlow(const std::shared_ptr<Picture>& picture, const SpriteQuad& quad) override;
  void AddGlyph(const std::shared_ptr<Picture>& distances, const SpriteQuad& quad,
                const GlyphStyle& style) override;
  std::span<Vertex> Append(const std::shared_ptr<Picture>& picture, const SpriteQuad& quad);
  void Flush();

  RenderStatistics& statistics_;
  Program program_;
  GpuObject layout_{GpuObject::Kind::kVertexArray};
  GpuObject vertexBuffer_{GpuObject::Kind::kBuffer};
  GpuObject indexBuffer_{GpuObject::Kind::kBuffer};
  SpriteAtlas atlas_;
  std::shared_ptr<Picture> white_;
  std::shared_ptr<Picture> softDot_;

  std::vector<Source> sources_;
  std::vector<Vertex> vertices_;
  unsigned texture_ = 0;
};

}  // namespace engine
