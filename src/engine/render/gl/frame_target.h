#pragma once

#include "engine/assets/picture.h"
#include "engine/render/gl/program.h"

namespace engine {

// The pixels of a frame. The world is drawn first and its edges smoothed; the interface is drawn
// over that, so its text stays sharp.
class FrameTarget {
 public:
  FrameTarget();

  void Begin(const Vec2& screenSize);
  // Once a frame, between the world and the interface.
  void SmoothEdges();
  void Present() const;
  Picture Read() const;

 private:
  struct Surface {
    GpuObject framebuffer{GpuObject::Kind::kFramebuffer};
    GpuObject color{GpuObject::Kind::kTexture};
  };

  void Allocate(const Surface& surface) const;

  int width_ = 0;
  int height_ = 0;
  GpuObject depth_{GpuObject::Kind::kRenderbuffer};
  Surface world_;
  Surface frame_;
  GpuObject noVertices_{GpuObject::Kind::kVertexArray};
  Program smoothing_;
};

}  // namespace engine
