#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Names one field of CircleMovingData.
// clang-format off
ENGINE_ENUM(cicleDataAttri,
            circlePoint, radius, angle, reduceTimes, currentReduce, rolePowerBallNum,
            meleePowerBallNum, shootPowerBallNum, normalPowerBallNum, reudceNum, reducingTime,
            reduceWarndingTime, reduceRangeWaitTime);
// clang-format on

// The plan in force; null before the systems have been initialised.
const CircleMovingData* FindCirclePlan();
void ReplaceCirclePlan(const CircleMovingData& plan);
CircleMovingData InitialCirclePlan();
// Null for the two fields that are no whole numbers.
int CircleMovingData::*WholeField(cicleDataAttri field);

class CircleInitialSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;

  void Initialize() override { ReplaceCirclePlan(InitialCirclePlan()); }
};

}  // namespace tarsk
