/*
 * Turns mouse buttons, fingers and keys into the AttackInput, MouseDown and InputVector
 * components. Initialize creates all of them, and Execute relies on that. The mouse is read even
 * without key bindings, but then both buttons count as up. Keys don't push the steering at once:
 * each axis eases towards its goal, and a touch in progress keeps them from steering at all.
 */
#include "game/battle/input/player_input.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"

namespace tarsk {
namespace {

// An axis that is within this of its goal jumps to it.
constexpr float kCloseEnough = 0.01f;

// A finger presses and releases the left button, so that taps can chain a combo.
SwitchState ButtonState(int button) {
  const Input& devices = Service<Input>();
  SwitchState state = devices.mouseButton(button);
  if (button != Input::kLeftButton) return state;
  for (const PointerChange& change : devices.pointerChanges()) {
    state.pressed |= change.phase == PointerPhase::kDown;
    state.released |= change.phase == PointerPhase::kUp;
  }
  return state;
}

int KeyDirection(Key negative, Key positive) {
  const Input& devices = Service<Input>();
  // With both keys held, the negative one wins.
  if (devices.key(negative).held) return -1;
  return devices.key(positive).held ? 1 : 0;
}

float EaseToRest(float axis, float rate) {
  // Easing alone would never quite reach zero. At a rate of 0.2 an axis of 0.5 goes to 0.4 and
  // then 0.32, and at 0.01 or less it is set to zero.
  return std::abs(axis) > kCloseEnough ? Lerp(axis, 0.0f, rate) : 0;
}

float EaseAcross(float x, int direction, float rate) {
  if (direction == 0) return EaseToRest(x, rate);
  // From full left, right takes over at once.
  const float way = direction > 0 ? std::abs(x) : -x;
  const auto goal = static_cast<float>(direction);
  // At a rate of 0.2 and with right held, -0.8 moves to -0.44, while -1 has a way of 1 and jumps
  // straight to 1. With left held, 1 has a way of -1 and so eases to 0.6.
  return way < 1 - kCloseEnough ? Lerp(x, goal, rate) : goal;
}

float EaseAlong(float y, int direction, float rate) {
  return direction == 0 ? EaseToRest(y, rate) : Lerp(y, static_cast<float>(direction), rate);
}

void SteerByKeys(InputVector& steering, const GameControllerConfig& keys) {
  // The rate is the share of the remaining way covered in this frame: a key lerp of 12 at 60
  // frames a second gives 0.2.
  const float rate = keys.movementKeyLerp * DeltaTime();
  steering.xOperation = KeyDirection(keys.moveControlLeft, keys.moveControlRight);
  steering.yOperation = KeyDirection(keys.moveControlDown, keys.moveControlUp);
  steering.x = EaseAcross(steering.x, steering.xOperation, rate);
  steering.y = EaseAlong(steering.y, steering.yOperation, rate);
}

}  // namespace

void PlayerInput::Initialize() {
  // Setting the flags comes first, because the two mouse entities are fetched by them just below.
  input().isLeftMouse(true);
  input().isRightMouse(true);
  input().leftMouseEntity()->ReplaceMouseDown({}, false);
  input().rightMouseEntity()->ReplaceMouseDown({}, false);
  input().ReplaceInputVector(0, 0, 0, 0, 0, 0, false, false, 0, {});
  input().ReplaceAttackInput(false, false, false, false, false, false, false, false);
}

void PlayerInput::Execute() {
  const GameControllerConfig* bindings =
      game().hasGameConfig() ? game().gameConfig().controllerConfig.get() : nullptr;
  ReadMouse(bindings);
  if (bindings) ReadKeys(*bindings);
}

void PlayerInput::ReadMouse(const GameControllerConfig* bindings) {
  const auto melee = bindings ? ButtonState(bindings->meleeAttackMouse) : SwitchState();
  const auto shoot = bindings ? ButtonState(bindings->shootAttackMouse) : SwitchState();
  const Vec3 position(Service<Input>().mousePosition(), 0);
  input().leftMouseEntity()->ReplaceMouseDown(position, melee.held);
  input().rightMouseEntity()->ReplaceMouseDown(position, shoot.held);

  // The two operation fields are not read from any device, so they are carried over from the
  // component being replaced.
  const AttackInput before = input().attackInput();
  input().ReplaceAttackInput(melee.pressed, melee.held, melee.released, before.meleeOperation,
                             shoot.pressed, shoot.held, shoot.released, before.shootOperation);
}

void PlayerInput::ReadKeys(const GameControllerConfig& bindings) {
  InputVector next = input().inputVector();
  // The last directions move to the previous fields and the current ones start at 0, where they
  // stay while a touch steers.
  next.xOperationPrev = std::exchange(next.xOperation, 0);
  next.yOperationPrev = std::exchange(next.yOperation, 0);
  if (!input().hasJoyTouchEvent() || input().joyTouchEvent().moveType == PointerMoveType::none) {
    SteerByKeys(next, bindings);
  }

  const bool dashes = Service<Input>().key(bindings.dash).held;
  const bool dashed = next.speedUpOperation;
  // The first frame of a dash counts 0, because the time grows only if the last frame dashed too.
  // Frames of 0.02 seconds give 0, 0.02, 0.04, and letting go sets it back to 0.
  const float dashTime = dashes && dashed ? next.speedUpLongPressTime + DeltaTime() : 0;
  input().ReplaceInputVector(next.x, next.y, next.xOperation, next.yOperation, next.xOperationPrev,
                             next.yOperationPrev, dashes, dashed, dashTime, next.mouseDirection);
}

}  // namespace tarsk
