#pragma once

#include <vector>

#include "game/core/lookups.h"
#include "game/match/circle/safe_circle.h"
#include "support/game/sight.h"

namespace tarsk {

// What the bot wants: to run from a bigger rival nearby, and else the handiest prey or power ball.
class BotTactics {
 public:
  struct Intent {
    Vec3 towards{};
    bool throws = false;
  };

  // From what it sees; the player's own fighter tells only the reach of its hook.
  Intent Choose(const GameEntity& player, const Sight& sight);

 private:
  Vec3 Refuge(const Vec3& own, const Vec3& threat) const;
  Intent Approach(const GameEntity& player, const Vec3& own, const Vec3& goal, bool isPrey);

  SafeCircle circle_;
  Vec3 lastGoal_{};
  std::vector<Vec3> corners_;
};

}  // namespace tarsk
