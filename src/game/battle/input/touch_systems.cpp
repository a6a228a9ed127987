/*
 * Follows one touch from press to lift, and turns it into steering and into a kind of touch.
 * TouchEventSystem keeps TouchControlData on the touch while the finger is down, moves the stick's
 * parts, and writes the steering into InputVector. TouchContorlDataSystem counts the time and
 * marks long touches as held. When the finger lifts, the data goes and the touch becomes a
 * release, on which TouchConrolResultSystem asks for a throw.
 */
#include "game/battle/input/touch_systems.h"

#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "game/core/profile/module_manager.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

// In pixels, and in seconds.
constexpr float kShortestSlide = 300;
constexpr float kLongestClick = 0.5f;

void PlaceAt(const Handle<SceneObject>& part, const Vec2& position) {
  part->Require<Rect>().SetAnchoredPosition(position);
}

float DistanceMoved(const TouchControlData& touch) {
  return glm::distance(touch.firstTouchPosition, touch.lastTouchPosition);
}

}  // namespace

TouchEventSystem::TouchEventSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {InputMatcher::JoyTouchEvent().Added()}) {}

void TouchEventSystem::Execute(EntitySpan<InputEntity> touches) {
  if (!input().hasJoyStick()) return;
  // While time stands still or the area is hidden, presses and drags are ignored. A lift is still
  // handled, or the touch would go on steering afterwards.
  const bool isLive =
      Service<Clock>().timeScale() > 0 && GetjoyStickComp().joyStickRect->activeInHierarchy();

  for (InputEntity& touch : touches) {
    const Vec2 pointer = touch.joyTouchEvent().pointerData.position;
    switch (touch.joyTouchEvent().moveType) {
      case PointerMoveType::pointerDown:
        if (isLive) Press(touch, pointer);
        break;
      case PointerMoveType::beginDrag:
      case PointerMoveType::onDrag:
        // Without the data its press was never accepted, so the drag has nothing to go on.
        if (isLive && touch.hasTouchControlData()) Drag(touch, pointer);
        break;
      case PointerMoveType::pointerUp:
      case PointerMoveType::onEndDrag:
      case PointerMoveType::onCancel: Lift(touch, isLive); break;
      case PointerMoveType::none: break;
    }
  }
}

void TouchEventSystem::Press(InputEntity& touch, const Vec2& pointer) {
  InitTouchControlData(pointer, touch);
  const JoyStickComponent& stick = GetjoyStickComp();
  stick.canvas->SetEnabled(true);
  // The stick is moved first, because the circle's place is measured within the stick.
  PlaceAt(stick.joystick, PointerIn(*stick.joyStickRect, pointer));
  PlaceAt(stick.joystickCircle, PointerIn(*stick.joystick, pointer));
}

void TouchEventSystem::Drag(InputEntity& touch, const Vec2& pointer) {
  SetTouchControlData(pointer, touch);
  const JoyStickComponent& stick = GetjoyStickComp();
  const Vec2 offset = PointerIn(*stick.joystick, pointer);
  const Vec2 direction = Normalized(offset);
  const float radius = stick.joystickBg->Require<Rect>().size().x / 2;
  // With a radius of 100, an offset of (300, 400) puts the knob at (60, 80) and steers by (0.6,
  // 0.8). An offset of (30, 40) leaves the knob there and steers by (0.3, 0.4), while the point
  // still sits on the rim.
  const Vec2 knob = direction * std::min(glm::length(offset), radius);

  PlaceAt(stick.joystickCircle, knob);
  PlaceAt(stick.joystickPoint, direction * radius);
  stick.joystickPoint->SetLocalRotation(LookRotation(kForward, Vec3(direction, 0)));
  if (touch.touchControlData().moveDragLimitFlag) MoveTarsk(knob / radius);
}

void TouchEventSystem::Lift(InputEntity& touch, bool counts) {
  // This also hands the steering back to the keys in PlayerInput.
  touch.joyTouchEvent().moveType = PointerMoveType::none;
  // One touch can end with both a pointer up and an end of drag. The second finds no data and
  // stops here.
  if (!touch.hasTouchControlData()) return;
  RemoveTouchControlData(touch, counts);
  GetjoyStickComp().canvas->SetEnabled(false);
  MoveTarsk({0, 0});
}

void TouchEventSystem::InitTouchControlData(const Vec2& pointer, InputEntity& touch) {
  // A further press during a touch keeps the first position and the time counted so far.
  if (touch.hasTouchControlData()) return;
  touch.AddTouchControlData(false, Vec3(pointer, 0), Vec3(pointer, 0), 0);
}

void TouchEventSystem::SetTouchControlData(const Vec2& pointer, InputEntity& touch) {
  TouchControlData data = touch.touchControlData();
  data.lastTouchPosition = Vec3(pointer, 0);
  const auto& controller = Config().controllerConfig;
  const bool steers =
      data.moveDragLimitFlag || (controller && DistanceMoved(data) >= controller->dragMoveLimit);
  touch.ReplaceTouchControlData(steers, data.firstTouchPosition, data.lastTouchPosition,
                                data.touchTime);
}

void TouchEventSystem::RemoveTouchControlData(InputEntity& touch, bool counts) {
  // The data is copied, since the distance and time are still needed after its removal.
  const TouchControlData data = touch.touchControlData();
  touch.RemoveTouchControlData();
  // A touch that doesn't count ends as none and not as a release, so it throws no hook.
  if (!counts) return touch.ReplaceTouchControlType(TouchControlTypeEnum::none);

  if (DistanceMoved(data) >= kShortestSlide) {
    touch.ReplaceTouchControlType(TouchControlTypeEnum::slid);
  } else if (data.touchTime < kLongestClick) {
    touch.ReplaceTouchControlType(TouchControlTypeEnum::click);
  }
  // Release is set last whichever kind came before, and it is the value TouchConrolResultSystem
  // waits for.
  touch.ReplaceTouchControlType(TouchControlTypeEnum::release);
}

void TouchEventSystem::MoveTarsk(const Vec2& steering) {
  input().inputVector().x = steering.x;
  input().inputVector().y = steering.y;
}

Vec2 TouchEventSystem::PointerIn(const SceneObject& area, const Vec2& pointer) const {
  // A pointer that can't be mapped into the area counts as its origin.
  return area.Require<Rect>().ScreenToLocal(pointer, *GetjoyStickComp().uiCamara).value_or(Vec2(0));
}

void TouchContorlDataSystem::Execute() {
  for (InputEntity& touch : input().GetEntities(InputMatcher::TouchControlData())) {
    touch.touchControlData().touchTime += DeltaTime();
    if (touch.touchControlData().touchTime > kLongestClick) {
      // Touches that steer are marked too, so BoomerangExecuteSystem tells them apart by their
      // drag flag.
      touch.ReplaceTouchControlType(TouchControlTypeEnum::hold);
    }
  }
}

TouchConrolResultSystem::TouchConrolResultSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {InputMatcher::TouchControlType().Added()}) {}

void TouchConrolResultSystem::Execute(EntitySpan<InputEntity> touches) {
  for (InputEntity& touch : touches) {
    if (touch.touchControlType().touchControlResult != TouchControlTypeEnum::release) continue;
    const GameEntity* player = FindPlayer();
    // With the Control setting at 0, lifting the finger throws nothing.
    if (!player || IsStuck(*player) || Profile().GetSetData(EmSet::Control) == 0) continue;
    RequestGuide(GuideType::shootWeapon);
    game().CreateEntity().AddTarskHooKAttackCMD(player->actorId().id);
  }
}

}  // namespace tarsk
