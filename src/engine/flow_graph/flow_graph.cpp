/*
 * Turns a graph asset into live nodes and drives them. Instantiate copies the nodes, lets them
 * name their ports, then wires links and values, so the graph is fully connected before a node
 * hears of the start. An owner holds the copies and stays in the list that FlowGraphs walks while
 * it is enabled. Flow is pushed from outputs to inputs by direct calls, while values are pulled
 * when an input is read.
 */
#include "engine/flow_graph/flow_graph.h"

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr std::string_view kArrow = " -> ";

struct PortName {
  FlowPorts& node;
  std::string_view port;
};

// Splits at the first dot, so a node name cannot hold one but a port name may: "a.b.c" is port
// "b.c" of node "a". The result refers into `ports` and views `text`, so both must outlive it.
// Whether the port exists is left to Link and Feed.
PortName ParsePort(std::string_view text, OrderedMap<std::string, FlowPorts>& ports,
                   const DataNode& place) {
  const size_t dot = text.find('.');
  if (dot == std::string_view::npos) place.Fail("a port is written as \"node.port\"");
  FlowPorts* node = ports.Find(text.substr(0, dot));
  if (!node) place.Fail(fmt::format("there is no node \"{}\"", text.substr(0, dot)));
  return {*node, text.substr(dot + 1)};
}

// Fires at the graph's first update, when every node has heard of the start.
class GraphStart : public FlowNode {
  void RegisterPorts(FlowPorts& ports) override { ports.AddFlowOutput("Out", out_); }
  void OnGraphStarted() override { isDue_ = true; }
  void OnUpdate() override {
    // The flag falls before the flow runs, so each start of the graph fires once, even if the flow
    // raises an error.
    if (std::exchange(isDue_, false)) out_.Fire();
  }

  FlowOutput out_;
  bool isDue_ = false;
};

class SetVariable : public FlowNode {
 public:
  void DeclareFields(Fields& f) override { f("variable", variable); }

  Parameter<Value> variable;

 private:
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddValueInput("Value", value_);
    ports.AddFlowOutput("Out", out_);
    ports.AddFlowInput("In", [this](Flow flow) {
      // Fire runs the linked nodes before it returns, so the other order would let them run before
      // the variable is set.
      variable.Set(value_.Get());
      out_.Fire(flow);
    });
  }

  ValueInput<Value> value_;
  FlowOutput out_;
};

}  // namespace

void FlowGraph::DeclareFields(Fields& f) { f("nodes", nodes)("links", links)("values", values); }

std::vector<std::unique_ptr<FlowNode>> FlowGraph::Instantiate(Blackboard& blackboard) const {
  const BindingContext context(blackboard);
  std::vector<std::unique_ptr<FlowNode>> copies;
  OrderedMap<std::string, FlowPorts> ports;
  for (const auto& [name, node] : nodes) {
    CopyValue(node, copies.emplace_back(), context);
    // `ports` ends with Instantiate. What the links keep are copied callbacks and addresses inside
    // the nodes, which stay put while `copies` grows because each node has its own allocation.
    copies.back()->RegisterPorts(ports[name]);
  }

  // Starts only after every node has its ports, since a link may name a node that comes later. The
  // links are read from the source data so that an error can point at its place.
  for (const DataNode& place :
       links.empty() ? std::vector<DataNode>() : (*source_)["links"].Items()) {
    const std::string_view link = place.AsString();
    // In "start.Out -> remember.In" the arrow is found at 9 and is 4 long, so the target is read
    // from 13 on.
    const size_t arrow = link.find(kArrow);
    if (arrow == std::string_view::npos) place.Fail("a link is written as \"a.Out -> b.In\"");
    const PortName from = ParsePort(link.substr(0, arrow), ports, place);
    const PortName to = ParsePort(link.substr(arrow + kArrow.size()), ports, place);
    from.node.Link(from.port, to.node, to.port, place);
  }

  for (const auto& [name, value] : values) {
    const DataNode place = (*source_)["values"][name];
    Parameter<Value> tied;
    CopyValue(value, tied, context);
    const PortName input = ParsePort(name, ports, place);
    // The lambda keeps its own copy of `tied` and asks it at each read. Values come after the
    // links, so one given for an input that is already linked fails here.
    input.node.Feed(
        input.port, [tied] { return tied.Get(); }, place);
  }
  return copies;
}

void FlowGraphOwner::DeclareFields(Fields& f) { f("graph", graph); }

void FlowGraphOwner::OnStart() {
  if (graph) nodes_ = graph->Instantiate(object().Require<Blackboard>());
  StartGraph();
}

void FlowGraphOwner::OnEnable() { StartGraph(); }

void FlowGraphOwner::StartGraph() {
  // There are no nodes before OnStart has built them, so an earlier enable ends here and OnStart
  // starts the graph itself. Later enables restart the same nodes, which keep their state.
  if (nodes_.empty()) return;
  // Joins the list before the notice, so that a node whose notice disables the owner gets it taken
  // out again rather than added afterwards.
  Service<FlowGraphs>().owners_.Add(this);
  TellNodes(&FlowNode::OnGraphStarted);
}

void FlowGraphOwner::OnDisable() {
  Service<FlowGraphs>().owners_.Remove(this);
  TellNodes(&FlowNode::OnGraphStopped);
}

// The nodes after one that starts or stops the graph do not get the notice that it overtook.
void FlowGraphOwner::TellNodes(void (FlowNode::*notice)()) {
  const bool wasRunning = running();
  for (const auto& node : nodes_) {
    // If the second of three nodes disables the owner in its update, the nested call from
    // OnDisable sends the stop notices first; then running() has changed and the third node gets
    // no update.
    if (running() == wasRunning) RunLoggingErrors([&] { (*node.*notice)(); });
  }
}

void FlowGraphs::Advance() {
  owners_.ForEach([](FlowGraphOwner& owner) { owner.TellNodes(&FlowNode::OnUpdate); });
}

void RegisterFlowGraphTypes(TypeRegistry& types) {
  types.Add<FlowGraph>("FlowGraph");
  types.Add<FlowGraphOwner>("FlowGraphOwner");
  types.Add<GraphStart>("GraphStart");
  types.Add<SetVariable>("SetVariable");
}

}  // namespace engine
