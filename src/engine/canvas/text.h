#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/text_layout.h"

namespace engine {

// Chinese and Latin text. Content sets "text", and the members of `style` as fields of their own.
// It is laid out only when it is drawn or measured after a change.
class Text : public Graphic {
 public:
  void DeclareFields(Fields& f) override;
  void Paint(const Painter& painter) override;

  const std::string& text() const { return text_; }
  virtual void SetText(std::string_view text);

  // In the object's space.
  const TextLayout& layout();
  // The room that it would take on unbroken lines, and at its present width.
  virtual float preferredWidth();
  virtual float preferredHeight();

  TextStyle style;
  // Widths in canvas units; the outline reaches a seventh of the text's size at most.
  float outline = 0;
  float shadow = 0;
  Color outlineColor{0, 0, 0, 1};

 protected:
  // What is laid out; a subclass that changes it calls Invalidate.
  virtual const std::string& shownText() const { return text_; }
  void Invalidate() { layout_.reset(); }

 private:
  Vec2 Measure(bool wrap) const;

  std::string text_;
  std::optional<TextLayout> layout_;
  TextStyle laidOutStyle_;
  Box laidOutArea_;
};

}  // namespace engine
