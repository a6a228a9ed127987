/*
 * Picks where the bot should go and whether to throw on the way. Choose gives every candidate a
 * cost, distance less lure, and keeps the cheapest, unless a threatening rival makes it return a
 * Refuge at once. Approach then replaces the chosen place with the next corner of a path over the
 * navigation mesh. lastGoal_ carries over between calls and steadies the choice.
 */
#include "support/game/bot_tactics.h"

#include "engine/navigation/navigation.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

// A rival that is facing the other way may come nearer.
constexpr float kAlarmDistance = 6.5f;
constexpr float kAlarmDistanceBehind = 3.5f;
// A rival is prey only when it has at most this share of the player's health, or is stunned.
constexpr float kPreyShare = 0.8f;
// These make a goal seem so much nearer, or further.
constexpr float kLureOfBalls = 2;
constexpr float kLureOfPreyInRange = 3;
constexpr float kLureOfTheStunned = 5;
constexpr float kLureOfTheLastGoal = 2;
constexpr float kDreadOfTheOutside = 8;
constexpr float kFleeDistance = 4;
constexpr int kFleeDirections = 12;
constexpr float kShortestThrow = 3;
constexpr float kSameGoal = 1.5f;
constexpr float kCornerPassed = 1;

float HookLength(const GameEntity& actor) {
  return static_cast<float>(actor.actor().actorConfig->attribute.hookLength) +
         AttributeBonus(actor, AttributeEnum::hookLength);
}

bool Threatens(const Sight::Fighter& rival, const Vec3& place) {
  const Vec3 way = place - rival.place;
  // Positive when this place lies in front of the rival: at a distance of 5 it threatens if it
  // faces here, but not if it faces away.
  const bool isFacing = glm::dot(way, rival.facing) > 0;
  return glm::length(way) < (isFacing ? kAlarmDistance : kAlarmDistanceBehind);
}

}  // namespace

BotTactics::Intent BotTactics::Choose(const GameEntity& player, const Sight& sight) {
  // Must come first: the costs below and Refuge both use the centre and radius it refreshes.
  circle_.Read();
  const Vec3 own = sight.own;

  // The goal if nothing is worth considering.
  Vec3 goal = circle_.centre;
  bool isPrey = false;
  float leastCost = INFINITY;
  const auto consider = [&](const Vec3& place, float lure, bool isFighter) {
    const bool isOutside = glm::distance(place, circle_.centre) > circle_.radius;
    // Favours a place near the last goal, so that two goals of similar cost do not make the bot
    // waver between them.
    if (glm::distance(place, lastGoal_) < kSameGoal) lure += kLureOfTheLastGoal;
    // The lowest cost wins: a stunned fighter 9 away costs 4 and beats a ball 7 away, which costs
    // 5. Lying outside the circle adds 8.
    const float cost = glm::distance(place, own) - lure + (isOutside ? kDreadOfTheOutside : 0);
    if (cost < leastCost) std::tie(leastCost, goal, isPrey) = std::tuple(cost, place, isFighter);
  };

  // With a health of 100, a rival at 80 or less is prey, one above 100 may be a threat, and one in
  // between is ignored.
  for (const Sight::Fighter& other : sight.fighters) {
    if (other.isStunned) {
      consider(other.place, kLureOfTheStunned, true);
    } else if (!other.isRival || other.health <= sight.health * kPreyShare) {
      const bool isInRange = glm::distance(other.place, own) < HookLength(player);
      consider(other.place, isInRange ? kLureOfPreyInRange : 0, true);
    } else if (other.health > sight.health && Threatens(other, own)) {
      // Fleeing overrides every goal weighed so far and leaves lastGoal_ as it was.
      return Approach(player, own, Refuge(own, other.place), false);
    }
  }
  for (const Sight::Ball& ball : sight.balls) {
    // A Normal ball counts only while the fighter is hurt; the other kinds always do.
    if (ball.kind != AllItemsEnum::Normal || sight.health < sight.maxHealth) {
      consider(ball.place, kLureOfBalls, false);
    }
  }
  lastGoal_ = goal;
  return Approach(player, own, goal, isPrey);
}

Vec3 BotTactics::Refuge(const Vec3& own, const Vec3& threat) const {
  Vec3 best = own;
  float mostSafety = -INFINITY;
  for (int i = 0; i < kFleeDirections; ++i) {
    // Twelve directions, 30 degrees apart.
    const Quat turn = AngleAxis(360.0f * static_cast<float>(i) / kFleeDirections, kUp);
    const Vec3 place = own + turn * kForward * kFleeDistance;
    const float outside = std::max(glm::distance(place, circle_.centre) - circle_.radius, 0.0f);
    // Each unit outside the circle costs half a unit of distance: 7 from the threat but 3 outside
    // scores 5.5.
    const float safety = glm::distance(place, threat) - outside / 2;
    // The walkable test runs just for places that would beat the best. If none passes, the
    // fighter's own place is returned.
    if (safety <= mostSafety || !SampleWalkable(place, kCornerPassed)) continue;
    best = place;
    mostSafety = safety;
  }
  return best;
}

BotTactics::Intent BotTactics::Approach(const GameEntity& player, const Vec3& own, const Vec3& goal,
                                        bool isPrey) {
  if (!NavigationSurface::Mesh()) Fail("the bot has no ground to walk on");
  NavigationSurface::Mesh()->FindPath(own, goal, corners_);
  // Skips the start and the goal, and corners within 1 of the fighter: in own, A, B, goal with A
  // at 0.5, it heads for B if B is further than 1.
  for (size_t i = 1; i + 1 < corners_.size(); ++i) {
    if (glm::distance(corners_[i], own) > kCornerPassed) return {corners_[i]};
  }
  const float distance = glm::distance(goal, own);
  // Reached only with no corner left to round. Prey must be further than 3 and within the hook's
  // length.
  return {goal, isPrey && distance > kShortestThrow && distance < HookLength(player)};
}

}  // namespace tarsk
