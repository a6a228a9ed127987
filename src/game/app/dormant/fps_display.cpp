/*
 * Keeps a running average of the unscaled frame time and writes it into a label each frame, as
 * milliseconds and as frames per second.
 */
#include "game/app/dormant/fps_display.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/canvas/text.h"

namespace tarsk {
namespace {

constexpr float kSmoothing = 0.1f;
constexpr float kShareOfHeight = 0.02f;
constexpr Color kDarkBlue{0, 0, 0.5f, 1};

}  // namespace

void FPSDisplay::OnStart() {
  label_ = &object().Add<Text>();
  label_->color = kDarkBlue;
  label_->style.align = Anchor::TopLeft;
}

void FPSDisplay::OnFrame() {
  // Moves a tenth of the way each frame. From 0 at a steady 20 ms it reads 2.0, then 3.8.
  deltaTime = Lerp(deltaTime, Service<Clock>().unscaledDeltaTime(), kSmoothing);
  label_->style.size = std::floor(label_->rect().size().y * kShareOfHeight);
  label_->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace tarsk
