#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Tidies the dead away. A while after the player's death it ends the match, unless that has ended
// meanwhile.
class ActorDeadSystem : public WorldReactiveSystem<GameEntity> {
 public:
  explicit ActorDeadSystem(Contexts& contexts);

  // Stops every ability timeline of the actor.
  static void StopSKill(const GameEntity& actor);
  void RecordGameResult(int result);
  void GameResult();

 private:
  bool Filter(const GameEntity& actor) const override {
    return actor.hasActor() && actor.hasActorAlive();
  }
  void Execute(EntitySpan<GameEntity> actors) override;
  void TidyAway(GameEntity& actor);
  void BeginGameOver(GameEntity& player);
  void EndMatch();

  // The player whose game-over is under way, and the match ends raised since it began.
  Handle<GameEntity> fallenPlayer_;
  EntityCollector matchEnds_;
};

// Puts the actor's head-up display away, and leaves its body neither solid nor moving.
void TakeOutOfPlay(const GameEntity& actor);

}  // namespace tarsk
