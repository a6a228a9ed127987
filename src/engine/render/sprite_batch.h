#pragma once

#include <array>
#include <memory>

#include "engine/assets/picture.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Camera;

struct SpriteVertex {
  // In the world.
  Vec3 position{};
  // Within the picture, which does not repeat.
  Vec2 uv{};
  Color color;
};

// Its corners in order round it, either way. A triangle gives its last corner twice.
using SpriteQuad = std::array<SpriteVertex, 4>;

// How to draw a picture whose alpha is a distance: 0.5 on the shape's edge, and more inside it.
struct GlyphStyle {
  // Its alpha is multiplied by the vertex's.
  Color outlineColor{0, 0, 0, 0};
  // How far below 0.5 the outline reaches; less than 0.5.
  float outlineWidth = 0;
};

// Takes quads in painter's order. They are drawn over the camera's meshes, with no depth test.
class SpriteBatch {
 public:
  virtual ~SpriteBatch() = default;

  // A null picture is plain white.
  virtual void Add(const std::shared_ptr<Picture>& picture, const SpriteQuad& quad) = 0;
  // Adds its light to what is behind it.
  virtual void AddGlow(const std::shared_ptr<Picture>& picture, const SpriteQuad& quad) {
    Add(picture, quad);
  }
  virtual void AddGlyph(const std::shared_ptr<Picture>& distances, const SpriteQuad& quad,
                        const GlyphStyle& style) = 0;
};

// Something flat that is drawn by every camera that sees its object's layer. Sources are drawn
// from the lowest sorting order up, and from far to near within one order.
class SpriteSource : public Behaviour {
 public:
  // Must leave the scene as it is.
  virtual void EmitSprites(const Camera& camera, SpriteBatch& batch) = 0;

  int sortingOrder = 0;

 protected:
  // A subclass that overrides these calls them too.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
