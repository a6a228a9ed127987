/*
 * Gives each ActorIndicator an arrow from the pool and moves it along the edge of the screen.
 * ActorIndicatorReactSystem fills in the arrow and the form that holds it; ActorIndicatorExeSystem
 * then reads both on every pass, and skips an indicator that has no form. An arrow that isn't
 * needed is parked far to the side and not hidden, so it stays linked and ready.
 */
#include "game/battle/hud/indicator_systems.h"

#include "engine/base/application.h"
#include "engine/canvas/canvas.h"
#include "game/core/pools/object_pool_util.h"
#include "game/views/actor_parts.h"
#include "game/views/entity_link_view.h"

namespace tarsk {
namespace {

constexpr float kBossArrowScale = 1.5f;
constexpr float kArrowScale = 0.7f;
constexpr float kEdgeMargin = 10;
constexpr Vec2 kParked{2000, 0};

// Scale and child are set for both kinds of owner, since a pooled arrow may have pointed at the
// other kind before. Without a known owner the arrow stays as it is.
void DressFor(SceneObject& arrow, const GameEntity* owner) {
  if (!owner || !owner->hasActor() || !owner->actor().actorConfig) return;
  const bool isBoss = owner->actor().actorConfig->isBoss;
  arrow.SetLocalScale(Vec3(isBoss ? kBossArrowScale : kArrowScale));
  SetShown(arrow.child(0), isBoss);
}

// A wide window reaches beyond the usual place.
void Park(const ActorIndicatorComponent& indicator) {
  // A form 2400 wide parks its arrow at 2400, and one 1080 wide at 2000.
  const float width = indicator.parentForm->size().x;
  indicator.indicatorTransform->SetAnchoredPosition({std::max(kParked.x, width), kParked.y});
}

}  // namespace

ActorIndicatorReactSystem::ActorIndicatorReactSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {UIMatcher::ActorIndicator().Added()}) {}

void ActorIndicatorReactSystem::Execute(EntitySpan<UIEntity> entities) {
  for (UIEntity& entity : entities) {
    ActorIndicatorComponent& indicator = entity.actorIndicator();
    SceneObject* arrow = ObjectPoolUtil::GetPooledObject(indicator.addressPath);
    if (!arrow) continue;

    SceneObject* form = uI().uIGeneric().rootCanvas->object().Find("FormEnemyIndicators");
    indicator.parentForm = form ? form->Get<Rect>() : nullptr;
    indicator.indicatorTransform = &arrow->Require<Rect>();
    arrow->SetParent(form, false);
    DressFor(*arrow, FindActor(indicator.ownerActorId));
    // The arrow waits out of sight until the other system first places it.
    if (indicator.parentForm) Park(indicator);

    auto& view = arrow->Require<EntityLinkView>();
    view.SetPoolAddress(indicator.addressPath);
    view.Link(contexts(), entity);
  }
}

void ActorIndicatorExeSystem::Execute() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec2 screen = Service<Application>().screenSize;
  for (UIEntity& entity : uI().GetEntities(UIMatcher::ActorIndicator())) {
    const ActorIndicatorComponent& indicator = entity.actorIndicator();
    const GameEntity* owner = FindActor(indicator.ownerActorId);
    if (!owner || !indicator.parentForm) continue;

    // A negative z means behind the camera. On a screen of 1920 by 1080, (-200, 300) with such a z
    // becomes (2120, 780), so the arrow goes to the right edge.
    const Vec3 projected = camera->WorldToScreenPoint(owner->position().value);
    // What is behind the camera projects onto the opposite side.
    const Vec2 point = projected.z < 0 ? screen - Vec2(projected) : Vec2(projected);
    // A point equals its clamped self only if it lies within the screen on both axes.
    if (point == glm::clamp(point, Vec2(0), screen) || !IsAlive(*owner)) {
      Park(indicator);
    } else {
      PointAt(*owner, point, indicator);
    }
  }
}

void ActorIndicatorExeSystem::PointAt(const GameEntity& owner, const Vec2& screenPoint,
                                      const ActorIndicatorComponent& indicator) {
  const Rect& form = *indicator.parentForm;
  const Vec2 local = form.ScreenToLocal(screenPoint, *uI().uIGeneric().uiCamera).value_or(Vec2(0));
  // The limits lie evenly around zero. A form of 1000 by 600 gives (490, 290), so a local point of
  // (800, 100) is drawn in to (490, 100).
  const Vec2 limit = form.size() / 2.0f - kEdgeMargin;
  Rect& arrow = *indicator.indicatorTransform;
  arrow.SetAnchoredPosition(glm::clamp(local, -limit, limit));

  if (const GameEntity* player = FindPlayer()) {
    const Vec3 way = owner.position().value - player->position().value;
    // The arrow's up axis is turned along the way from the player, with the ground's x and z taken
    // as the screen's x and y. An opponent 3 along x and 4 along z gives (0.6, 0.8).
    arrow.object().SetLocalRotation(LookRotation(kForward, Normalized(Vec3(way.x, way.z, 0))));
  }
}

}  // namespace tarsk
