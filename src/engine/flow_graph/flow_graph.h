#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/base/walk_list.h"
#include "engine/flow_graph/flow_node.h"

namespace engine {

// { "type": "FlowGraph",
//   "nodes": {"start": {"type": "GraphStart"}, "remember": {"type": "SetVariable", ...}},
//   "links": ["start.Out -> remember.In"],
//   "values": {"remember.Value": 3} }       constants or "$Variables" for value inputs
class FlowGraph : public Asset {
 public:
  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override { source_ = node; }

  // Fresh copies of the nodes, tied to the blackboard and linked with one another.
  std::vector<std::unique_ptr<FlowNode>> Instantiate(Blackboard& blackboard) const;

  OrderedMap<std::string, std::unique_ptr<FlowNode>> nodes;
  std::vector<std::string> links;
  OrderedMap<std::string, Parameter<Value>> values;

 private:
  std::optional<DataNode> source_;
};

// Builds its graph when it starts, on the blackboard of its object, and runs it while enabled.
class FlowGraphOwner : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  std::shared_ptr<FlowGraph> graph;

 private:
  friend class FlowGraphs;

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartGraph();
  void TellNodes(void (FlowNode::*notice)());

  std::vector<std::unique_ptr<FlowNode>> nodes_;
};

// Updates the nodes of the running graphs.
class FlowGraphs {
 public:
  void Advance();

 private:
  friend class FlowGraphOwner;

  WalkList<FlowGraphOwner> owners_;
};

void RegisterFlowGraphTypes(TypeRegistry& types);

}  // namespace engine
