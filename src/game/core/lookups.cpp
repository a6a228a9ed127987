/*
 * Finds entities, table rows and derived values for the game rules in the shared contexts and the
 * configuration.
 */
#include "game/core/lookups.h"

namespace tarsk {

GameEntity* FindActor(int actorId) {
  return ContextsExtensions::GetEntityWithActorId(World().game(), actorId);
}

UIEntity* FindActorHud(int actorId) {
  return ContextsExtensions::GetEntityWithActorHud(World().uI(), actorId);
}

const RewardCfg* FindRewards() {
  constexpr int kRewardRow = 1;
  return Config().RewardCfgMap.Find(kRewardRow);
}

const std::string* FindTimelineAddress(const GameEntity& actor, ActorAbility ability) {
  if (!actor.hasActor() || !actor.actor().actorConfig) return nullptr;
  for (const AbilityConfig& row : actor.actor().actorConfig->abilityConfigs) {
    // Points into the actor's configuration, so it holds only as long as that row does; the first
    // row of the ability wins.
    if (row.ability == ability) return &row.agePath;
  }
  return nullptr;
}

float AttributeBonus(const GameEntity& actor, AttributeEnum attribute) {
  if (!actor.hasAttributeEnhance()) return 0;
  return actor.attributeEnhance().attributEnhanceMap.ValueOr(attribute);
}

std::string_view LastSegment(std::string_view address) {
  const size_t slash = address.rfind('/');
  // "Assets/ActorInfo/Player.bytes" gives "Player.bytes"; an address without a slash comes back
  // whole.
  return slash == std::string_view::npos ? address : address.substr(slash + 1);
}

}  // namespace tarsk
