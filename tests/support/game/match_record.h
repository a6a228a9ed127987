#pragma once

#include <optional>
#include <vector>

#include "game/core/lookups.h"

namespace tarsk {

// What happened in one match. It is made as the match starts, and told of every frame.
class MatchRecord {
 public:
  MatchRecord();

  void Observe();

  float seconds = 0;
  // The player's, as last seen.
  bool survived = true;
  float health = 0;
  int kills = 0;
  // When the player first had a foe within a throw, and first hit or was hit.
  std::optional<float> firstFoeInRange;
  std::optional<float> firstBlow;
  float healthLost = 0;
  int timesHooked = 0;
  int catches = 0;

  int opponentKills = 0;
  int opponentThrows = 0;
  int opponentBalls = 0;
  int rivalsKilled = 0;
  int revivals = 0;
  // The longest that a living, free opponent stayed in one place without striking.
  float longestStandstill = 0;

 private:
  struct Seen {
    int id;
    float health;
    bool hasHook;
    bool isAlive = true;
    bool isHooked = false;
    size_t balls = 0;
    Vec3 anchor{};
    float anchoredAt = 0;
  };

  void ObserveBlows(const GameEntity& actor, const Seen& before, const GameEntity& player);
  void ObserveOpponent(const GameEntity& actor, Seen& before, const GameEntity& player);

  double start_;
  std::vector<Seen> seen_;
};

}  // namespace tarsk
