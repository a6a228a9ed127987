#pragma once

#include <string>

#include "engine/timeline/timeline.h"
#include "game/core/pools/pooled_object.h"
#include "game/world/contexts.h"

namespace tarsk {

// The root of every ability, cool-down, boost and effect timeline. It ties the timeline to one
// actor, whom all its clips then act on; an unbound copy plays no clip.
class CutSceneCustomBinder : public Timeline, public IPooledTimeline {
 public:
  void DeclareFields(Fields& f) override;

  void InitWithActor(GameEntity& actor, const std::string& pooledAgePath);
  const std::string& pooledAddress() const { return GetPoolAddress(); }
  void StopForRecycling() override { Stop(); }

  // The first clip of that class in a group that binds; null when there is none.
  template <class T>
  T* getClip() const {
    T* found = nullptr;
    ForEachClip([&](TimelineClip& clip) {
      if (!found && Binds(clip.track().group())) found = dynamic_cast<T*>(&clip);
    });
    return found;
  }

  // Stopping puts its own speed and the actor's animator's back to 1.
  bool _attackRateEffective = false;

 private:
  static bool Binds(const TimelineGroup& group);
  void OnDisable() override;
  void OnPlayed() override { Started(); }
  void OnStopped() override { Stoped(); }
  void Started() {}
  void Stoped();

  // The actor it was first bound to since it left its pool.
  Handle<GameEntity> _actorEn;
};

// The actor's own copy of a timeline; null when it has none for that ability.
CutSceneCustomBinder* AbilityTimeline(const GameEntity& actor, ActorAbility ability);
CutSceneCustomBinder* CoolDownTimeline(const GameEntity& actor, ActorAbility ability);

struct CutSceneUtil {
  // None for an ability that is no stage of a melee chain.
  static MeleeAttackStage GetAttackStateByAbility(ActorAbility ability);
  static ShootChargeStage GetShootStageByAbility(ActorAbility ability);
  // Null when the actor's configuration names no timeline for the ability.
  static const std::string* GetCutAddressByAbility(const GameEntity& actorEntity,
                                                   ActorAbility ability);
};

}  // namespace tarsk
