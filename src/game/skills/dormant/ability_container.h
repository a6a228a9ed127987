#pragma once

#include <vector>

#include "game/skills/binder.h"

namespace tarsk {

// An actor's timelines as part of its own template, in place of pooled copies.
class AbilityContainer : public Behaviour {
 public:
  struct AbilityAge {
    void DeclareFields(Fields& f);

    ActorAbility ability{};
    Handle<CutSceneCustomBinder> age;
  };

  void DeclareFields(Fields& f) override;

  // Null for an ability that it has no timeline for.
  CutSceneCustomBinder* GetAge(ActorAbility ability) const {
    return abilities.ValueOr(ability).get();
  }
  void BindActorEntity(GameEntity& entity);

  std::vector<AbilityAge> ages;

 private:
  void OnStart() override { FillAbilities(); }
  void FillAbilities();

  OrderedMap<ActorAbility, Handle<CutSceneCustomBinder>> abilities;
};

// A second base for clips, which knows its actor only as an entity and has no length.
class EcsBasedClip : public TimelineClip {
 public:
  void DeclareFields(Fields& f) override;

  Handle<GameEntity> actor;
};

}  // namespace tarsk
