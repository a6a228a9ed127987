#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"
#include "game/core/events/em_event.h"
#include "game/world/fwd.h"

namespace tarsk {

// One dispatch: the event's name and its arguments, each held as the type it was given as.
struct EventArgs {
  static constexpr size_t kMostArguments = 3;

  // Null when there is no such argument, or it is of another type.
  template <class T>
  const T* Find(size_t index) const {
    return index < count ? std::any_cast<T>(&args[index]) : nullptr;
  }
  // Raises an Error in those cases.
  template <class T>
  const T& Get(size_t index) const {
    if (!Find<T>(index)) FailToGet(index);
    return *Find<T>(index);
  }
  [[noreturn]] void FailToGet(size_t index) const;

  std::string_view type;
  std::array<std::any, kMostArguments> args;
  size_t count = 0;
};

// The handlers of one event name, in the order of their registration.
class EventListener {
 public:
  // Identified by its target and its routine.
  struct EventHandler {
    using Routine = std::array<char, sizeof(void (EventListener::*)())>;

    Lifetime target;
    Routine routine;
    std::function<void(const EventArgs&)> call;
  };

  void Add(EventHandler handler);
  // Removes the most recent registration.
  void Remove(Lifetime target, const EventHandler::Routine& routine);
  // Calls the handlers as they stood when it began, but never one whose target has gone.
  void Invoke(const EventArgs& args) const;
  void Clear() { eventHandler = nullptr; }

 private:
  using Handlers = std::vector<EventHandler>;

  Handlers LivingHandlers() const;

  // Replaced and never changed, so that a dispatch under way keeps its own.
  std::shared_ptr<const Handlers> eventHandler;
};

class EventDispatcher {
 public:
  using EventHandler = EventListener::EventHandler;

  void AddListener(std::string_view type, EventHandler handler);
  void RemoveListener(std::string_view type, Lifetime target, const EventHandler::Routine& routine);
  // Stays true after the name's last handler was removed.
  bool HasListener(std::string_view type) const { return dic.contains(type); }
  void DispatchEvent(const EventArgs& args) const;
  void Clear() { dic.clear(); }

 private:
  OrderedMap<std::string, EventListener> dic;
};

// The game's event bus. A routine is a member of a Tracked target that takes `const EventArgs&`
// or nothing:
//   EventUtil::AddListener(EmEvent::RES_CHANGE, this, &UITop::OnResChange);
//   EventUtil::DispatchEvent(EmEvent::RES_CHANGE, EmRes::Gold, 120);
class EventUtil {
 public:
  template <class Target, class Routine>
  static void AddListener(std::string_view type, Target* target, Routine routine) {
    const auto call = [target, routine](const EventArgs& args) {
      if constexpr (std::is_invocable_v<Routine, Target*>) {
        (target->*routine)();
      } else {
        (target->*routine)(args);
      }
    };
    dispatcher().AddListener(type, {target->lifetime(), Identity(routine), call});
  }

  template <class Target, class Routine>
  static void RemoveListener(std::string_view type, Target* target, Routine routine) {
    dispatcher().RemoveListener(type, target->lifetime(), Identity(routine));
  }

  // Texts travel as std::string.
  template <class... Args>
  static void DispatchEvent(std::string_view type, Args... args) {
    static_assert(!(std::is_same_v<Args, const char*> || ...));
    dispatcher().DispatchEvent({type, {std::any(std::move(args))...}, sizeof...(Args)});
  }

  static bool HasListener(std::string_view type) { return dispatcher().HasListener(type); }
  static void Clear() { dispatcher().Clear(); }
  static EventDispatcher& dispatcher();

 private:
  template <class Routine>
  static auto Identity(Routine routine) {
    EventListener::EventHandler::Routine bytes;
    static_assert(sizeof(bytes) == sizeof(routine));
    std::memcpy(&bytes, &routine, sizeof(routine));
    return bytes;
  }
};

}  // namespace tarsk
