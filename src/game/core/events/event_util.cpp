/*
 * Keeps the handler lists behind the game's event bus and runs each dispatch over them. EventUtil
 * forwards to one shared dispatcher, which looks up the listener by event name. Adding makes that
 * listener when the name is new, while removing from or dispatching to an unknown name does
 * nothing.
 */
#include "game/core/events/event_util.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/services.h"

namespace tarsk {

void EventArgs::FailToGet(size_t index) const {
  Fail(fmt::format("argument {} of {} is missing or of another type", index, type));
}

void EventListener::Add(EventHandler handler) {
  Handlers handlers = LivingHandlers();
  handlers.push_back(std::move(handler));
  eventHandler = std::make_shared<const Handlers>(std::move(handlers));
}

void EventListener::Remove(Lifetime target, const EventHandler::Routine& routine) {
  Handlers handlers = LivingHandlers();
  const auto latest = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
    return handler.target == target && handler.routine == routine;
  });
  // Erase needs a forward iterator, and base() points one past the element found. With three
  // handlers and the match at index 1, latest.base() is index 2, and std::next first makes it 1.
  if (latest != handlers.rend()) handlers.erase(std::next(latest).base());
  eventHandler = std::make_shared<const Handlers>(std::move(handlers));
}

// A handler that registers for a new name moves this listener, so no member is read after a call.
void EventListener::Invoke(const EventArgs& args) const {
  const std::shared_ptr<const Handlers> handlers = eventHandler;
  if (!handlers) return;
  for (const EventHandler& handler : *handlers) {
    // Asked right before the call, since an earlier handler in this pass may have destroyed the
    // target.
    if (handler.target.alive()) handler.call(args);
  }
}

EventListener::Handlers EventListener::LivingHandlers() const {
  Handlers handlers = eventHandler ? *eventHandler : Handlers();
  std::erase_if(handlers, [](const EventHandler& handler) { return !handler.target.alive(); });
  return handlers;
}

void EventDispatcher::AddListener(std::string_view type, EventHandler handler) {
  dic[std::string(type)].Add(std::move(handler));
}

void EventDispatcher::RemoveListener(std::string_view type, Lifetime target,
                                     const EventHandler::Routine& routine) {
  if (EventListener* listener = dic.Find(type)) listener->Remove(target, routine);
}

void EventDispatcher::DispatchEvent(const EventArgs& args) const {
  if (const EventListener* listener = dic.Find(args.type)) listener->Invoke(args);
}

EventDispatcher& EventUtil::dispatcher() { return LazyService<EventDispatcher>(); }

}  // namespace tarsk
