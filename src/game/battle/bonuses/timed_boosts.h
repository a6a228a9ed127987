#pragma once

#include "engine/tween/tween.h"
#include "game/world/world_system.h"

namespace tarsk {

// Plays the timeline that boosts an attribute for a while, and shows the time left on the HUD.
class AttributeTimeLimitAddedSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit AttributeTimeLimitAddedSystem(Contexts& contexts);

 private:
  bool Filter(const GameEntity& request) const override {
    return request.hasActorTimeLimitAttriAdded();
  }
  void Execute(EntitySpan<GameEntity> requests) override;
  void ShowCountdown(const GameEntity& actor, AttributeEnum attribute);

  OrderedMap<AttributeEnum, Handle<Tween>> countdowns_;
};

}  // namespace tarsk
