#pragma once

#include "engine/assets/picture.h"
#include "engine/render/gl/gpu_object.h"

namespace engine {

// The pixels of a frame. The world is drawn with several samples a pixel; the interface, whose
// edges are smooth as they are, is drawn over it with one, which costs much less.
class FrameTarget {
 public:
  void BeginWorld(const Vec2& screenSize);
  // Once a frame.
  void BeginInterface() const { Copy(world_, frame_.framebuffer.id()); }
  void Present() const { Copy(frame_, 0); }
  Picture Read() const;

 private:
  struct Surface {
    GpuObject framebuffer{GpuObject::Kind::kFramebuffer};
    GpuObject color{GpuObject::Kind::kRenderbuffer};
    GpuObject depth{GpuObject::Kind::kRenderbuffer};
  };

  void Allocate(const Surface& surface, int samples) const;
  // Leaves the destination bound for drawing.
  void Copy(const Surface& from, unsigned framebuffer) const;

  int width_ = 0;
  int height_ = 0;
  Surface world_;
  Surface frame_;
};

}  // namespace engine
