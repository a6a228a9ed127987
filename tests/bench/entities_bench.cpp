/*
 * Times two entity operations, a request that is created, filled and destroyed, and a component
 * replaced under a watching collector, then counts the allocations of both.
 */
#include "bench/bench.h"
#include "game/world/contexts.h"
#include "game/world/generated/features.h"

namespace tarsk::bench {

void MeasureEntities() {
  constexpr int kCount = 100'000;
  Contexts contexts;
  GameContext& game = contexts.game();
  const GameCleanupSystems groupsOfRequests(contexts);
  const auto request = [&] {
    for (int i = 0; i < kCount; ++i) {
      GameEntity& record = game.CreateEntity();
      record.AddDamage(1, 2, 1, 0, 0);
      record.Destroy();
    }
  };

  EntityCollector collector(game);
  collector.Watch(GameMatcher::Position().Added());
  GameEntity& actor = game.CreateEntity();
  const auto replace = [&] {
    for (int i = 0; i < kCount; ++i) {
      actor.ReplacePosition(kForward);
      // Emptied each time, so that every replacement has to be collected anew.
      collector.Clear();
    }
  };

  Report("ecs_request_ns", NanosecondsEach(kCount, request));
  Report("ecs_replace_ns", NanosecondsEach(kCount, replace));

  // Both loops have already run many times, so this counts what they still allocate once warm.
  const uint64_t before = Allocations();
  request();
  replace();
  Report("ecs_allocations", static_cast<double>(Allocations() - before));
}

}  // namespace tarsk::bench
