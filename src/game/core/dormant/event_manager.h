#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/fwd.h"

namespace tarsk {

// A second registry of named callbacks, apart from the event bus.
class EventManager {
 public:
  using Event_CallBack = void (*)(const std::any& sender);

  static EventManager& GetInstance();

  void StartListening(std::string_view name, Event_CallBack callback);
  // Removes the most recent registration, and the name with its last callback.
  void StopListening(std::string_view name, Event_CallBack callback);
  void TriggerEvent(std::string_view name, const std::any& sender);

 private:
  struct EventArg {
    std::string ArgName;
    std::vector<Event_CallBack> CallBack;
  };

  std::vector<EventArg>::iterator Find(std::string_view name);

  std::vector<EventArg> callbackList;
};

// Tracking is switched off: what is sent goes nowhere.
struct EventTrackUtil {
  static void Send() {}
};

}  // namespace tarsk
