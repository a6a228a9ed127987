#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

struct Lighting {
  // The way the light travels.
  Vec3 direction{0.45f, -0.8f, 0.4f};
  // What colours are multiplied by in full light, and where only the sky reaches them.
  Color light{1, 0.98f, 0.92f};
  Color ambient{0.62f, 0.66f, 0.84f};
  // Added where a surface turns away from the eye, by its alpha.
  Color rim{1, 0.96f, 0.85f, 0.25f};
  // What the ground is multiplied by in a shadow.
  Color shadow{0.66f, 0.72f, 0.86f};
};

// Lights all that a camera draws, if it is the first light on a layer which that camera sees; a
// camera that sees none has the default Lighting. Shadows fall on level ground at its object's
// height.
class Sunlight : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  Lighting lighting;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
