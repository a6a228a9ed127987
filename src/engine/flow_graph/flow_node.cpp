/*
 * Wires ports while a graph is built and passes flow while it runs. Link stores a callback in the
 * output, and Fire calls these in turn on the caller's stack, so one branch finishes before the
 * next begins.
 */
#include "engine/flow_graph/flow_node.h"

#include <fmt/core.h>

namespace engine {
namespace {

constexpr int kMostLinksWithoutPause = 200;

}  // namespace

void FlowOutput::Fire(Flow flow) const {
  // `flow` is a copy, so sibling branches count separately and only the length of a chain matters.
  ++flow.linksCrossed;
  for (const auto& target : targets_) target(flow);
}

void FlowPorts::Link(std::string_view output, FlowPorts& target, std::string_view input,
                     const DataNode& place) {
  // A value link works backwards: the target's input keeps `compute` and calls it when read.
  if (const auto* compute = valueOutputs_.Find(output)) return target.Feed(input, *compute, place);

  FlowOutput* port = flowOutputs_.ValueOr(output);
  if (!port) place.Fail(fmt::format("there is no output \"{}\"", output));
  const auto* run = target.flowInputs_.Find(input);
  if (!run) place.Fail(fmt::format("there is no flow input \"{}\"", input));
  // `run` is copied because the port tables need not outlive the building of the graph. The 200th
  // link in a chain still passes; the 201st fails.
  port->targets_.emplace_back([run = *run, place](Flow flow) {
    if (flow.linksCrossed > kMostLinksWithoutPause) place.Fail("the flow loops without a pause");
    run(flow);
  });
}

void FlowPorts::Feed(std::string_view input, std::function<Value()> source, const DataNode& place) {
  AnyValueInput* port = valueInputs_.ValueOr(input);
  if (!port) place.Fail(fmt::format("there is no value input \"{}\"", input));
  if (port->isConnected()) place.Fail(fmt::format("\"{}\" has a source already", input));
  port->source_ = std::move(source);
  port->place_ = place;
}

}  // namespace engine
