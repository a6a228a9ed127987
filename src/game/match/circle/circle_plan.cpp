/*
 * Reads, replaces and seeds the plan by which the circle shrinks, which is held as one component
 * of the game context. InitialCirclePlan makes the starting values, ReplaceCirclePlan writes a
 * whole plan at once, and WholeField lets a caller choose an int field at run time.
 */
#include "game/match/circle/circle_plan.h"

#include "game/core/lookups.h"

namespace tarsk {

const CircleMovingData* FindCirclePlan() {
  return World().game().hasCircleMovingData() ? &World().game().circleMovingData() : nullptr;
}

void ReplaceCirclePlan(const CircleMovingData& plan) {
  // The arguments are matched by position and many neighbours are ints, so two swapped fields
  // would still compile.
  World().game().ReplaceCircleMovingData(
      plan.circlePoint, plan.radius, plan.angle, plan.reduceTimes, plan.currentReduce,
      plan.rolePowerballNum, plan.meleePowerballNum, plan.shootPowerballNum,
      plan.normalPowerBallNum, plan.reduceNum, plan.reducingTime, plan.reduceWarndingTime,
      plan.reduceRangeWaitTime);
}

CircleMovingData InitialCirclePlan() {
  // Designators must follow the order in which the struct declares its fields. Those left out,
  // such as angle and currentReduce, get their default initialisers or zero.
  return {.radius = 45,
          .reduceTimes = 8,
          .rolePowerballNum = 2,
          .meleePowerballNum = 2,
          .shootPowerballNum = 2,
          .reduceNum = 5,
          .reducingTime = 5,
          .reduceWarndingTime = 5,
          .reduceRangeWaitTime = 15};
}

// The result is applied to a plan with .* or ->*, for reading or writing: reduceTimes on the
// initial plan gives 8.
int CircleMovingData::*WholeField(cicleDataAttri field) {
  using enum cicleDataAttri;
  switch (field) {
    case radius: return &CircleMovingData::radius;
    case angle: return &CircleMovingData::angle;
    case reduceTimes: return &CircleMovingData::reduceTimes;
    case rolePowerBallNum: return &CircleMovingData::rolePowerballNum;
    case meleePowerBallNum: return &CircleMovingData::meleePowerballNum;
    case shootPowerBallNum: return &CircleMovingData::shootPowerballNum;
    case normalPowerBallNum: return &CircleMovingData::normalPowerBallNum;
    case reudceNum: return &CircleMovingData::reduceNum;
    case reducingTime: return &CircleMovingData::reducingTime;
    case reduceWarndingTime: return &CircleMovingData::reduceWarndingTime;
    case reduceRangeWaitTime: return &CircleMovingData::reduceRangeWaitTime;
    default: return nullptr;
  }
}

}  // namespace tarsk
