/*
 * Tests a screen point against the graphics of a canvas and appends a result for each one hit.
 * OnCreate registers the raycaster with the router, which calls Raycast while it looks for the
 * front-most graphic.
 */
#include "engine/canvas/raycaster.h"

#include "engine/base/application.h"
#include "engine/base/services.h"
#include "engine/canvas/pointer_router.h"

namespace engine {

void Raycaster::Raycast(const PointerEvent& pointer, std::vector<RaycastResult>& results) {
  const Camera* camera = eventCamera();
  const Box screen{{0, 0}, Service<Application>().screenSize};
  if (!canvas() || !camera || !screen.Contains(pointer.position)) return;

  const Ray ray = camera->ScreenPointToRay(pointer.position);
  int depth = 0;
  canvas()->VisitGraphics([&](Graphic& graphic, const CanvasState& state) {
    // Counted before the filters, so that depth is the place among all visited graphics, not just
    // the raycast targets.
    ++depth;
    if (!graphic.raycastTarget || !state.takesPointers) return;
    const std::optional<Vec2> local = graphic.rect().ScreenToLocal(pointer.position, *camera);
    if (!local || !graphic.rect().box().Contains(*local)) return;
    const Vec3 point = graphic.object().TransformPoint(Vec3(*local, 0));
    if (camera->WorldToScreenPoint(point).z > camera->farPlane) return;
    // Graphics of nested canvases get this canvas's sorting order as well, which leaves depth to
    // rank them.
    results.push_back({&graphic, this, pointer.position, glm::distance(ray.origin, point), depth,
                       canvas()->sortingOrder});
  });
}

Camera* Raycaster::eventCamera() { return canvas() ? canvas()->EventCamera() : nullptr; }

void Raycaster::OnCreate() { Service<PointerRouter>().Add(*this); }

}  // namespace engine
