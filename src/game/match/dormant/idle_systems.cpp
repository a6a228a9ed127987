/*
 * Turns CircleDamage marks into damage, copies the flagged narrowing step, and ranks actors by
 * kills. The damage system counts each mark down and orders a hit by creating a Damage entity
 * rather than touching health itself. The ranking leaves as an event that carries actor ids.
 */
#include "game/match/dormant/idle_systems.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/match/circle/circle_check_logic.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

constexpr size_t kMostLeaders = 4;

}  // namespace

void CircleDamageSystem::Execute() {
  for (GameEntity& marked : game().GetEntities(GameMatcher::CircleDamage())) {
    CircleDamageComponent& mark = marked.circleDamage();
    const GameEntity* actor = FindActor(mark.targetActorId);
    // The mark of a missing or dead actor is kept, but its countdown stands still.
    if (!actor || !actor->hasHealth() || !IsAlive(*actor)) continue;

    mark.nextTime -= DeltaTime();
    const HurtCircleConfig* hurt = FindCircleHurt();
    // Without a hurt record the mark stays due, and it hits in the first pass that finds one.
    if (mark.nextTime > 0 || !hurt) continue;
    mark.nextTime = hurt->hurtTime;
    ++mark.hurtTimes;
    game().CreateEntity().AddDamage(0, mark.targetActorId, hurt->hpPerTime, 0, 0);
  }
}

void CircleDamageSystem::TryToGuide(const GameEntity& actor) {
  // The flag is touched only for the player, so another actor can't use up the single request.
  if (actor.isPlayer() && !std::exchange(hasGuided_, true)) RequestGuide(GuideType::narrowCircle);
}

void CircleNarrowSystem::Execute() {
  if (game().hasCircleNarrow() && game().circleNarrow().narrowFlag) step = game().circleNarrow();
}

void KillCaculateSystem::Execute(EntitySpan<GameEntity> records) {
  for (const GameEntity& entity : records) {
    if (!entity.hasGameRoundRecord()) continue;
    std::vector<ActorRoundData> ranking;
    for (const auto& [id, record] : entity.gameRoundRecord().gameRoundRecordList) {
      ranking.push_back(record);
    }
    std::ranges::stable_sort(ranking, std::greater(), &ActorRoundData::actorKill);

    std::vector<int> leaders;
    // Stopping one short leaves out the last in the ranking: 3 records give 2 ids, 6 give 4, and a
    // single one sends an empty list.
    for (size_t i = 0; i < kMostLeaders && i + 1 < ranking.size(); ++i) {
      leaders.push_back(ranking[i].actorId);
    }
    EventUtil::DispatchEvent(EmEvent::UPDATEKILLNUMBERVIEW, leaders);
  }
}

}  // namespace tarsk
