#pragma once

#include <vector>

#include "game/world/world_system.h"

namespace tarsk {

class ActorConfigBinder;

// Does the bookkeeping of a match's start and end; everything else listens for the two signals.
class GameControllerSystem : public WorldReactiveSystem<GenericEntity> {
 public:
  explicit GameControllerSystem(Contexts& contexts);

  // Has the player throw its hook.
  void InitPlayerSkill();
  // Destroys the match's signals a pass late, since one may be raised after its listeners' turn.
  void Cleanup() override;

 private:
  using Binders = std::vector<ActorConfigBinder*>;

  void Execute(EntitySpan<GenericEntity> signals) override;
  void StartMatch(const Binders& binders);
  void RequestActors(const Binders& binders);
  void EndMatch(const Binders& binders);

  const Matcher<GenericEntity> isSignal_ =
      GenericMatcher::AnyOf(GenericMatcher::GameStart(), GenericMatcher::GameEnd(),
                            GenericMatcher::CircleComplete(), GenericMatcher::EnergyEat());
  std::vector<Handle<GenericEntity>> spent_;
};

// Creates the registry of the power balls on the field.
class PropSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void Initialize() override {
    if (!game().hasPropCollector()) game().SetPropCollector({});
  }
};

}  // namespace tarsk
