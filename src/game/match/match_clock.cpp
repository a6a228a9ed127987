/*
 * Counts match time and announces it second by second. TimeCaculate requests set a shared switch
 * and are then destroyed; the counting system reads that switch in each pass and clears its count
 * while it is off.
 */
#include "game/match/match_clock.h"

#include "engine/base/clock.h"
#include "game/core/events/event_util.h"

namespace tarsk {
namespace {

struct ClockSwitch {
  bool on = false;
};

}  // namespace

bool& TimeCaculateExcuteSystem::CountFlag() { return LazyService<ClockSwitch>().on; }

void TimeCaculateExcuteSystem::Execute() {
  if (!holder_) holder_.entity().AddAnyGameEndListener(this);
  // Another status freezes the count without clearing it.
  if (generic().hasGameStatue() && generic().gameStatue().gameStatus != GameStatues::GameBegin) {
    return;
  }
  if (!CountFlag()) return Resset();

  _timeCount += DeltaTime();
  // At most one event goes out per pass. The first counted pass already sends 1, since the step
  // starts at 0, and 2 follows once a full second has been counted.
  if (_timeCount >= static_cast<float>(_timeStep)) {
    EventUtil::DispatchEvent(EmEvent::TIMESECONDUPDATE, ++_timeStep);
  }
}

void TimeCaculateExcuteSystem::Resset() {
  _timeStep = 0;
  _timeCount = 0;
  CountFlag() = false;
}

void TimeCaculateSystem::Execute(EntitySpan<GameEntity> requests) {
  for (GameEntity& request : requests) {
    if (!request.hasTimeCaculate()) continue;
    const float time = request.timeCaculate().totleTime;
    // Zero stops the clock, and a negative time leaves it as it is.
    if (time >= 0) TimeCaculateExcuteSystem::CountFlag() = time > 0;
    request.Destroy();
  }
}

}  // namespace tarsk
