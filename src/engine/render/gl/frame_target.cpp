#include "engine/render/gl/frame_target.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kWholeScreen = R"(
out vec2 vUv;
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Finds the way an edge runs from the brightness at a pixel's corners, and blurs along it.
constexpr std::string_view kSmoothing = R"(
uniform sampler2D uWorld;
uniform vec2 uPixel;
in vec2 vUv;
out vec4 oColor;
vec3 At(vec2 offset) { return texture(uWorld, vUv + offset * uPixel).rgb; }
float Brightness(float x, float y) { return dot(At(vec2(x, y)), vec3(0.35, 0.5, 0.15)); }
void main() {
  float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
  float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
  vec2 along = vec2(falling - rising, falling + rising);
  along /= max(abs(along.x), abs(along.y)) + 0.03;
  oColor = vec4((At(along * 0.7) + At(along * -0.7)) * 0.5, 1.0);
}
)";

}  // namespace

FrameTarget::FrameTarget() : smoothing_("the smoothing shader", "", kWholeScreen, kSmoothing) {}

void FrameTarget::Begin(const Vec2& screenSize) {
  const int width = std::max(static_cast<int>(screenSize.x), 1);
  const int height = std::max(static_cast<int>(screenSize.y), 1);
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    Allocate(world_);
    Allocate(frame_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, world_.framebuffer.id());
  glViewport(0, 0, width_, height_);
}

void FrameTarget::Allocate(const Surface& surface) const {
  glBindTexture(GL_TEXTURE_2D, surface.color.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.color.id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            depth_.id());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Fail(fmt::format("cannot draw a frame of {} by {} pixels", width_, height_));
  }
}

void FrameTarget::SmoothEdges() {
  glBindFramebuffer(GL_FRAMEBUFFER, frame_.framebuffer.id());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  smoothing_.Use();
  glUniform2f(smoothing_.Uniform("uPixel"), 1.0f / width_, 1.0f / height_);
  glBindTexture(GL_TEXTURE_2D, world_.color.id());
  glBindVertexArray(noVertices_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void FrameTarget::Present() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture FrameTarget::Read() const {
  Picture picture(width_, height_);
  const std::span<Pixel> pixels = picture.EditRows(0, height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer.id());
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (int y = 0; y < height_ / 2; ++y) {
    std::ranges::swap_ranges(pixels.subspan(y * width_, width_),
                             pixels.subspan((height_ - 1 - y) * width_, width_));
  }
  return picture;
}

}  // namespace engine
