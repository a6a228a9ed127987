#pragma once

namespace tarsk {

// The joystick's area, with the attack buttons on it.
void SetJoystickShown(bool shown);
// Hides that area and stops the steering, so that no movement carries over to what comes next.
void PutControlsAway();

}  // namespace tarsk
