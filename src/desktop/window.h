#pragma once

#include <memory>
#include <optional>

#include "engine/assets/picture.h"

namespace tarsk {

// The game's resizable portrait window, whose OpenGL ES 3.0 context is current while it exists.
class Window {
 public:
  // Raises an Error when there is no display, or no such context.
  explicit Window(const char* title);
  ~Window();

  // On a dense display there are more pixels than points, in which the mouse is measured.
  engine::Vec2 sizeInPixels() const;
  engine::Vec2 sizeInPoints() const;

  void SetIcon(const engine::Picture& icon);
  // Turns the input method on at a place in pixels from the bottom left, or off.
  void SetTextCaret(const std::optional<engine::Vec2>& caret);
  void Swap(bool verticalSync);

 private:
  struct Native;

  std::unique_ptr<Native> native_;
  std::optional<engine::Vec2> caret_;
  std::optional<bool> verticalSync_;
};

}  // namespace tarsk
