#include "game/core/events/event_util.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/services.h"

namespace tarsk {

void EventArgs::FailToGet(size_t index) const {
  Fail(fmt::format("argument {} of {} is missing or of another type", index, type));
}

void EventDispatcher::AddListener(std::string_view type, EventHandler handler) {
  auto& handlers = dic[std::string(type)].eventHandler;
  std::erase_if(handlers, [](const auto& other) { return !other->target.alive(); });
  handlers.push_back(std::make_shared<const EventHandler>(std::move(handler)));
}

void EventDispatcher::RemoveListener(std::string_view type, Lifetime target,
                                     const EventHandler::Routine& routine) {
  EventListener* listener = dic.Find(type);
  if (!listener) return;

  auto& handlers = listener->eventHandler;
  const auto latest = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& handler) {
    return handler->target == target && handler->routine == routine;
  });
  if (latest != handlers.rend()) handlers.erase(std::next(latest).base());
}

void EventDispatcher::DispatchEvent(const EventArgs& args) {
  const EventListener* listener = dic.Find(args.type);
  if (!listener) return;

  struct Frame {
    ~Frame() { running.resize(first); }
    decltype(running_)& running;
    size_t first;
  } frame{running_, running_.size()};

  running_.insert(running_.end(), listener->eventHandler.begin(), listener->eventHandler.end());
  for (size_t i = frame.first, end = running_.size(); i < end; ++i) {
    const EventHandler& handler = *running_[i];
    if (handler.target.alive()) handler.call(args);
  }
}

EventDispatcher& EventUtil::dispatcher() { return LazyService<EventDispatcher>(); }

}  // namespace tarsk
