/*
 * Drives a node through its runs: Tick calls Run, notes whether the node is still running, and
 * calls OnStop once the run has ended. Tasks go through BeginTick first, since their callbacks
 * read the context it sets.
 */
#include "engine/behavior_tree/task.h"

#include "engine/base/log.h"

namespace engine {

TaskStatus TreeNode::Tick(const TreeContext& context) {
  const TaskStatus status = Run(context);
  isRunning_ = status == TaskStatus::kRunning;
  if (!isRunning_) OnStop();
  return status;
}

void TreeNode::Interrupt() {
  // The flag makes this harmless on a node that is not running.
  if (std::exchange(isRunning_, false)) OnStop();
}

void Task::BeginTick(const TreeContext& context) {
  context_ = &context;
  if (std::exchange(isInitialized_, true)) return;
  const std::string error = OnInit();
  if (!error.empty()) LogError("{}", error);
}

TaskStatus ActionTask::Run(const TreeContext& context) {
  BeginTick(context);
  if (!isRunning()) {
    status_ = TaskStatus::kRunning;
    OnExecute();
  }
  // An action that ended within OnExecute gets no update.
  if (status_ == TaskStatus::kRunning) OnUpdate();
  return status_;
}

TaskStatus ConditionTask::Run(const TreeContext& context) {
  BeginTick(context);
  OnEnable();
  return OnCheck() ? TaskStatus::kSuccess : TaskStatus::kFailure;
}

}  // namespace engine
