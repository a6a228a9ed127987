#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/base/random.h"
#include "support/game/bot_tactics.h"
#include "support/game/playtest.h"

namespace tarsk {

// Plays with one finger on the joystick, a little late and a little off aim. It reads the world
// to see, and changes it through the pointer alone: a drag steers and a lift throws.
class Bot {
 public:
  // How it sees and aims.
  struct Habits {
    double secondsBetweenLooks;
    // With 0 it sees everything as it is and acts on it a look later; else it sees only what is
    // on the screen, that much later, and acts on it at once.
    double secondsLate;
    // The bound of an even spread of its error, or with `aimsByTheBell` its standard deviation.
    float aimDegrees;
    bool aimsByTheBell;
  };
  // A strong player who knows the whole arena.
  static constexpr Habits kSharp{0.18, 0, 10, false};
  // A new player, as people were seen to play.
  static constexpr Habits kPerson{0.1, 0.25, 15, true};

  explicit Bot(Playtest& game, uint64_t seed = 1, Habits habits = kSharp)
      : game_(game), random_(seed), habits_(habits) {}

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
  void Steer(const BotTactics::Intent& intent, const Vec3& own, const GameEntity& player);
  const Sight* Recall();
  float AimError();
  void MoveFinger();
  void Lift();

  Playtest& game_;
  Random random_;
  Habits habits_;
  BotTactics tactics_;
  // What it saw, the oldest first, while that is still news to it.
  std::deque<Sight> seen_;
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
