/*
 * Opens the game's window with an OpenGL ES context and wraps the library calls that the main loop
 * needs from it. Sizes come in pixels for drawing and in points for the desktop's own coordinates,
 * and the two differ on high-density displays. The library is started by the constructor and shut
 * down with the Native, so whatever else uses it has to be gone before the window is.
 */
#include "desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace tarsk {
namespace {

using engine::Vec2;

constexpr Vec2 kPreferredSize{540, 960};
constexpr int kLeastWidth = 225;
constexpr int kLeastHeight = 400;
// Leaves room for the window's frame.
constexpr float kMostOfDisplay = 0.92f;

// Call this straight after the failing library call, because the reason is the library's last
// error and a later call may replace it.
[[noreturn]] void FailBecause(std::string_view problem) {
  engine::Fail(fmt::format("{} ({})", problem, SDL_GetError()));
}

// With no display the library falls back on drivers that show nothing; those must be asked for.
bool IsUnwantedDriver(std::string_view driver) {
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Vec2 SizeThatFitsDisplay() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPreferredSize;
  // The smaller ratio keeps the window's shape, and the limit of 1 keeps it from growing. On a
  // usable area of 1280 by 800 the height decides: 800 * 0.92 / 960 is about 0.77, which gives
  // about 414 by 736.
  const Vec2 room = Vec2(usable.w, usable.h) * kMostOfDisplay / kPreferredSize;
  return kPreferredSize * std::min({room.x, room.y, 1.0f});
}

}  // namespace

// Owns the library's objects apart from the constructor, so they are released even when the
// constructor throws halfway. That is why either pointer may still be null in the destructor.
struct Window::Native {
  ~Native() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

Window::Window(const char* title) : native_(std::make_unique<Native>()) {
  // Without this a touch would also arrive as mouse events, and the input would be told of it
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Long compositions then arrive whole as extended events, whose text EventTranslator frees.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A QuitSignal handles them, also while a frame runs.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailBecause("there is no display to open a window on");
  if (IsUnwantedDriver(SDL_GetCurrentVideoDriver())) {
    engine::Fail("there is no display to open a window on");
  }

  // These attributes must be set before the window is created, as it is made to suit them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const glm::ivec2 size = SizeThatFitsDisplay();
  native_->window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (native_->window) native_->context = SDL_GL_CreateContext(native_->window);
  // The context stays null when the window could not be made either, so one check covers both
  // failures.
  if (!native_->context) FailBecause("this display does not offer OpenGL ES 3.0");
  SDL_SetWindowMinimumSize(native_->window, kLeastWidth, kLeastHeight);
  // The library may begin with text input on; SetTextCaret turns it on when there is a caret.
  SDL_StopTextInput();
}

Window::~Window() = default;

Vec2 Window::sizeInPixels() const {
  glm::ivec2 size{};
  SDL_GL_GetDrawableSize(native_->window, &size.x, &size.y);
  // At least 1 in both directions, since sizes are divided by when positions are converted.
  return glm::max(size, 1);
}

Vec2 Window::sizeInPoints() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(native_->window, &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::SetIcon(const engine::Picture& icon) {
  // The surface borrows the picture's pixels without copying them. The library takes its own copy
  // for the icon, so the surface can be freed at once and the picture need not outlive the call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<engine::Pixel*>(icon.pixels().data()), icon.width(), icon.height(), 32,
      icon.width() * sizeof(engine::Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(native_->window, surface);
  SDL_FreeSurface(surface);
}

void Window::SetTextCaret(const std::optional<Vec2>& caret) {
  // The main loop calls this every turn, so an unchanged caret must cost nothing.
  if (caret == caret_) return;
  if (caret) {
    const Vec2 pixels = sizeInPixels();
    // The caret is in pixels from the bottom left, and the library wants points from the top left.
    // In 1080 by 1920 pixels shown as 540 by 960 points, (200, 1820) becomes (100, 50).
    const glm::ivec2 point = Vec2(caret->x, pixels.y - caret->y) * sizeInPoints() / pixels;
    const SDL_Rect place{point.x, point.y, 1, 1};
    SDL_SetTextInputRect(&place);
    // A caret that merely moves updates the place above without starting text input again.
    if (!caret_) SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
  caret_ = caret;
}

void Window::Swap(bool verticalSync) {
  // The interval is set only when the wish changes, not at every swap.
  if (verticalSync != verticalSync_) SDL_GL_SetSwapInterval(verticalSync ? 1 : 0);
  verticalSync_ = verticalSync;
  SDL_GL_SwapWindow(native_->window);
}

}  // namespace tarsk
