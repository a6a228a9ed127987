#pragma once

#include "game/skills/actor_clip.h"

namespace tarsk {

// Spans a whole boost timeline: one bonus is raised above its maximum, and left at the maximum.
class AttributeExtralAddedClip : public AGEClipBase {
 public:
  AttributeEnum attributeType{};

 private:
  bool OnInitialize() override;
  void Enter(GameEntity& entity) override { SetBonus(entity, true); }
  void Exit(GameEntity& entity) override { SetBonus(entity, false); }
  void SetBonus(GameEntity& entity, bool boosted) const;
};

}  // namespace tarsk
