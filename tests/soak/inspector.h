#pragma once

#include <map>

#include "game/world/listener_holder.h"
#include "soak/ledger.h"

namespace tarsk::soak {

// Looks the running game over after each frame, and raises an Error at what must never be.
class Inspector : public Tracked, public IAnyGameStartListener, public IAnyGameEndListener {
 public:
  explicit Inspector(Playtest& game);

  void Inspect();
  bool isMatchOn() const { return starts_ > ends_; }
  int matchesEnded() const { return ends_; }

  void OnAnyGameStart(GenericEntity&, int) override { ++starts_; }
  void OnAnyGameEnd(GenericEntity&, int) override { ++ends_; }

 private:
  void InspectLog();
  void InspectScreens();
  void InspectFighter(const GameEntity& fighter);
  // Fails once a state has held without a break for longer than that much game time.
  void Limit(std::string_view state, int actorId, bool holds, float seconds);

  Playtest& game_;
  Ledger ledger_;
  ListenerHolder holder_;
  int starts_ = 0;
  int ends_ = 0;
  std::map<std::pair<std::string_view, int>, float> heldFor_;
  double lastWayOn_;
};

}  // namespace tarsk::soak
