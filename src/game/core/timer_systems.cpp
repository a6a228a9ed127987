/*
 * Counts Timer entities up and cancels them on request. TimerSys adds the frame's time to a timer
 * until its duration reaches the interval, then runs the callback and destroys the entity.
 * TimerReactSys looks a timer up by id and destroys it early, after dropping its callback.
 */
#include "game/core/timer_systems.h"

#include "engine/base/clock.h"

namespace tarsk {
namespace {

struct TimerIds {
  unsigned TimerId = 1;
};

}  // namespace

unsigned TimerSys::GetTimerId() { return LazyService<TimerIds>().TimerId++; }

void TimerSys::Execute() {
  for (GenericEntity& entity : generic().GetEntities(GenericMatcher::Timer())) {
    TimerComponent& timer = entity.timer();
    if (timer.interval > timer.duration) {
      timer.duration += DeltaTime();
      continue;
    }
    // The callback may itself end this timer, so it is moved to a local before the call, and the
    // entity is destroyed below only if it is still enabled.
    if (const auto callback = std::exchange(timer.callback, nullptr)) callback(timer.timerId);
    if (entity.isEnabled()) entity.Destroy();
  }
}

TimerReactSys::TimerReactSys(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GenericMatcher::TimerStop().Added()}) {}

void TimerReactSys::Execute(EntitySpan<GenericEntity> requests) {
  for (GenericEntity& request : requests) {
    GenericEntity* timer =
        ContextsExtensions::GetEntityWithTimer(generic(), request.timerStop().timerId);
    if (!timer) continue;
    timer->timer().callback = nullptr;
    timer->Destroy();
  }
}

}  // namespace tarsk
