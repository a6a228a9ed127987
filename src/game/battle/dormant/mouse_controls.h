#pragma once

#include <array>
#include <string_view>

#include "game/world/contexts.h"

namespace tarsk {

// The player's moves for a mouse and keyboard, which PlayerControllerSystem does not make.
bool AllowSprintOperation(const GameEntity& player);
bool AllowMovingOperation(const GameEntity& player);
void HandleSprint(GameEntity& player, const InputVector& steering);
void HandleShooting(GameEntity& player, const AttackInput& buttons);
void HandleMelee(GameEntity& player);

// Logs pointer events, and keeps track of which mouse buttons are held.
class PlayerControl {
 public:
  void OnPointerDownHandler(int button);
  void OnPointerUpHandler(int button);
  void onCancelHandler();
  void onHoldReleaseHandler(int button);

  bool isLeftHeld() const { return held_[0]; }
  bool isRightHeld() const { return held_[1]; }

 private:
  void SetHeld(int button, bool held);

  std::array<bool, 2> held_{};
};

// The names of the pointer events, of the player's moves and of the stages of a move.
// clang-format off
inline constexpr std::array<std::string_view, 9> PlayerTouchStringType = {
    "onpointerdown", "onpointerup", "onclick", "onhold", "onholdrelease", "onbegindrag", "ondrag",
    "onenddrag", "oncancel"};
inline constexpr std::array<std::string_view, 30> PlayerMoveType = {
    "onfirstmelee", "onsecondmelee", "onthirdmelee", "onspecialmelee", "onmeleetoshoot",
    "onmeleestop", "onshoot", "onfirstcharge", "onsecondcharge", "onthirdcharge", "onspecialshoot",
    "onshoottomelee", "onshootstop", "onidle", "onmove", "onmovestop", "onsprint", "onsprintstop",
    "ondash", "ondashstop", "onteleport", "onhurt", "onknockback", "ondizzy", "ondizzystop",
    "ondie", "oncombleheavy", "oncombleheavystop", "oncomblelight", "oncomblelightstop"};
inline constexpr std::array<std::string_view, 2> MoveStateEvent = {
    "statefirsthalftimeend", "statetimeend"};
// clang-format on

}  // namespace tarsk
