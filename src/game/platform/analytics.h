#pragma once

#include "engine/scene/behaviour.h"
#include "game/core/upward_calls.h"

namespace tarsk {

// Sends the events of YouMengEvent, each with the time and the player's id and wealth.
class YouMengDispatchUtil final : public IAnalytics {
 public:
  static YouMengDispatchUtil& GetInstance();

  // Dropped until the profile is loaded.
  void RecordEvent(std::string_view eventName, const std::vector<Argument>& args) override;
};

// Tells the outside services when a player who has logged in quits.
class ApplicationNode : public Behaviour {
 private:
  void OnApplicationQuit() override;
};

}  // namespace tarsk
