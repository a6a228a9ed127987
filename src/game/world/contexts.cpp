/*
 * Owns the entity contexts and lets entities be found by an id in one of their components. The
 * constructor registers the indices by name, and the ContextsExtensions methods look them up by
 * the same names. Reset goes through allContexts to reach every store.
 */
#include "game/world/contexts.h"

namespace tarsk {
namespace {

// `C` has to be the component type kept at `slot`: the store hands over an untyped pointer, so a
// mismatch would compile and read the wrong memory.
template <class C, auto kKey>
void AddIndex(EntityStore& context, std::string_view name, int slot) {
  context.AddEntityIndex(std::string(name), slot, [](const void* component) -> int64_t {
    return static_cast<const C*>(component)->*kKey;
  });
}

// The index must have been registered on this same context. A null entity stays null through the
// cast.
template <class E>
E* Lookup(EntityContext<E>& context, std::string_view index, int64_t key) {
  return static_cast<E*>(context.GetEntityIndex(index).GetEntity(key));
}

}  // namespace

Contexts& Contexts::sharedInstance() { return LazyService<Contexts>(); }

Contexts::Contexts() { InitializeEntityIndices(); }

Contexts::~Contexts() = default;

// A context left out of this list would be passed over by Reset.
std::array<EntityStore*, 7> Contexts::allContexts() {
  return {&assets_, &game_, &generic_, &input_, &log_, &pool_, &uI_};
}

void Contexts::Reset() {
  for (EntityStore* context : allContexts()) context->Reset();
}

void Contexts::InitializeEntityIndices() {
  AddIndex<ActorHudComponent, &ActorHudComponent::actorId>(uI_, ActorHud,
                                                           UIComponentsLookup::ActorHud);
  AddIndex<ActorIdComponent, &ActorIdComponent::id>(game_, ActorId, GameComponentsLookup::ActorId);
  AddIndex<BoomerangTriggerComponent, &BoomerangTriggerComponent::id>(
      game_, BoomerangTrigger, GameComponentsLookup::BoomerangTrigger);
  AddIndex<TimerComponent, &TimerComponent::timerId>(generic_, Timer,
                                                     GenericComponentsLookup::Timer);
}

UIEntity* ContextsExtensions::GetEntityWithActorHud(UIContext& context, int actorId) {
  return Lookup(context, Contexts::ActorHud, actorId);
}

GameEntity* ContextsExtensions::GetEntityWithActorId(GameContext& context, int id) {
  return Lookup(context, Contexts::ActorId, id);
}

GameEntity* ContextsExtensions::GetEntityWithBoomerangTrigger(GameContext& context, int id) {
  return Lookup(context, Contexts::BoomerangTrigger, id);
}

// An unsigned id widens to int64_t without loss, so 4000000000 does not turn negative.
GenericEntity* ContextsExtensions::GetEntityWithTimer(GenericContext& context, unsigned timerId) {
  return Lookup(context, Contexts::Timer, timerId);
}

}  // namespace tarsk
