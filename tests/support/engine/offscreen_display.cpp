/*
 * Opens an OpenGL ES 3.0 context on SDL's offscreen driver, through which a Renderer draws and
 * reads frames back.
 */
#include "support/engine/offscreen_display.h"

#include <SDL.h>

#include "engine/base/services.h"

namespace engine {

struct OffscreenDisplay::Context {
  Context() {
    if (SDL_VideoInit("offscreen") == 0) {
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
      window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL);
    }
    if (window) graphics = SDL_GL_CreateContext(window);
    // The one check for all the steps: a failed start leaves the window null, and without a window
    // there is no context.
    if (!graphics) Fail(std::string("cannot draw off screen: ") + SDL_GetError());
  }

  ~Context() {
    SDL_GL_DeleteContext(graphics);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext graphics = nullptr;
};

// The context is declared first, so it exists before the renderer is made and outlives it.
OffscreenDisplay::OffscreenDisplay()
    : context_(std::make_unique<Context>()), renderer_(std::make_unique<Renderer>()) {}

// Defined here because unique_ptr needs the complete Context to delete it.
OffscreenDisplay::~OffscreenDisplay() = default;

Picture OffscreenDisplay::Capture() {
  renderer_->Draw();
  return renderer_->ReadFrame();
}

void Screenshot(const std::string& path) {
  LazyService<OffscreenDisplay>().Capture().WritePng(path);
}

}  // namespace engine
