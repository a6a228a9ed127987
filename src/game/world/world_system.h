#pragma once

#include "engine/ecs/system.h"
#include "game/world/contexts.h"

namespace tarsk {

// Gives a system the contexts by their short names.
class WorldAccess {
 protected:
  explicit WorldAccess(Contexts& contexts) : contexts_(contexts) {}

  Contexts& contexts() const { return contexts_; }
  AssetsContext& assets() const { return contexts_.assets(); }
  GameContext& game() const { return contexts_.game(); }
  GenericContext& generic() const { return contexts_.generic(); }
  InputContext& input() const { return contexts_.input(); }
  UIContext& uI() const { return contexts_.uI(); }

 private:
  Contexts& contexts_;
};

// Base of the systems that override Initialize, Execute or Cleanup:
//   class FallSystem : public WorldSystem {
//    public:
//     using WorldSystem::WorldSystem;
//     void Execute() override {
//       for (GameEntity& actor : game().GetEntities(GameMatcher::GroundCheck())) ...
class WorldSystem : public System, protected WorldAccess {
 public:
  explicit WorldSystem(Contexts& contexts) : WorldAccess(contexts) {}
};

// Base of the systems that react to changes of entities of the class E:
//   DamageSystem::DamageSystem(Contexts& contexts)
//       : WorldReactiveSystem(contexts, {GameMatcher::Damage().Added()}) {}
template <class E>
class WorldReactiveSystem : public ReactiveSystem<E>, protected WorldAccess {
 protected:
  WorldReactiveSystem(Contexts& contexts, std::initializer_list<Trigger<E>> triggers)
      : ReactiveSystem<E>(ContextOf(contexts), triggers), WorldAccess(contexts) {}

 private:
  static EntityContext<E>& ContextOf(Contexts& contexts) {
    for (EntityStore* store : contexts.allContexts()) {
      if (auto* context = dynamic_cast<EntityContext<E>*>(store)) return *context;
    }
    Fail("no context holds entities of this class");
  }
};

}  // namespace tarsk
