#pragma once

#include <memory>

#include "engine/assets/picture.h"

namespace engine {

// Of one frame, shadows included.
struct RenderStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

// Draws the running engine's Stage, which it only reads. An OpenGL ES 3.0 context must be current
// for all of its life.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Draws every camera into a frame of the application's screen size; the meshes of the lowest one
  // that shows are anti-aliased. A shader that does not compile or a picture that cannot be
  // decoded is logged once, and left out.
  void Draw();
  // Copies the frame to the context's window.
  void Present();
  Picture ReadFrame();

  const RenderStatistics& statistics() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
