/*
 * Lists a material's fields for loading and sets its named shader values.
 */
#include "engine/render/material.h"

#include "engine/base/codecs.h"

namespace engine {

void Material::DeclareFields(Fields& f) {
  f("shader", shader)("lit", lit)("tint", tint)("picture", picture)("blend", blend);
  f("order", order)("floats", floats)("colors", colors);
}

void Material::SetFloat(std::string_view name, float value) {
  // Looking up by view first avoids building a string when the name is already there.
  float* known = floats.Find(name);
  (known ? *known : floats[std::string(name)]) = value;
}

}  // namespace engine
