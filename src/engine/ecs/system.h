#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ecs/entity_collector.h"
#include "engine/ecs/entity_store.h"

namespace engine {

// One rule of the game. It overrides the phases that it takes part in.
class System : public Tracked {
 public:
  virtual ~System() = default;

  virtual void Initialize() {}
  virtual void Execute() {}
  virtual void Cleanup() {}
  virtual void TearDown() {}
};

// An ordered list of systems that is itself a system: each phase visits them depth-first.
class Feature : public System {
 public:
  Feature() = default;
  // The name only labels the place where the feature is built.
  explicit Feature(std::string_view) {}

  Feature& Add(std::unique_ptr<System> system);
  template <class S, class... Args>
  Feature& Add(Args&&... args) {
    return Add(std::unique_ptr<System>(new S(std::forward<Args>(args)...)));
  }

  void Initialize() override { Visit(&System::Initialize); }
  void Execute() override { Visit(&System::Execute); }
  void Cleanup() override { Visit(&System::Cleanup); }
  void TearDown() override { Visit(&System::TearDown); }

 private:
  void Visit(void (System::*phase)());

  std::vector<std::unique_ptr<System>> systems_;
};

// Handles in one batch the entities that its triggers fired for since its last turn.
template <class E>
class ReactiveSystem : public System {
 public:
  void Execute() final {
    if (collector_.entities().empty()) return;

    EntityList batch(collector_.store());
    for (Entity* entity : collector_.entities()) {
      if (Filter(static_cast<E&>(*entity))) batch.Add(*entity);
    }
    collector_.Clear();
    if (!batch.entities().empty()) Execute(EntitySpan<E>(batch));
  }

 protected:
  ReactiveSystem(EntityContext<E>& context, std::initializer_list<Trigger<E>> triggers)
      : collector_(context) {
    for (const Trigger<E>& trigger : triggers) collector_.Watch(trigger);
  }

  // An entity destroyed since it was gathered is offered too, without components. If it passes,
  // Execute is called, although the span will not show it.
  virtual bool Filter(const E&) const { return true; }
  virtual void Execute(EntitySpan<E> entities) = 0;

 private:
  EntityCollector collector_;
};

// Ends one kind of request in the cleanup phase.
class CleanupSystem : public System {
 public:
  enum class Kind {
    kDestroy,
    kRemove,  // Strips the component, and destroys only an entity that has nothing else.
  };

  CleanupSystem(EntityStore& store, int slot, Kind kind);
  void Cleanup() override;

 private:
  const GroupMembers& group_;
  int slot_;
  Kind kind_;
};

}  // namespace engine
