/*
 * Shows or hides the joystick's area and brings steering to rest, touching only input components
 * that exist, so it also works before the joystick is set up.
 */
#include "game/battle/input/controls.h"

#include "game/views/actor_parts.h"

namespace tarsk {

void SetJoystickShown(bool shown) {
  InputContext& input = World().input();
  if (input.hasJoyStick()) SetShown(input.joyStick().joyStickRect, shown);
}

void PutControlsAway() {
  InputContext& input = World().input();
  if (input.hasInputVector()) input.inputVector().x = input.inputVector().y = 0;
  if (input.hasJoyTouchEvent()) input.joyTouchEvent().moveType = PointerMoveType::none;
  SetJoystickShown(false);
}

}  // namespace tarsk
