/*
 * Sweeps a sphere ahead of the attacker through the physics world and turns the colliders it meets
 * into the entities that own them. The hits and the targets are kept in two members that each call
 * to Targets refills.
 */
#include "game/views/melee_reach.h"

#include "engine/physics/physics_world.h"
#include "game/core/game_util.h"
#include "game/core/lookups.h"

namespace tarsk {
namespace {

constexpr float kBlowHeight = 0.66f;

}  // namespace

LayerMask FighterLayers() { return MaskOf({"AI", "Player"}); }

const std::vector<Handle<GameEntity>>& MeleeReach::Targets(const GameEntity& attacker,
                                                           const SceneObject& from) {
  const ActorConfig& config = *attacker.actor().actorConfig;
  const float radius =
      config.checkRadius + AttributeBonus(attacker, AttributeEnum::meleeCheckRadius);
  const float distance =
      config.checkDistance + AttributeBonus(attacker, AttributeEnum::meleeCheckDistance);
  // The start is shifted along the world's z, whichever way the attacker faces.
  const Vec3 origin = from.position() + kUp * kBlowHeight + kForward * (radius / 2);
  // With a radius of 0.5 the centre starts 0.25 along z and 0.66 up.
  Service<PhysicsWorld>().SphereCast(origin, radius, from.forward(), distance, FighterLayers(),
                                     hits_);

  targets_.clear();
  for (const Handle<Collider>& hit : hits_) {
    GameEntity* target = GameUtil::GetGameEntity(hit->object());
    // Drops colliders that belong to no entity, and the attacker's own.
    if (target && target != &attacker) targets_.emplace_back(target);
  }
  return targets_;
}

}  // namespace tarsk
