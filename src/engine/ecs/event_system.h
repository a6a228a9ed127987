#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ecs/system.h"

namespace engine {

// In what follows, L is a listener component: its field `value` lists handles to listeners.

template <class L, class Listener>
void AddListenerTo(Entity& holder, int slot, const Handle<Listener>& listener) {
  L& next = *static_cast<L*>(holder.CreateComponent(slot));
  next.value.clear();
  if (holder.HasComponent(slot)) next.value = holder.GetComponent<L>(slot).value;
  next.value.push_back(listener);
  holder.ReplaceComponent(slot, &next);
}

// Drops the listener's first registration.
template <class L, class Listener>
void RemoveListenerFrom(Entity& holder, int slot, const Handle<Listener>& listener,
                        bool removeComponentWhenEmpty) {
  auto& listeners = holder.GetComponent<L>(slot).value;
  const auto found = std::find(listeners.begin(), listeners.end(), listener);
  if (found != listeners.end()) listeners.erase(found);
  if (removeComponentWhenEmpty && listeners.empty()) return holder.RemoveComponent(slot);

  L& next = *static_cast<L*>(holder.CreateComponent(slot));
  next.value = listeners;
  holder.ReplaceComponent(slot, &next);
}

enum class EventAudience {
  kSelf,  // The listeners on the entity that carries the component.
  kAny,   // The listeners on every entity of the context.
};

// Tells listeners that the component C was added or replaced since the system's last turn.
template <class E, class C, class L>
class EventSystem : public ReactiveSystem<E> {
 protected:
  using Listeners = decltype(L::value);

  EventSystem(EntityContext<E>& context, int eventSlot, int listenerSlot, EventAudience audience)
      : ReactiveSystem<E>(context, {Matcher<E>::AllOf({eventSlot}).Added()}),
        eventSlot_(eventSlot),
        listenerSlot_(listenerSlot) {
    if (audience == EventAudience::kAny) {
      _listeners = context.GetGroup(Matcher<E>::AllOf({listenerSlot}));
    }
  }

  virtual void Notify(const typename Listeners::value_type& listener, E& entity,
                      const C& event) = 0;

 private:
  bool Filter(const E& entity) const override {
    return entity.HasComponent(eventSlot_) && (_listeners || entity.HasComponent(listenerSlot_));
  }

  void Execute(EntitySpan<E> entities) override {
    for (E& entity : entities) {
      if (!entity.HasComponent(eventSlot_)) continue;
      const C& event = entity.template GetComponent<C>(eventSlot_);
      if (_listeners) {
        for (E& holder : _listeners->GetEntities()) NotifyListenersOf(holder, entity, event);
      } else {
        NotifyListenersOf(entity, entity, event);
      }
    }
  }

  // Works on a copy, so that a listener may register and unregister others.
  void NotifyListenersOf(const E& holder, E& entity, const C& event) {
    if (!holder.HasComponent(listenerSlot_)) return;
    _listenerBuffer = holder.template GetComponent<L>(listenerSlot_).value;
    for (const auto& listener : _listenerBuffer) {
      if (listener) Notify(listener, entity, event);
    }
  }

  int eventSlot_;
  int listenerSlot_;
  std::optional<EntityGroup<E>> _listeners;
  Listeners _listenerBuffer;
};

}  // namespace engine
