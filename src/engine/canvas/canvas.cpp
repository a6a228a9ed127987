/*
 * Walks the objects below a canvas depth first, carrying a CanvasState that modifiers change on
 * the way down, and hands the running graphics to a visitor. EmitSprites paints through such a
 * visitor. A screen canvas is also fitted to its camera's view on creation, on enabling and in
 * OnFrame.
 */
#include "engine/canvas/canvas.h"

#include "engine/base/application.h"
#include "engine/scene/reference.h"

namespace engine {
namespace {

constexpr float kDistanceFromCamera = 10;

// The state is passed by value, so a modifier reaches its own object and those below it but not
// the siblings.
void VisitShown(const SceneObject& object, CanvasState state, const Canvas::GraphicVisitor& visit) {
  if (!object.activeSelf()) return;
  if (const Canvas* canvas = object.Get<Canvas>(); canvas && !canvas->enabled()) return;
  // A pass of its own, so that a modifier also affects graphics that come before it on the same
  // object.
  for (const auto& behaviour : object.behaviours()) {
    const auto* modifier = dynamic_cast<const CanvasModifier*>(behaviour.get());
    if (modifier && modifier->running()) modifier->Modify(state);
  }
  for (const auto& behaviour : object.behaviours()) {
    auto* graphic = dynamic_cast<Graphic*>(behaviour.get());
    if (graphic && graphic->running()) visit(*graphic, state);
  }
  for (int i = 0; i < object.childCount(); ++i) VisitShown(*object.child(i), state, visit);
}

}  // namespace

void Canvas::DeclareFields(Fields& f) {
  f("space", space)("camera", camera)("referenceSize", referenceSize);
  f("sortingOrder", sortingOrder);
}

void Canvas::EmitSprites(const Camera& viewer, SpriteBatch& batch) {
  // The walk of the outer canvas already reaches these graphics; emitting them here would draw
  // them twice.
  if (space == CanvasSpace::Nested) return;
  if (space == CanvasSpace::Screen && &viewer != camera.get()) return;
  VisitGraphics([&batch](Graphic& graphic, const CanvasState& state) {
    if (state.tint.a > 0) graphic.Paint(Painter(batch, graphic.object().worldMatrix(), state.tint));
  });
}

void Canvas::VisitGraphics(const GraphicVisitor& visit) const { VisitShown(object(), {}, visit); }

Camera* Canvas::EventCamera() const {
  if (space != CanvasSpace::Nested) return camera ? camera.get() : Camera::Main();
  const Canvas* outer = object().parent() ? object().parent()->GetInParents<Canvas>() : nullptr;
  return outer ? outer->EventCamera() : nullptr;
}

void Canvas::OnCreate() {
  rect_ = &Rect::On(object());
  if (space == CanvasSpace::Screen && !(camera && camera->orthographic)) {
    Fail("the screen canvas \"" + object().name + "\" needs an orthographic camera");
  }
  FitScreen();
}

void Canvas::OnEnable() {
  SpriteSource::OnEnable();
  FitScreen();
}

void Canvas::FitScreen() {
  if (space != CanvasSpace::Screen || !camera) return;
  const Vec2 screen = glm::max(Service<Application>().screenSize, 1.0f);
  // The first call gets past this, as fittedScreen_ starts at zero and a screen counts as at least
  // 1 by 1.
  if (screen == fittedScreen_) return;
  fittedScreen_ = screen;

  // The smaller scale decides: a screen of 1080 by 2400 for a reference of 1080 by 1920 gives
  // scales 1 and 1.25, so the rectangle becomes 1080 by 2400, with room to spare in height.
  const Vec2 scales = screen / referenceSize;
  rect_->SetSize(screen / std::min(scales.x, scales.y));
  object().SetLocalScale(Vec3(2 * camera->orthographicSize / rect_->size().y));
  object().SetRotation(camera->object().rotation());
  object().SetPosition(camera->object().TransformPoint(kForward * kDistanceFromCamera));
}

}  // namespace engine
