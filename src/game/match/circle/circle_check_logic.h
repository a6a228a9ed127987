#pragma once

#include "engine/physics/collider.h"
#include "game/world/listener_holder.h"

namespace tarsk {

// The record that says what standing outside the circle would cost; null when there is none.
const HurtCircleConfig* FindCircleHurt();

// On the circle's trigger: marks the actors that are outside it during a match.
class CircleCheckLogic : public Behaviour,
                         public ContactListener,
                         public IAnyGameStartListener,
                         public IAnyGameEndListener {
 public:
  void OnAnyGameStart(GenericEntity&, int) override { isStart = true; }
  void OnAnyGameEnd(GenericEntity&, int) override { isStart = false; }
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnCreate() override;
  void OnDestroy() override { holder_.Drop(); }
  GameEntity* WatchedActor(const Collider& collider) const;

  bool isStart = false;
  ListenerHolder holder_;
};

}  // namespace tarsk
