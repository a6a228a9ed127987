#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/blackboard/parameter.h"

namespace engine {

// What travels along the links. It counts those it has crossed, which is how a loop that never
// waits is caught; a node that waits fires a fresh one.
struct Flow {
  int linksCrossed = 0;
};

// Calls the inputs that are linked to it, in the order of the links.
class FlowOutput {
 public:
  void Fire(Flow flow = {}) const;

 private:
  friend class FlowPorts;

  std::vector<std::function<void(Flow)>> targets_;
};

class AnyValueInput {
 public:
  // To another node's output, a variable or a constant.
  bool isConnected() const { return source_ != nullptr; }

 protected:
  friend class FlowPorts;

  std::function<Value()> source_;
  std::optional<DataNode> place_;
};

// Asks its source each time it is read; reads as zero while it has none.
template <class T>
class ValueInput : public AnyValueInput {
 public:
  T Get() const {
    if (!source_) return T{};
    const std::optional<T> value = ValueAs<T>(source_());
    if (!value) place_->Fail("the port takes a value of another type");
    return *value;
  }
};

// The named ports of one node. Outputs and value inputs are members of the node.
class FlowPorts {
 public:
  void AddFlowInput(const std::string& name, std::function<void(Flow)> run) {
    flowInputs_[name] = std::move(run);
  }
  void AddFlowOutput(const std::string& name, FlowOutput& port) { flowOutputs_[name] = &port; }
  void AddValueInput(const std::string& name, AnyValueInput& port) { valueInputs_[name] = &port; }
  void AddValueOutput(const std::string& name, std::function<Value()> compute) {
    valueOutputs_[name] = std::move(compute);
  }

  // A port that is not there, or of the wrong kind, is an error at `place`.
  void Link(std::string_view output, FlowPorts& target, std::string_view input,
            const DataNode& place);
  void Feed(std::string_view input, std::function<Value()> source, const DataNode& place);

 private:
  OrderedMap<std::string, std::function<void(Flow)>> flowInputs_;
  OrderedMap<std::string, FlowOutput*> flowOutputs_;
  OrderedMap<std::string, AnyValueInput*> valueInputs_;
  OrderedMap<std::string, std::function<Value()>> valueOutputs_;
};

// A node of a flow graph. What it subscribes to ends with it.
class FlowNode : public Configurable, public Tracked {
 public:
  // Once, when its graph is built, with its settings in place.
  virtual void RegisterPorts(FlowPorts& ports) = 0;
  virtual void OnGraphStarted() {}
  // Each frame while the graph runs.
  virtual void OnUpdate() {}
  virtual void OnGraphStopped() {}
};

// A node with one value output, "Value", computed each time it is read.
template <class T>
class PureFunctionNode : public FlowNode {
 public:
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddValueOutput("Value", [this] { return Value(Compute()); });
  }

 private:
  virtual T Compute() const = 0;
};

}  // namespace engine
