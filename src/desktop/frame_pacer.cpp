/*
 * Measures the time between frame starts and works out when the next frame is due.
 */
#include "desktop/frame_pacer.h"

#include <algorithm>
#include <utility>

namespace tarsk {

float FramePacer::BeginFrame(Time now) {
  return std::chrono::duration<float>(now - std::exchange(began_, now)).count();
}

FramePacer::Time FramePacer::EndFrame(Time now, int framesPerSecond) {
  if (framesPerSecond > 0) due_ += Time::duration(std::chrono::seconds(1)) / framesPerSecond;
  // If 120 ms was due but it is already 130 ms, the schedule moves to 130 ms.
  due_ = std::max(due_, now);
  return due_;
}

}  // namespace tarsk
