/*
 * Lets go of a form's shown-only bindings when it is disabled, and turns seconds into clock text.
 */
#include "game/ui/form.h"

#include <fmt/core.h>

namespace tarsk {

void Form::OnDisable() {
  for (const auto& release : std::exchange(releases_, {})) release();
}

std::string ClockText(int seconds) {
  constexpr int kMinute = 60;
  // 125 seconds give "02:05".
  return fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute);
}

}  // namespace tarsk
