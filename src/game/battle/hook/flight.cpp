/*
 * Moves hooks that are in flight and looks after the actors they catch. BoomerangExecuteSystem
 * turns each hook, ties the start of its chain to the owner, and then steers it out or home
 * according to its status. The view does the actual turning back and putting away, which may end
 * the flight in the middle of a pass. BeHooked marks a caught actor: HookingExecuteSystem moves
 * those that have it, and HookReactSystem switches their body and path finding as it comes and
 * goes.
 */
#include "game/battle/hook/flight.h"

#include "engine/base/clock.h"
#include "engine/navigation/navigation.h"
#include "engine/render/line_renderer.h"
#include "game/battle/hook/boomerang_view.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

constexpr float kFullTurn = 360;
// Times the speed of the way out.
constexpr float kReturnSpeed = 1.5f;
constexpr float kReelSpeed = 3;
// This is compared with a squared distance, so the hook is home at about 0.55 from the point it
// flies to.
constexpr float kSquaredHomeRadius = 0.3f;
// It is added once per Execute and is not scaled by time.
constexpr float kCameraRisePerFrame = 0.3f;

bool IsPlayers(const BoomerangComponent& hook) {
  const GameEntity* player = FindPlayer();
  return player && player->actorId().id == hook.onwnerId;
}

void Spin(BoomerangComponent& hook) {
  const float turn = Clock::kFixedDeltaTime * static_cast<float>(hook.rotateVelocity);
  hook._eulerAngle = std::fmod(hook._eulerAngle + turn, kFullTurn);
  if (hook._center) hook._center->SetRotation(AngleAxis(hook._eulerAngle, kUp));
}

// The stack must hold at least one point, which HookShootSystem puts there at launch. The height
// is written last, so that the shoot point's wins over the owner's.
void FollowOwner(BoomerangComponent& hook) {
  Vec3& anchor = hook.positionStack.front();
  if (hook.ownerTrans) anchor = hook.ownerTrans->position();
  if (hook.shootPoint) anchor.y = hook.shootPoint->position().y;
}

void DrawChain(const BoomerangComponent& hook, const Vec3& tip) {
  if (!hook._lineRenderer) return;
  hook._lineRenderer->points = hook.positionStack;
  hook._lineRenderer->points.push_back(tip);
}

}  // namespace

void BoomerangExecuteSystem::Execute() {
  for (GameEntity& entity : game().GetEntities(GameMatcher::Boomerang())) {
    // A missing link and a view of another kind both end as null after the cast, so one check
    // covers them.
    EntityLinkView* linked =
        entity.hasEntityLinkView() ? entity.entityLinkView().Value.get() : nullptr;
    auto* view = dynamic_cast<BoomerangView*>(linked);
    if (!view) continue;

    BoomerangComponent& hook = entity.boomerang();
    Spin(hook);
    FollowOwner(hook);
    if (hook.status == BoomerangStatus::FlyingForward) {
      FlyOut(hook, *view);
    } else {
      FlyBack(hook, *view);
    }
    // FlyBack may have put the hook away, so the component is looked for again before the
    // reference to it is used.
    if (entity.hasBoomerang()) DrawChain(hook, view->object().position());
  }
}

void BoomerangExecuteSystem::FlyOut(BoomerangComponent& hook, BoomerangView& view) {
  hook._curLength += hook.velocity * DeltaTime();
  if (hook._curLength >= hook.length) view.TurnBack();
  if (IsPlayers(hook)) RaiseCamera(kCameraRisePerFrame);
}

void BoomerangExecuteSystem::FlyBack(const BoomerangComponent& hook, BoomerangView& view) {
  const Vec3 way = hook.positionStack.back() - view.object().position();
  // At a velocity of 20 the hook comes home at 30, or at 60 while the player reels it in.
  const float speed =
      hook.velocity * (IsPlayers(hook) && IsReelingIn() ? kReelSpeed : kReturnSpeed);
  view.rigidbody->velocity = Normalized(way) * speed;
  if (IsPlayers(hook)) RaiseCamera(-kCameraRisePerFrame);

  // A fast hook would jump over the home radius for ever, so being within a step of it counts too.
  const float step = speed * DeltaTime();
  if (SquaredLength(Flattened(way)) <= std::max(kSquaredHomeRadius, step * step)) view.Recycle();
}

// The player holds a finger down without steering.
bool BoomerangExecuteSystem::IsReelingIn() const {
  for (InputEntity& touch : input().GetEntities(InputMatcher::TouchControlType())) {
    const bool steers = touch.hasTouchControlData() && touch.touchControlData().moveDragLimitFlag;
    if (!steers && touch.touchControlType().touchControlResult == TouchControlTypeEnum::hold) {
      return true;
    }
  }
  return false;
}

void BoomerangExecuteSystem::RaiseCamera(float rise) {
  if (!game().hasCameraHeightAdjust()) return;
  CameraHeightAdjust& height = game().cameraHeightAdjust();
  // With a max of 5, a rise from 4.9 stops at 5, and a fall from 0.2 stops at 0.
  height.adjustHeight = std::max(std::min(height.adjustHeight + rise, height.max), 0.0f);
}

void HookingExecuteSystem::Execute() {
  for (GameEntity& actor : game().GetEntities(GameMatcher::BeHooked())) DragAlong(actor);
}

// Removal matters as much as adding, since an actor that is let go must be able to walk again.
HookReactSystem::HookReactSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::BeHooked().AddedOrRemoved(),
                                     GameMatcher::ActorAlive().AddedOrRemoved()}) {}

void HookReactSystem::Execute(EntitySpan<GameEntity> actors) {
  for (GameEntity& actor : actors) {
    const ActorComponent& parts = actor.actor();
    const bool walks = IsAlive(actor) && !actor.hasBeHooked();
    SetEnabled(parts.characterController, walks);
    SetEnabled(parts.agent, walks);
    if (parts.rigidbody) parts.rigidbody->velocity = {};

    if (!IsAlive(actor) && actor.hasBeHooked()) {
      actor.RemoveBeHooked();
      actor.isHookCapacity(true);
    }
  }
}

}  // namespace tarsk
