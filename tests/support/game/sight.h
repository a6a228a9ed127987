#pragma once

#include <vector>

#include "game/core/lookups.h"

namespace tarsk {

// What a player knows of a match at one moment: its own fighter, and the others and the power
// balls that it can see.
struct Sight {
  struct Fighter {
    Vec3 place{};
    Vec3 facing{};
    float health = 0;
    bool isRival = false;
    bool isStunned = false;
  };
  struct Ball {
    Vec3 place{};
    AllItemsEnum kind{};
  };

  // Everything living, or only what the main camera shows.
  static Sight Take(const GameEntity& player, bool onlyOnScreen);

  double time = 0;
  Vec3 own{};
  float health = 0;
  float maxHealth = 0;
  std::vector<Fighter> fighters;
  std::vector<Ball> balls;
};

}  // namespace tarsk
