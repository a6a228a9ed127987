/*
 * Checks that a flow graph loaded from JSON runs its nodes as wired and reports faulty wiring. A
 * test gives Run the links and values; Run adds them to a fixed set of nodes, writes the graph as
 * a content file and loads an owner with a blackboard where N is 3 and Copy is 0. Flow links
 * decide the order of steps, while a value link is followed when a node needs its input.
 */
#include "engine/flow_graph/flow_graph.h"

#include <gmock/gmock.h>

#include "support/engine/test_engine.h"

namespace engine {
namespace {

struct Doubled : PureFunctionNode<int> {
  void DeclareFields(Fields& f) override { f("number", number); }
  int Compute() const override { return 2 * number.Get(); }

  Parameter<int> number;
};

struct Graphs : testing::Test, TestEngine {
  Graphs() { types.Add<Doubled>("Doubled"); }

  SceneObject& Run(const std::string& wiring) {
    // The counter gives each run its own file, so the cases of one test do not read each other's
    // graph.
    const std::string graph = fmt::format("Plan{}.graph", ++graphs);
    WriteContent(graph + ".json", R"({"type": "FlowGraph", "nodes": {
      "start": {"type": "GraphStart"}, "twice": {"type": "Doubled", "number": "$N"},
      "set": {"type": "SetVariable", "variable": "$N"},
      "copy": {"type": "SetVariable", "variable": "$Copy"}}, )" +
                                      wiring + "}");
    SceneObject& owner = Load(R"({"Blackboard": {"variables": {"N": 3, "Copy": 0}},
                                  "FlowGraphOwner": {"graph": ")" +
                              graph + "\"}}");
    Step(2);
    return owner;
  }

  int graphs = 0;
};

TEST_F(Graphs, FlowFollowsTheLinksInOrderAndValuesAreReadAfreshAtEachStart) {
  SceneObject& owner = Run(R"("values": {"copy.Value": "$N"}, "links": [
    "start.Out -> copy.In", "start.Out -> set.In", "twice.Value -> set.Value"])");
  auto& blackboard = owner.Require<Blackboard>();
  // Copy runs first and takes N while it is 3; then set stores 2 * 3 = 6. With the links in the
  // other order Copy would be 6.
  EXPECT_EQ(blackboard.Get<int>("Copy"), 3);
  EXPECT_EQ(blackboard.Get<int>("N"), 6);

  owner.SetActive(false);
  owner.SetActive(true);
  Step(2);
  // The restart keeps the blackboard and reads N again, so 6 becomes 12.
  EXPECT_EQ(blackboard.Get<int>("N"), 12);
}

TEST_F(Graphs, FaultyWiringIsOneErrorThatNamesItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("links": ["start.Out set.In"])", "$.links[0]: a link is written as"},
      {R"("links": ["begin.Out -> set.In"])", "$.links[0]: there is no node \"begin\""},
      {R"("links": ["start.Go -> set.In"])", "$.links[0]: there is no output \"Go\""},
      {R"("links": ["start.Out -> set.Value"])", "$.links[0]: there is no flow input \"Value\""},
      {R"("values": {"set.In": 1})", "$.values.set.In: there is no value input"},
      {R"("links": ["start.Out -> set.In", "set.Out -> set.In"])", "$.links[1]: the flow loops"},
  };
  for (const auto& [wiring, message] : cases) {
    Run(wiring);
    // Emptying the log while reading it keeps one case's error out of the next.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace engine
