#pragma once

#include "engine/scene/behaviour.h"
#include "game/world/contexts.h"

namespace tarsk {

// The marker on the ground that shows how far an actor's blows reach.
class FanShowCtrl : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  // Shows the reach that the actor's configuration and melee weapons give it.
  void OnStart(const GameEntity& actor);
  void SetAttackDis(float length);
  void OnEnd() { object().SetActive(false); }

  float nowDis() const { return nowDis_; }

  // The body is stretched along its x. The head is below it, and keeps its size.
  Handle<SceneObject> cubeScale;
  Handle<SceneObject> cubeHead;
  // Nothing reads these two.
  float baseDis = 1;
  float baseScale = 1;

 private:
  using Behaviour::OnStart;

  float nowDis_ = 1;
};

// One row of a melee weapon's attributes that lengthens the reach.
struct ReachRow {
  float value;
  float meleeWeaponScale;
};

// Those of the actor's melee weapons that the shop knows, at their levels.
std::vector<ReachRow> ReachRowsOf(const GameEntity& actor);

}  // namespace tarsk
