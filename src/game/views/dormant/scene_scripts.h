#pragma once

#include "engine/scene/behaviour.h"
#include "game/world/fwd.h"

namespace tarsk {

// Only marks its object.
class SceneActorConfig : public Behaviour {};

// Tries out the ShootTextProController of its object with the keys 1 and 2.
class TestShootTextPro : public Behaviour {
 private:
  void OnFrame() override;
};

}  // namespace tarsk
