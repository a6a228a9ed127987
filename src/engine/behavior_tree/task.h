#pragma once

#include <string>

#include "engine/blackboard/parameter.h"

namespace engine {

enum class TaskStatus { kFailure, kSuccess, kRunning };

// What the nodes of one running tree share.
struct TreeContext {
  SceneObject& agent;
  Blackboard& blackboard;
  // Since the tree's previous tick.
  float deltaTime;
};

// A node of a behaviour tree.
class TreeNode : public Configurable {
 public:
  TaskStatus Tick(const TreeContext& context);
  // Breaks off a node that is running.
  void Interrupt();

  bool isRunning() const { return isRunning_; }

 protected:
  // isRunning() is false at the first call of a run.
  virtual TaskStatus Run(const TreeContext& context) = 0;
  // After a run has ended or was broken off.
  virtual void OnStop() {}

 private:
  bool isRunning_ = false;
};

// A leaf that the game supplies.
class Task : public TreeNode {
 protected:
  // Once, before its first run. A text that is not empty is logged as an error; the task still
  // runs.
  virtual std::string OnInit() { return {}; }

  // These three are for use within the callbacks of a tick.
  SceneObject& agent() const { return context_->agent; }
  Blackboard& blackboard() const { return context_->blackboard; }
  float deltaTime() const { return context_->deltaTime; }

  void BeginTick(const TreeContext& context);

 private:
  const TreeContext* context_ = nullptr;
  bool isInitialized_ = false;
};

// Runs until it calls EndAction. Its first update is in the tick in which it starts.
class ActionTask : public Task {
 protected:
  virtual void OnExecute() {}
  virtual void OnUpdate() {}
  void EndAction(bool success) { status_ = success ? TaskStatus::kSuccess : TaskStatus::kFailure; }

 private:
  TaskStatus Run(const TreeContext& context) final;

  TaskStatus status_ = TaskStatus::kRunning;
};

// Answers at once. It is enabled anew each time the tree comes to it.
class ConditionTask : public Task {
 protected:
  virtual void OnEnable() {}
  virtual bool OnCheck() = 0;

 private:
  TaskStatus Run(const TreeContext& context) final;
};

}  // namespace engine
