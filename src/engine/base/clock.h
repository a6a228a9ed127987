#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/services.h"

namespace engine {

// Game time, in seconds. A time scale of 0 stops everything that runs on deltaTime().
class Clock {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A longer stall counts as a frame of this length.
  static constexpr float kLongestFrame = 0.1f;

  // Real time moves on at once; game time only with AdvanceGameTime.
  void BeginFrame(float realSeconds) {
    unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, kLongestFrame);
    unscaledTime_ += unscaledDeltaTime_;
    ++frame_;
  }
  // Game time moves on by the frame, at the scale that the frame's input left: a tap that pauses
  // stops the very frame it comes in, so that nothing it shows moves on under the pause.
  void AdvanceGameTime() {
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
  }

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  uint64_t frame() const { return frame_; }

  float timeScale() const { return timeScale_; }
  // Takes effect on deltaTime() with the next frame, or with this one while its input is handled.
  void SetTimeScale(float scale) { timeScale_ = std::max(scale, 0.0f); }

 private:
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  uint64_t frame_ = 0;
};

inline float DeltaTime() { return Service<Clock>().deltaTime(); }

}  // namespace engine
