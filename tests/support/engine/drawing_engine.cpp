/*
 * Reads colours out of a captured frame, either at a world point projected by the main camera or
 * by counting pixels over the whole picture.
 */
#include "support/engine/drawing_engine.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace engine {
namespace {

// A distance between colours scaled to 0..1: one channel off by 7 of 255 (0.027) still matches,
// off by 8 (0.031) does not.
constexpr float kColorTolerance = 0.03f;

Vec3 ColorOf(const Pixel& pixel) { return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f; }

}  // namespace

Vec3 DrawingEngine::ColorAt(const Vec3& point) const {
  const Vec2 screen = Camera::Main()->WorldToScreenPoint(point);
  if (screen != glm::clamp(screen, Vec2(0), frame.size() - 1.0f)) Fail("looked outside the frame");
  // Screen y counts from the bottom and picture rows from the top: in a frame 100 high, y 0 is row
  // 99.
  return ColorOf(
      frame.At(static_cast<int>(screen.x), frame.height() - 1 - static_cast<int>(screen.y)));
}

int DrawingEngine::CountPixels(const Vec3& color) const {
  return std::ranges::count_if(
      frame.pixels(), [&](const Pixel& pixel) { return LooksLike(ColorOf(pixel), color); });
}

bool LooksLike(const Vec3& color, const Vec3& expected) {
  return glm::distance(color, expected) < kColorTolerance;
}

}  // namespace engine
