/*
 * Turns changes of a behaviour's state into its callbacks, and puts its delayed calls and routines
 * on the Scene's task list. The Scene calls Create and then Refresh; later changes of enabling or
 * activity come through Refresh again.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Behaviour::CallAfter(float seconds, std::function<void()> call) {
  const double due = Service<Clock>().time() + seconds;
  // Answers true to be asked again. A delay of 2.5 made at time 10 is due at 12.5, and the first
  // run at or after that calls and leaves the list.
  Service<Scene>().tasks_.push_back({this, true, [due, call = std::move(call)] {
                                       if (Service<Clock>().time() < due) return true;
                                       call();
                                       return false;
                                     }});
}

void Behaviour::CancelCalls() {
  for (Scene::Task& task : Service<Scene>().tasks_) {
    // The task is not erased, as RunTasks may be standing on it; without an owner it is dropped
    // there.
    if (task.isCall && task.owner.get() == this) task.owner = nullptr;
  }
}

void Behaviour::StartRoutine(std::function<bool()> step) {
  // The first step runs at once, in the caller, and what it throws reaches the caller.
  if (step()) Service<Scene>().tasks_.push_back({this, false, std::move(step)});
}

void Behaviour::Create() {
  // An OnCreate earlier in the same walk may have destroyed this one.
  if (created_ || !lifetime().alive()) return;
  created_ = true;
  RunLoggingErrors([this] { OnCreate(); });
}

// Compares what should be with what is, so it is right however callbacks nest.
void Behaviour::Refresh() {
  const bool shouldRun = created_ && enabled_ && object_->activeInHierarchy();
  if (running_ == shouldRun) return;
  running_ = shouldRun;
  // Being disabled and enabled again before the start adds a second entry, which RunStarts skips.
  if (running_ && !started_) Service<Scene>().waitingToStart_.emplace_back(this);
  RunLoggingErrors([this] { running_ ? OnEnable() : OnDisable(); });
}

}  // namespace engine
