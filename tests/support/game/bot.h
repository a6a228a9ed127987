#pragma once

#include <functional>
#include <optional>

#include "engine/base/random.h"
#include "support/game/bot_tactics.h"
#include "support/game/playtest.h"

namespace tarsk {

// Plays as a decent human does: with one finger on the joystick, a little late and a little off
// aim. It reads the world to see, and changes it through the pointer alone.
class Bot {
 public:
  explicit Bot(Playtest& game, uint64_t seed = 1) : game_(game), random_(seed) {}

  // From the lobby to the first frame of a match.
  void StartMatch();
  // Moves the finger for the next frame, which the caller runs; only dismissing a tutorial card
  // runs frames of its own.
  void Act();
  // Acts and runs frames of that length until the match is over, calling `afterFrame` in between.
  void FinishMatch(
      float frame = Playtest::kFrame, const std::function<void()>& afterFrame = [] {});
  // From the result to the lobby, with the player's fighter back in it.
  void ClaimResult();
  // From the lobby to the lobby.
  void PlayMatch(float frame = Playtest::kFrame);

  static bool IsMatchOn();

  // It still dismisses the tutorial's cards.
  bool keepsHandsOff = false;

 private:
  void DismissLesson();
  void React(const GameEntity& player);
  void MoveFinger();
  void Lift();

  Playtest& game_;
  Random random_;
  BotTactics tactics_;
  // What it decided at its last look, and carries out at the next.
  std::optional<BotTactics::Intent> intent_;
  double nextLook_ = 0;
  double nextPress_ = 0;
  Vec3 heading_{};
  bool wantsToThrow_ = false;
  // Where the finger is while it is down.
  std::optional<Vec2> finger_;
};

}  // namespace tarsk
