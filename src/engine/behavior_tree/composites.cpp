#include "engine/base/clock.h"
#include "engine/behavior_tree/behavior_tree.h"
#include "engine/behavior_tree/stock_nodes.h"

namespace engine {
namespace {

using enum TaskStatus;

// Runs its children in turn for as long as they answer kGoOn. A reactive one starts from the first
// at every tick, and so breaks off a running child when an earlier one answers otherwise.
template <TaskStatus kGoOn>
class Composite : public TreeNode {
 public:
  void DeclareFields(Fields& f) override { f("reactive", reactive)("children", children); }

  bool reactive = false;
  std::vector<std::unique_ptr<TreeNode>> children;

 private:
  TaskStatus Run(const TreeContext& context) override {
    for (size_t i = isRunning() && !reactive ? current_ : 0; i < children.size(); ++i) {
      const TaskStatus status = children[i]->Tick(context);
      if (status == kGoOn) continue;
      if (i != current_) children[current_]->Interrupt();
      current_ = i;
      return status;
    }
    return kGoOn;
  }

  void OnStop() override {
    if (!children.empty()) children[current_]->Interrupt();
  }

  size_t current_ = 0;
};

class Decorator : public TreeNode {
 public:
  void DeclareFields(Fields& f) override { f("child", child); }
  void CheckFields(const DataNode& node) override {
    if (!child) node.Fail("\"child\" is missing");
  }

  std::unique_ptr<TreeNode> child;

 private:
  void OnStop() override { child->Interrupt(); }
};

// Swaps success and failure.
class Not : public Decorator {
  TaskStatus Run(const TreeContext& context) override {
    const TaskStatus status = child->Tick(context);
    if (status == kRunning) return kRunning;
    return status == kSuccess ? kFailure : kSuccess;
  }
};

// Succeeds however its child ends.
class Optional : public Decorator {
  TaskStatus Run(const TreeContext& context) override {
    return child->Tick(context) == kRunning ? kRunning : kSuccess;
  }
};

// Runs its child again, a tick later, until it succeeds.
class UntilSuccess : public Decorator {
  TaskStatus Run(const TreeContext& context) override {
    return child->Tick(context) == kSuccess ? kSuccess : kRunning;
  }
};

class TimedDecorator : public Decorator {
 public:
  void DeclareFields(Fields& f) override { Decorator::DeclareFields(f("seconds", seconds)); }

  Parameter<float> seconds;

 protected:
  void StartTimer() { due_ = Service<Clock>().time() + seconds.Get(); }
  bool IsTimerRunning() const { return Service<Clock>().time() < due_; }

 private:
  double due_ = 0;
};

// Fails for that long after each success of its child.
class Cooldown : public TimedDecorator {
  TaskStatus Run(const TreeContext& context) override {
    if (IsTimerRunning()) return kFailure;
    const TaskStatus status = child->Tick(context);
    if (status == kSuccess) StartTimer();
    return status;
  }
};

// Breaks its child off, and fails, when it has run for that long.
class Timeout : public TimedDecorator {
  TaskStatus Run(const TreeContext& context) override {
    if (!isRunning()) StartTimer();
    return IsTimerRunning() ? child->Tick(context) : kFailure;
  }
};

// Runs its child again at every tick, and succeeds when that fails or the time is up.
class Repeat : public TimedDecorator {
  TaskStatus Run(const TreeContext& context) override {
    if (!isRunning()) StartTimer();
    return IsTimerRunning() && child->Tick(context) != kFailure ? kRunning : kSuccess;
  }
};

// Runs another tree on the same blackboard, after setting the variables in `with`.
class Subtree : public TreeNode {
 public:
  void DeclareFields(Fields& f) override { f("tree", tree)("with", with); }
  void CheckFields(const DataNode& node) override {
    if (!tree) node.Fail("\"tree\" is missing");
  }

  std::shared_ptr<BehaviorTree> tree;
  OrderedMap<std::string, Parameter<Value>> with;

 private:
  TaskStatus Run(const TreeContext& context) override {
    if (!isRunning()) {
      for (const auto& [name, value] : with) context.blackboard.Set(name, value.Get());
    }
    if (!root_) root_ = tree->Instantiate(context.blackboard);
    return root_->Tick(context);
  }
  void OnStop() override { root_->Interrupt(); }

  std::unique_ptr<TreeNode> root_;
};

}  // namespace

void RegisterComposites(TypeRegistry& types) {
  types.Add<Composite<kSuccess>>("Sequence");
  types.Add<Composite<kFailure>>("Selector");
  types.Add<Cooldown>("Cooldown");
  types.Add<Not>("Not");
  types.Add<Optional>("Optional");
  types.Add<Repeat>("Repeat");
  types.Add<Subtree>("Subtree");
  types.Add<Timeout>("Timeout");
  types.Add<UntilSuccess>("UntilSuccess");
}

}  // namespace engine
