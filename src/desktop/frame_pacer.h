#pragma once

#include <chrono>

namespace tarsk {

// Spaces frames evenly. A frame that is late is not made up for by hurrying the next ones.
class FramePacer {
 public:
  using Time = std::chrono::steady_clock::time_point;

  explicit FramePacer(Time now) : began_(now), due_(now) {}

  // The seconds since the last frame began.
  float BeginFrame(Time now);
  // When the next frame should begin; at once for a rate that is not positive.
  Time EndFrame(Time now, int framesPerSecond);

 private:
  Time began_;
  Time due_;
};

}  // namespace tarsk
