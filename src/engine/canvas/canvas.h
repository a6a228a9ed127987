#pragma once

#include <functional>

#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"

namespace engine {

ENGINE_ENUM(CanvasSpace, Screen, World, Nested);

// Draws the graphics below it in the order of the hierarchy; disabling it hides them.
// A screen canvas fills the view of its orthographic camera, scaled so that `referenceSize` just
// fits. A world canvas stays where its object is put. A nested one is a part of the one above it.
class Canvas : public SpriteSource {
 public:
  using GraphicVisitor = std::function<void(Graphic&, const CanvasState&)>;

  void DeclareFields(Fields& f) override;
  void EmitSprites(const Camera& viewer, SpriteBatch& batch) override;

  // Those that are shown, from back to front.
  void VisitGraphics(const GraphicVisitor& visit) const;
  // The camera through which it is seen and touched; may be null.
  Camera* EventCamera() const;

  CanvasSpace space = CanvasSpace::Screen;
  Handle<Camera> camera;
  Vec2 referenceSize{1080, 1920};

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnFrame() override { FitScreen(); }
  void FitScreen();

  Handle<Rect> rect_;
  Vec2 fittedScreen_{};
};

}  // namespace engine
