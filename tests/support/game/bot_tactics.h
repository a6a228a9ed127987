#pragma once

#include <vector>

#include "game/core/lookups.h"
#include "game/match/circle/safe_circle.h"

namespace tarsk {

// What the bot wants: to run from a bigger rival nearby, and else the handiest prey or power ball.
class BotTactics {
 public:
  struct Intent {
    Vec3 towards{};
    bool throws = false;
  };

  Intent Choose(const GameEntity& player);

 private:
  Vec3 Refuge(const Vec3& own, const Vec3& threat) const;
  Intent Approach(const GameEntity& player, const Vec3& goal, bool isPrey);

  SafeCircle circle_;
  Vec3 lastGoal_{};
  std::vector<Vec3> corners_;
};

}  // namespace tarsk
