/*
 * Collects quads from particle systems and sprite sources into one vertex list and draws it in
 * batches. Sources call back through the batch interface, whose methods all go through Append and
 * then adjust the vertices it returns. Append flushes when the texture changes or the batch is
 * full, so quads are drawn in the order they were added. Each public draw sets its depth test
 * first and flushes before returning, which keeps its quads from being drawn under the other's
 * state.
 */
#include "engine/render/gl/sprite_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/render/particle_system.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

// At four vertices each, the highest index is 16383, which fits the 16-bit indices.
constexpr int kMostQuadsInCall = 4096;
constexpr int kSoftDotSide = 64;
constexpr float kGlyphEdge = 0.5f;
// Stays above 0, because the fragment shader takes an outer edge of 0 for a picture.
constexpr float kFarthestOutline = 0.02f;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aOutlineColor;
layout(location = 4) in float aOuterEdge;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vOutlineColor;
flat out float vOuterEdge;
void main() {
  vUv = aUv;
  vColor = aColor;
  vOutlineColor = aOutlineColor;
  vOuterEdge = aOuterEdge;
  gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}
)";

// Pictures lean to the sharper of two reduced copies, and distances are never reduced.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vOutlineColor;
flat in float vOuterEdge;
out vec4 oColor;
void main() {
  bool isGlyph = vOuterEdge > 0.0;
  vec4 texel = texture(uAtlas, vUv, isGlyph ? -2.0 : -0.4);
  float perPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.001);
  vec2 inside = clamp((texel.a - vec2(0.5, vOuterEdge)) / perPixel + 0.5, 0.0, 1.0);
  vec4 glyph = mix(vOutlineColor * inside.y, vColor, inside.x);
  oColor = isGlyph ? glyph : texel * vColor;
}
)";

// Half-transparent red (1, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5), as the blend function in Flush
// expects.
Vec4 Premultiplied(const Color& color) {
  return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a);
}

// White, with an alpha by the distance from its middle, which is 1 at its sides.
std::shared_ptr<Picture> PaintWhite(int side, float (*alphaAt)(float distance)) {
  auto picture = std::make_shared<Picture>(side, side);
  const std::span<Pixel> pixels = picture->EditRows(0, side);
  for (int i = 0; i < side * side; ++i) {
    // Samples at pixel centres, scaled so that the picture spans -1 to 1. Corners lie farther out
    // than 1, so `alphaAt` has to cope with that and still return 0 to 1.
    const Vec2 point = (Vec2(i % side, i / side) + 0.5f) / (side / 2.0f) - 1.0f;
    const auto alpha = static_cast<uint8_t>(255 * alphaAt(glm::length(point)));
    pixels[i] = {alpha, alpha, alpha, alpha};
  }
  return picture;
}

}  // namespace

SpritePass::SpritePass(RenderStatistics& statistics)
    : statistics_(statistics),
      program_("the sprite shader", "", kVertexShader, kFragmentShader),
      white_(PaintWhite(1, [](float) { return 1.0f; })),
      softDot_(
          PaintWhite(kSoftDotSide, [](float d) { return 1 - glm::smoothstep(0.5f, 1.0f, d); })) {
  std::vector<uint16_t> indices;
  for (int quad = 0; quad < kMostQuadsInCall; ++quad) {
    // The corners run around the quad and are split along the diagonal from 0 to 2, so quad 1 uses
    // 4, 5, 6 and 4, 6, 7. The pattern never changes, so one static buffer serves every batch.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
  SetVertexLayout(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                   {2, offsetof(Vertex, uv)},
                                   {4, offsetof(Vertex, color)},
                                   {4, offsetof(Vertex, outlineColor)},
                                   {1, offsetof(Vertex, outerEdge)}});
}

void SpritePass::DrawParticles(const View& view) {
  glEnable(GL_DEPTH_TEST);
  for (const ParticleSystem* system : Service<Stage>().particles) {
    if (view.Sees(*system)) system->EmitSprites(view.camera, *this, softDot_);
  }
  Flush();
}

void SpritePass::DrawSources(const View& view) {
  sources_.clear();
  for (SpriteSource* source : Service<Stage>().spriteSources) {
    if (!view.Sees(*source)) continue;
    // The negated depth sorts the farthest first within an order. The arrival number settles ties,
    // as this sort isn't stable and equal sprites could otherwise swap places between frames.
    sources_.push_back({source, source->sortingOrder, -view.DepthOf(source->object().position()),
                        sources_.size()});
  }
  std::ranges::sort(sources_, {},
                    [](const Source& s) { return std::tuple(s.order, s.nearness, s.arrival); });

  glDisable(GL_DEPTH_TEST);
  for (const Source& each : sources_) {
    RunLoggingErrors([&] { each.source->EmitSprites(view.camera, *this); });
  }
  Flush();
  // Waits until after the flush, since queued quads refer to the atlas pages.
  atlas_.Tidy();
}

void SpritePass::Add(const std::shared_ptr<Picture>& picture, const SpriteQuad& quad) {
  Append(picture, quad);
}

void SpritePass::AddGlow(const std::shared_ptr<Picture>& picture, const SpriteQuad& quad) {
  // With an alpha of 0 the blend keeps the whole background and adds the colour to it, so the quad
  // only brightens.
  for (Vertex& vertex : Append(picture, quad)) vertex.color.a = 0;
}

void SpritePass::AddGlyph(const std::shared_ptr<Picture>& distances, const SpriteQuad& quad,
                          const GlyphStyle& style) {
  const Vec4 outline = style.outlineWidth > 0 ? Premultiplied(style.outlineColor) : Vec4(0);
  for (Vertex& vertex : Append(distances, quad)) {
    // The outline fades along with the glyph. Without an outline it is clear, and the outer edge
    // coincides with the glyph's own at 0.5.
    vertex.outlineColor = outline * vertex.color.a;
    // A wider outline ends at a lower distance value: a width of 0.2 gives 0.3, while 0.6 would
    // fall below zero and is held at 0.02.
    vertex.outerEdge = std::max(kGlyphEdge - style.outlineWidth, kFarthestOutline);
  }
}

std::span<SpritePass::Vertex> SpritePass::Append(const std::shared_ptr<Picture>& picture,
                                                 const SpriteQuad& quad) {
  const SpriteAtlas::Region& region = atlas_.RegionOf(picture ? picture : white_);
  // The queued quads belong to the old texture, so they are flushed before `texture_` changes. A
  // quad without a picture is drawn with the white one.
  if (region.texture != texture_ || vertices_.size() == kMostQuadsInCall * quad.size()) Flush();
  texture_ = region.texture;
  for (const SpriteVertex& corner : quad) {
    vertices_.push_back({corner.position, region.origin + corner.uv * region.size,
                         Premultiplied(corner.color), Vec4(0), 0});
  }
  // The span is good until the next Append or Flush, so callers change the vertices at once.
  return std::span(vertices_).last(quad.size());
}

void SpritePass::Flush() {
  if (vertices_.empty()) return;
  // Four vertices make two triangles, so 8 vertices give 4 triangles and 12 indices.
  const int triangles = static_cast<int>(vertices_.size() / 2);
  program_.Use();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Bound here and not in Append, because uploads to the atlas may have bound another page since.
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
  glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_SHORT, nullptr);
  vertices_.clear();
  ++statistics_.drawCalls;
  statistics_.triangles += triangles;
}

}  // namespace engine
