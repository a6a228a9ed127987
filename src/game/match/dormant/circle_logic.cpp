/*
 * Drives a circle through a falling list of radii without outside orders. StartStep picks the next
 * pair of radii and a random inner centre, then OnFrame times the warning and the shrinking and
 * calls StartStep again. Once the list is used up, the state stays None and frames do nothing.
 */
#include "game/match/dormant/circle_logic.h"

#include "engine/base/clock.h"
#include "engine/scene/reference.h"

namespace tarsk {
namespace {

constexpr float radisLevels[] = {50, 40, 30, 20, 10, 5};

}  // namespace

void CircleLogic::DeclareFields(Fields& f) {
  f("outerCircle", outerCircle)("innerCircle", innerCircle)("warnTime", warnTime);
}

void CircleLogic::ResetCircle() {
  ShowCircle(*outerCircle, Vec3(0), CircleNodeLogic::kFullRadius);
  ShowCircle(*innerCircle, {0, 1, 1}, CircleNodeLogic::kFullRadius);
  nowState = EmCircleState::None;
  curLevelIndex = -1;
}

void CircleLogic::OnStart() {
  random_ = Random(Service<Random>().Next());
  StartStep();
}

void CircleLogic::StartStep() {
  // Six radii make five steps: the last has index 4 and goes from 10 to 5, after which there is no
  // next radius to read.
  if (curLevelIndex >= std::ssize(radisLevels) - 2) return;
  outerPostion = ++curLevelIndex == 0 ? Vec3(0) : Flattened(inerPostion);
  outerR = radisLevels[curLevelIndex];
  inerR = radisLevels[curLevelIndex + 1];

  const float angle = 2 * kPi * random_.Fraction();
  const Vec3 shift{std::sin(angle) * random_.Fraction(), 0, std::cos(angle) * random_.Fraction()};
  // With fractions up to 1 the shift is no longer than 1, so the inner circle stays within the
  // outer: from 50 to 40 its centre moves by at most 10. The lift by kUp is why the next step
  // flattens this position.
  inerPostion = Flattened(outerCircle->localPosition()) + shift * (outerR - inerR) + kUp;
  ShowCircle(*outerCircle, outerPostion, outerR);
  ShowCircle(*innerCircle, inerPostion, inerR);
  nowState = EmCircleState::Warn;
  nowTime = warnTime;
}

void CircleLogic::OnFrame() {
  if (nowState == EmCircleState::None) return;
  nowTime = std::max(nowTime - DeltaTime(), 0.0f);
  if (nowState == EmCircleState::Scale) {
    // Shrinking lasts warnTime as well, hence the divisor; a warnTime of 0 skips the division and
    // goes straight to the end.
    const float left = nowTime > 0 ? nowTime / warnTime : 0;
    ShowCircle(*outerCircle, Lerp(inerPostion, outerPostion, left), Lerp(inerR, outerR, left));
  }
  if (nowTime > 0) return;

  nowTime = warnTime;
  nowState = nowState == EmCircleState::Warn ? EmCircleState::Scale : EmCircleState::None;
  if (nowState == EmCircleState::None) StartStep();
}

}  // namespace tarsk
