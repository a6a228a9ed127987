#pragma once

#include <memory>
#include <string>

#include "engine/assets/picture.h"
#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"

namespace engine {

// A ".frag" file: GLSL ES 3.00 that defines `vec4 Shade()`, the colour of a fragment before it is
// multiplied by its alpha. Its material's floats and colours are set in its uniforms of the same
// names; the others are zero. It may read:
//   vec3 vWorld, vec2 vUv, vec4 vColor (the vertex's colour times the tint),
//   float uTime (real seconds), float uLength (of a line), vec4 PictureAt(vec2 uv),
//   vec3 Lit(vec3 color) (that colour in the sunlight).
struct Shader : Asset {
  Shader(std::string itsSource, std::string itsFile)
      : source(std::move(itsSource)), file(std::move(itsFile)) {}

  std::string source;
  std::string file;
};

// What is blended is drawn after all that is opaque, from both sides, and hides nothing.
ENGINE_ENUM(Blend, Opaque, Alpha, Additive);

// How a surface looks. Each renderer has its own; equal ones are drawn together.
struct Material {
  void DeclareFields(Fields& f);
  bool operator==(const Material&) const = default;

  void SetFloat(std::string_view name, float value);
  // 0 for one that was never set.
  float GetFloat(std::string_view name) const { return floats.ValueOr(name); }

  // Without a shader the colour is the vertex's times the tint and the picture, toon-shaded if lit.
  std::shared_ptr<Shader> shader;
  bool lit = true;
  Color tint;
  // It repeats.
  std::shared_ptr<Picture> picture;
  Blend blend = Blend::Opaque;
  // Lower ones are drawn first. Give a high one to an opaque surface that is mostly hidden.
  int order = 0;
  OrderedMap<std::string, float> floats;
  OrderedMap<std::string, Color> colors;
};

}  // namespace engine
