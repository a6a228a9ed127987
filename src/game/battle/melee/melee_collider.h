#pragma once

#include "game/views/actor_view.h"
#include "game/views/melee_reach.h"

namespace tarsk {

// Looks ahead every few frames, turns its actor to an opponent in reach and starts a melee. In the
// button scheme it only turns the player.
class MeleeCollider : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  // Takes on the actor that the body is linked to now.
  void Initialization();

  Handle<ActorView> actorView;
  std::vector<int> meleeDamageList;

 private:
  void OnFrame() override;
  void OnDisable() override { meleeDamageList.clear(); }
  void Engage(GameEntity& actor, const GameEntity& target);

  Handle<GameEntity> _gameEntity;
  int _frameCount = 0;
  bool _guideFlag = false;
  MeleeReach reach_;
};

// Whether the actor has a cool-down for its first strike, and that is not running.
bool IsMeleeReady(const GameEntity& actor);

}  // namespace tarsk
