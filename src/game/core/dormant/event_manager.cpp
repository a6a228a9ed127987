/*
 * Keeps a list of names, each with its callbacks in order of registration, and calls them when the
 * name is triggered. A name enters with its first callback.
 */
#include "game/core/dormant/event_manager.h"

#include <algorithm>

#include "engine/base/services.h"

namespace tarsk {

EventManager& EventManager::GetInstance() { return LazyService<EventManager>(); }

void EventManager::StartListening(std::string_view name, Event_CallBack callback) {
  if (Find(name) == callbackList.end()) callbackList.push_back({std::string(name), {}});
  // The name is looked up again because the push above may have moved the entries. A callback
  // registered twice is kept twice, and called twice.
  Find(name)->CallBack.push_back(callback);
}

void EventManager::StopListening(std::string_view name, Event_CallBack callback) {
  const auto entry = Find(name);
  if (entry == callbackList.end()) return;

  std::vector<Event_CallBack>& callbacks = entry->CallBack;
  const auto latest = std::find(callbacks.rbegin(), callbacks.rend(), callback);
  // The step past the reverse iterator makes base() point at the same element. Removing A from A,
  // B, A leaves A, B.
  if (latest != callbacks.rend()) callbacks.erase(std::next(latest).base());
  if (callbacks.empty()) callbackList.erase(entry);
}

void EventManager::TriggerEvent(std::string_view name, const std::any& sender) {
  const auto entry = Find(name);
  if (entry == callbackList.end()) return;
  // Goes over a copy, so a callback may start or stop listening without upsetting the loop.
  for (Event_CallBack callback : std::vector(entry->CallBack)) callback(sender);
}

std::vector<EventManager::EventArg>::iterator EventManager::Find(std::string_view name) {
  return std::find_if(callbackList.begin(), callbackList.end(),
                      [&](const EventArg& entry) { return entry.ArgName == name; });
}

}  // namespace tarsk
