/*
 * Turns a seeded random stream into input reports and window changes. Act rolls for every habit in
 * table order, so several can act before the same frame, or none. isDown_ remembers the two
 * dragging fingers between calls, which makes a move or a lift follow a press. LetGo clears that
 * state together with the focus.
 */
#include "soak/monkey.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"

namespace tarsk::soak {
namespace {

constexpr int kTappingFinger = 2;
constexpr Key kKeys[] = {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Backspace, Key::Return};
constexpr const char* kTexts[] = {"a",     "坏蛋", "😀",   "\xFF\xC0", "<color=#F00>",
                                  "Admin", " ",    "\"\\"};
constexpr Vec2 kWindows[] = {{540, 960}, {540, 1260}, {768, 1024}, {1920, 1080}, {200, 356}};

template <class List>
const auto& AnyOf(const List& list, Random& random) {
  // The upper bound of Range is left out, so the index stays inside a list that has at least one
  // element; TapAButton returns early for that reason.
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace

void Monkey::Act(bool isMatchOn) {
  // It would give up nearly every match if it were as keen on buttons there.
  const bool isPlaying = isMatchOn && Service<Clock>().timeScale() > 0;
  const std::pair<float, void (Monkey::*)()> habits[] = {
      {isPlaying ? 0.002f : 0.15f, &Monkey::TapAButton},
      {0.12f, &Monkey::MoveAFinger},
      {0.03f, &Monkey::HitAKey},
      {0.02f, &Monkey::Type},
      {0.001f, &Monkey::Resize},
      {0.002f, &Monkey::LetGo}};
  // The rolls are independent: a chance of 0.03 means about one key report in 33 calls, whatever
  // the other habits do.
  for (const auto& [chance, habit] : habits) {
    if (random_.Fraction() < chance) (this->*habit)();
  }
}

// As the host does when the window is minimised.
void Monkey::LetGo() {
  Service<Input>().ReportFocusLost();
  game_.Pause();
  // Makes the next report of either finger a fresh press, not a move or a lift of a touch from
  // before the focus was lost.
  isDown_[0] = isDown_[1] = false;
}

Vec2 Monkey::AnyPoint() {
  return Vec2{random_.Fraction(), random_.Fraction()} * Service<Application>().screenSize;
}

void Monkey::TapAButton() {
  const std::vector<Vec2> buttons = game_.ReachableButtons();
  if (buttons.empty()) return;
  // One or two taps, on fingers 3 and 4, so they cannot collide with the dragging fingers 0 and 1.
  for (int taps = random_.Range(1, 3); taps > 0; --taps) {
    const Vec2 point = AnyOf(buttons, random_);
    for (const PointerPhase phase : {PointerPhase::kDown, PointerPhase::kUp}) {
      Service<Input>().ReportPointer(phase, kTappingFinger + taps, point);
    }
  }
}

void Monkey::MoveAFinger() {
  const int finger = random_.Fraction() < 0.8f ? 0 : 1;
  PointerPhase phase = PointerPhase::kDown;
  if (isDown_[finger]) phase = random_.Fraction() < 0.7f ? PointerPhase::kMove : PointerPhase::kUp;
  isDown_[finger] = phase != PointerPhase::kUp;
  Service<Input>().ReportPointer(phase, finger, AnyPoint());
}

void Monkey::HitAKey() {
  // Drawn without regard to earlier reports, so a release may come with no press before it, and a
  // press may come twice.
  const bool down = random_.Fraction() < 0.5f;
  if (random_.Fraction() < 0.2f) return Service<Input>().ReportMouseButton(1, down);
  Service<Input>().ReportKey(AnyOf(kKeys, random_), down);
}

void Monkey::Type() { Service<Input>().ReportText(AnyOf(kTexts, random_)); }

void Monkey::Resize() { Service<Application>().screenSize = AnyOf(kWindows, random_); }

}  // namespace tarsk::soak
