#pragma once

#include <fmt/core.h>

#include "engine/flow_graph/flow_graph.h"
#include "engine/scene/scene.h"
#include "game/battle/fight.h"

namespace tarsk {

// A graph of the test's own in the running game, with no match on. Beside the nodes that it names
// it has one called "test": Fire("a") starts its output "a", "b" or "c", and its inputs "x", "y"
// and "z" note their name and the number at "value" in `heard`.
class GraphBench : public testing::Test, public Fight {
 protected:
  struct Probe : FlowNode {
    void RegisterPorts(FlowPorts& ports) override {
      Current<Probe>() = this;
      ports.AddValueInput("value", value);
      for (int i = 0; i < std::ssize(outputs); ++i) {
        ports.AddFlowOutput(std::string(1, static_cast<char>('a' + i)), outputs[i]);
        const std::string name(1, static_cast<char>('x' + i));
        ports.AddFlowInput(name, [this, name](Flow) {
          heard += value.isConnected() ? fmt::format("{}{} ", name, value.Get()) : name;
        });
      }
    }

    std::array<FlowOutput, 3> outputs;
    ValueInput<float> value;
    std::string heard;
  };

  explicit GraphBench(Playtest::Options options = {}) : Fight(60, std::move(options)) {
    Service<TypeRegistry>().Add<Probe>("Probe");
  }
  void TearDown() override { EXPECT_THAT(game.Errors(), testing::IsEmpty()); }

  SceneObject& Run(std::string_view nodes, std::string_view links, std::string_view values = "") {
    const std::string json = fmt::format(
        R"({{"type": "FlowGraph", "nodes": {{"test": {{"type": "Probe"}}, {}}},
            "links": [{}], "values": {{{}}}}})",
        nodes, links, values);
    SceneObject& owner = Service<Scene>().Create("Graph");
    owner.Add<Blackboard>();
    owner.Add<FlowGraphOwner>().graph =
        ReadValue<std::unique_ptr<FlowGraph>>(DataNode::FromJson(json, "the test's graph"));
    Step();
    return owner;
  }

  static void Fire(char output) { Current<Probe>()->outputs.at(output - 'a').Fire(); }
  // Since it was last asked.
  static std::string Heard() { return std::exchange(Current<Probe>()->heard, {}); }
  static CircleMovingData& Plan() { return World().game().circleMovingData(); }
  void EndMatch() {
    World().generic().CreateEntity().AddGameEnd(1);
    Step();
  }
};

}  // namespace tarsk
