/*
 * Tallies one match by comparing the world at each call with what was remembered of each actor at
 * the call before. The constructor stores the starting state of the actors, and Observe reads the
 * player's totals afresh, then walks that memory, counting changes before it overwrites them. An
 * event that begins and ends between two calls is therefore missed, and an actor id that was not
 * there at construction is never followed.
 */
#include "support/game/match_record.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

// Whoever keeps within this of a spot has stayed in one place.
constexpr float kOnePlace = 1;
constexpr float kLongestReach = 4;

float Between(const GameEntity& a, const GameEntity& b) {
  return glm::distance(a.position().value, b.position().value);
}

}  // namespace

MatchRecord::MatchRecord() : start_(Service<Clock>().time()) {
  for (const GameEntity& actor : World().game().GetEntities(GameMatcher::Actor())) {
    seen_.push_back({actor.actorId().id, actor.health().value, actor.isHookCapacity()});
  }
}

void MatchRecord::Observe() {
  const GameEntity* player = FindPlayer();
  // With no player in the world the last figures stand untouched.
  if (!player) return;
  seconds = static_cast<float>(Service<Clock>().time() - start_);
  survived = IsAlive(*player);
  health = player->health().value;
  // The round totals are summed anew each time, so the sum must start from zero: foes with 2 and 3
  // kills give 5 on every frame.
  opponentKills = 0;
  for (const auto& [id, round] : World().game().gameRoundRecord().gameRoundRecordList) {
    id == player->actorId().id ? kills = round.actorKill : opponentKills += round.actorKill;
  }

  for (Seen& before : seen_) {
    const GameEntity* actor = FindActor(before.id);
    if (!actor) continue;
    ObserveBlows(*actor, before, *player);
    if (actor != player) ObserveOpponent(*actor, before, *player);
    // The memory moves on only here, after both calls above have compared against the old values.
    before.health = actor->health().value;
    before.hasHook = actor->isHookCapacity();
    before.isAlive = IsAlive(*actor);
    before.isHooked = actor->hasBeHooked();
  }
}

void MatchRecord::ObserveBlows(const GameEntity& actor, const Seen& before,
                               const GameEntity& player) {
  // Only the change from free to hooked counts, so a drag that lasts many frames is one catch.
  if (actor.hasBeHooked() && !before.isHooked) {
    timesHooked += actor.isPlayer();
    catches += actor.beHooked().hookOwnerId == player.actorId().id;
  }
  const float loss = before.health - actor.health().value;
  if (loss <= 0) return;
  if (actor.isPlayer()) healthLost += loss;
  // A foe's loss may be another fighter's doing, so it is put down to the player only while the
  // player strikes within reach.
  const bool byPlayer = player.hasMeleeAttackStatus() && Between(actor, player) < kLongestReach;
  if (!firstBlow && (actor.isPlayer() || byPlayer)) firstBlow = seconds;
}

void MatchRecord::ObserveOpponent(const GameEntity& actor, Seen& before, const GameEntity& player) {
  const auto throwLength = static_cast<float>(player.actor().actorConfig->attribute.hookLength);
  if (!firstFoeInRange && Between(actor, player) <= throwLength) firstFoeInRange = seconds;

  const size_t balls = actor.attributeEnhance().itemIdList.size();
  // The exchange stores the new count and hands back the old one, so going from 2 items to 5 adds
  // 3.
  opponentBalls += static_cast<int>(balls - std::exchange(before.balls, balls));
  opponentThrows += before.hasHook && !actor.isHookCapacity();
  revivals += !before.isAlive && IsAlive(actor);
  rivalsKilled += before.isAlive && !IsAlive(actor) && actor.actor().actorConfig->isBoss;

  const bool isIdle = IsAlive(actor) && !IsStuck(actor) && !actor.hasMeleeAttackStatus();
  // Distance is taken from the anchor, not from the last frame, so a slow creep also ends the
  // standstill once it exceeds kOnePlace. A foe anchored at 10 seconds and still idle there at 14
  // gives 4.
  if (!isIdle || glm::distance(actor.position().value, before.anchor) > kOnePlace) {
    before.anchor = actor.position().value;
    before.anchoredAt = seconds;
  }
  longestStandstill = std::max(longestStandstill, seconds - before.anchoredAt);
}

}  // namespace tarsk
