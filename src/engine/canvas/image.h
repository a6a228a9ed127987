#pragma once

#include <optional>

#include "engine/canvas/graphic.h"

namespace engine {

// From the left, or clockwise from the top.
ENGINE_ENUM(ImageFill, Horizontal, Radial);

// A picture in `color`, or with no picture a plain area.
class Image : public Graphic {
 public:
  void DeclareFields(Fields& f) override;
  void Paint(const Painter& painter) override;

  std::shared_ptr<Picture> picture;
  bool keepAspect = true;
  // That many pixels at each side of the picture keep their size while its middle stretches.
  float border = 0;
  // Rounds the corners of a plain area.
  float radius = 0;
  // Blends from `color` at the top to this.
  std::optional<Color> bottomColor;
  ImageFill fill = ImageFill::Horizontal;
  float fillAmount = 1;

 private:
  Box PictureArea() const;
  void PaintSliced(const Painter& painter, const Box& area) const;
  void PaintSector(const Painter& painter, const Box& area) const;
};

// A rounded slab in any colour.
class Panel : public Graphic {
 public:
  void DeclareFields(Fields& f) override;
  void Paint(const Painter& painter) override;

  float radius = 32;
  // How much of a darker side shows below it.
  float depth = 0;
  // How far its top is lightened towards white.
  float sheen = 0;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
};

}  // namespace engine
