#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"

namespace engine {

// Draws the running engine with no window, at whatever its Application's screen size is.
class OffscreenDisplay {
 public:
  OffscreenDisplay();
  ~OffscreenDisplay();

  // Draws a frame and reads it back.
  Picture Capture();
  Renderer& renderer() { return *renderer_; }

 private:
  struct Context;

  std::unique_ptr<Context> context_;
  std::unique_ptr<Renderer> renderer_;
};

// Writes what the running engine shows as a PNG file, on a display that lives as long as it does.
void Screenshot(const std::string& path);

}  // namespace engine
