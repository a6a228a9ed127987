/*
 * Holds two offscreen surfaces of the screen's size: a multisampled one for the world and a plain
 * one for the finished frame. A frame goes through BeginWorld, then BeginInterface, which resolves
 * the world into the plain surface, then Present, which copies that to the default framebuffer.
 * Read takes its pixels from the plain surface, so it sees the world only after BeginInterface.
 */
#include "engine/render/gl/frame_target.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// Every OpenGL ES 3.0 device offers this many.
constexpr int kWorldSamples = 4;
constexpr int kNoMultisampling = 0;

}  // namespace

void FrameTarget::BeginWorld(const Vec2& screenSize) {
  const int width = std::max(static_cast<int>(screenSize.x), 1);
  const int height = std::max(static_cast<int>(screenSize.y), 1);
  // The stored size starts at 0 and the wanted one is at least 1, so the first call always
  // allocates.
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    Allocate(world_, kWorldSamples);
    Allocate(frame_, kNoMultisampling);
  }
  // Has to come after the allocation, which leaves another framebuffer bound.
  glBindFramebuffer(GL_FRAMEBUFFER, world_.framebuffer.id());
  glViewport(0, 0, width_, height_);
}

void FrameTarget::Allocate(const Surface& surface, int samples) const {
  const auto attach = [&](const GpuObject& buffer, GLenum format, GLenum role) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    // Zero samples gives ordinary storage, so both surfaces can share this path.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, role, GL_RENDERBUFFER, buffer.id());
  };
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.id());
  attach(surface.color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(surface.depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Fail(fmt::format("cannot draw a frame of {} by {} pixels", width_, height_));
  }
}

void FrameTarget::Copy(const Surface& from, unsigned framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Reading from a multisampled surface averages its samples. OpenGL ES requires equal rectangles
  // for that, so this copy cannot also scale. Depth is not copied.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture FrameTarget::Read() const {
  Picture picture(width_, height_);
  const std::span<Pixel> pixels = picture.EditRows(0, height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer.id());
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL returns the bottom row first, so rows are swapped end for end. With 5 rows, 0 trades
  // with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < height_ / 2; ++y) {
    std::ranges::swap_ranges(pixels.subspan(y * width_, width_),
                             pixels.subspan((height_ - 1 - y) * width_, width_));
  }
  return picture;
}

}  // namespace engine
