/*
 * Plays matches by watching the world and reporting one finger's moves. Act runs once before each
 * frame: it records a Sight if the bot sees late, looks again when nextLook_ is due, and then
 * moves the finger one step. React turns a sight into an intent through BotTactics, and Steer
 * turns that into heading_ and wantsToThrow_, which MoveFinger carries out over the following
 * frames. StartMatch, FinishMatch and ClaimResult must run in that order, as PlayMatch does.
 */
#include "support/game/bot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/application.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "game/views/actor_parts.h"

namespace tarsk {
namespace {

constexpr int kFinger = 0;
constexpr double kSecondsLifted = 0.15;
constexpr float kWildestAim = 3;
// As shares of the screen.
constexpr Vec2 kThumbRest{0.5f, 0.25f};
constexpr float kThumbTravel = 0.1f;
constexpr float kLongestMatch = 600;

double Now() { return Service<Clock>().time(); }

}  // namespace

bool Bot::IsMatchOn() {
  GenericContext& generic = World().generic();
  return generic.hasGameStatue() && generic.gameStatue().gameStatus != GameStatues::GameEnd &&
         World().game().GetEntities(GameMatcher::Actor()).size() > 1;
}

void Bot::StartMatch() {
  game_.Await("the lobby", [this] {
    DismissLesson();
    return game_.CanTap("Play");
  });
  game_.Tap("Play");
  game_.Await("the match", IsMatchOn);
  // Sights of an earlier match would otherwise still count as old enough to act on.
  seen_.clear();
}

void Bot::FinishMatch(float frame, const std::function<void()>& afterFrame) {
  for (float seconds = 0; IsMatchOn(); seconds += frame) {
    if (seconds > kLongestMatch) Fail("the match never ends");
    Act();
    game_.Step(1, frame);
    afterFrame();
  }
  Lift();
}

void Bot::ClaimResult() {
  Lift();
  game_.Await("the result", [this] {
    DismissLesson();
    return game_.CanTap("Claim");
  });
  game_.Tap("Claim");
  game_.Await("the lobby", [this] { return game_.Shows("Lobby") && FindPlayer(); });
}

void Bot::PlayMatch(float frame) {
  StartMatch();
  FinishMatch(frame);
  ClaimResult();
}

void Bot::Act() {
  // While time stands still or the joystick is hidden, the finger comes up first, and then a
  // tutorial card may be tapped.
  if (Service<Clock>().timeScale() == 0 || !World().input().joyStick().joyStickRect->activeSelf()) {
    Lift();
    return DismissLesson();
  }
  const GameEntity* player = FindPlayer();
  if (keepsHandsOff || !player || !IsAlive(*player)) return Lift();
  // Recorded at every call, not just at looks, so that Recall finds a sight close to the wanted
  // age.
  if (habits_.secondsLate > 0) seen_.push_back(Sight::Take(*player, true));
  if (Now() >= nextLook_) React(*player);
  MoveFinger();
}

void Bot::DismissLesson() {
  if (game_.CanTap("Guide/Confirm")) game_.Tap("Guide/Confirm");
}

void Bot::React(const GameEntity& player) {
  nextLook_ = Now() + habits_.secondsBetweenLooks;
  if (habits_.secondsLate == 0) {
    // Carries out the choice of the last look before making the next, so with kSharp a decision
    // takes effect 0.18 seconds later, but is aimed from where the fighter stands now.
    if (intent_) Steer(*intent_, player.position().value, player);
    intent_ = tactics_.Choose(player, Sight::Take(player, false));
  } else if (const Sight* sight = Recall()) {
    // The direction starts from where the fighter stood in that sight, not from where it is by
    // now.
    Steer(tactics_.Choose(player, *sight), sight->own, player);
  }
}

void Bot::Steer(const BotTactics::Intent& intent, const Vec3& own, const GameEntity& player) {
  const Vec3 way = Normalized(Flattened(intent.towards - own));
  heading_ = AngleAxis(AimError(), kUp) * way;
  wantsToThrow_ = intent.throws && player.isHookCapacity();
}

// The newest of what it saw that has reached it by now; what is older it forgets.
const Sight* Bot::Recall() {
  // With 0.25 seconds of delay at time 10, sights up to 9.75 have arrived: of 9.70, 9.74 and 9.76
  // the first is dropped and 9.74 returned.
  const double reached = Now() - habits_.secondsLate;
  while (seen_.size() > 1 && seen_[1].time <= reached) seen_.pop_front();
  return seen_.empty() || seen_.front().time > reached ? nullptr : &seen_.front();
}

float Bot::AimError() {
  if (!habits_.aimsByTheBell) return random_.Range(-habits_.aimDegrees, habits_.aimDegrees);
  // Two even draws make one from the bell curve (Box and Muller), cut off at its far tails.
  const float radius = std::sqrt(-2 * std::log(1 - random_.Fraction()));
  const float normal = radius * std::cos(2 * std::numbers::pi_v<float> * random_.Fraction());
  return std::clamp(normal, -kWildestAim, kWildestAim) * habits_.aimDegrees;
}

// The hook flies the way the fighter faces, so the finger steers first and lifts a frame later.
void Bot::MoveFinger() {
  const Vec2 screen = Service<Application>().screenSize;
  const Vec2 rest = screen * kThumbRest;
  // Both axes scale by the height, so the thumb travels equally far in any direction: 100 pixels
  // on a screen 1000 high.
  const Vec2 pushed = rest + Vec2(heading_.x, heading_.z) * screen.y * kThumbTravel;
  if (!finger_) {
    if (Now() < nextPress_) return;
    finger_ = rest;
    Service<Input>().ReportPointer(PointerPhase::kDown, kFinger, rest);
  } else if (*finger_ != pushed) {
    finger_ = pushed;
    Service<Input>().ReportPointer(PointerPhase::kMove, kFinger, pushed);
  } else if (std::exchange(wantsToThrow_, false)) {
    Lift();
    nextPress_ = Now() + kSecondsLifted;
  }
}

void Bot::Lift() {
  if (finger_) Service<Input>().ReportPointer(PointerPhase::kUp, kFinger, *finger_);
  finger_.reset();
}

}  // namespace tarsk
