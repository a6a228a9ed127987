#pragma once

#include <map>
#include <memory>

#include "engine/assets/picture.h"
#include "engine/canvas/box.h"

namespace engine {

// In ems, from the pen's place on the baseline.
struct GlyphMetrics {
  float advance = 0;
  Box ink;
};

// A glyph's distance field. `quad` is in ems like the metrics, and reaches beyond the ink.
struct GlyphImage {
  std::shared_ptr<Picture> page;
  Box uv;
  Box quad;
};

// The glyphs of the main font, then of the fallback font, then a replacement mark. A font is read
// when it is first needed, and a glyph is rasterised only when its image is asked for.
class Fonts {
 public:
  // How far from the ink, in ems, a distance field fades out.
  static constexpr float kFieldReach = 1.0f / 6;

  Fonts();
  ~Fonts();

  // Checks the main font now rather than at the first text, so that a program that cannot write
  // anything learns so at its start. A ContentError that names the file when it is not whole.
  void CheckMainFont();

  const GlyphMetrics& MetricsOf(char32_t character);
  const GlyphImage& ImageOf(char32_t character);

 private:
  class Faces;

  // The top left corner of a free place on the newest page.
  glm::ivec2 Reserve(glm::ivec2 size);

  std::unique_ptr<Faces> faces_;
  std::map<char32_t, GlyphMetrics> metrics_;
  std::map<char32_t, GlyphImage> images_;
  std::shared_ptr<Picture> page_;
  glm::ivec2 cursor_{};
  int shelfHeight_ = 0;
};

}  // namespace engine
