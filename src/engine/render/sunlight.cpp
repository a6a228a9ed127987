/*
 * Exposes a light's Lighting to content, and lists the light on the Stage while it runs.
 */
#include "engine/render/sunlight.h"

#include "engine/base/codecs.h"
#include "engine/render/stage.h"

namespace engine {

void Sunlight::DeclareFields(Fields& f) {
  f("direction", lighting.direction)("light", lighting.light)("ambient", lighting.ambient);
  f("rim", lighting.rim)("shadow", lighting.shadow);
}

void Sunlight::CheckFields(const DataNode& node) {
  // Shadows fall on level ground, which light with a y of 0 or more never reaches.
  if (Normalized(lighting.direction).y >= 0) node.Fail("the light must shine downwards");
}

void Sunlight::OnEnable() { Service<Stage>().lights.Add(*this); }

void Sunlight::OnDisable() { Service<Stage>().lights.Remove(*this); }

}  // namespace engine
