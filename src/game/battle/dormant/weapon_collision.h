#pragma once

#include "engine/physics/collider.h"
#include "game/world/contexts.h"

namespace tarsk {

// On a weapon's trigger: marks what it touches as hurt, and as a target for a teleport.
class WeaponCollision : public Behaviour, public ContactListener {
 public:
  static void handleLockComp(GameEntity& target);
  static void checkLockTarget(GameEntity& target);

  void DeclareFields(Fields& f) override;
  void OnTriggerEnter(Collider& other) override;

  // The fighter's body.
  Handle<SceneObject> owner;
};

}  // namespace tarsk
