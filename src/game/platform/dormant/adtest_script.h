#pragma once

#include "engine/canvas/button.h"
#include "engine/scene/reference.h"
#include "game/world/fwd.h"

namespace tarsk {

// The two buttons of a scene for trying out videos.
class AdtestScript : public Behaviour {
 public:
  void DeclareFields(Fields& f) override { f("buttonLoad", buttonLoad)("buttonPlay", buttonPlay); }

  Handle<Button> buttonLoad;
  Handle<Button> buttonPlay;
};

}  // namespace tarsk
