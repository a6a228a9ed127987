/*
 * Drives the flow graph nodes of a match one at a time, in small graphs written as JSON. Firing an
 * output of the probe sends a flow through the nodes, and what comes back to its inputs is noted
 * as letters, so a string such as "xyy" gives both the count and the order. The nodes share the
 * circle plan in the game context, which tests change or remove between firings. Reading what was
 * heard also empties it.
 */
#include <set>

#include "game/core/events/event_util.h"
#include "graph_bench.h"

namespace tarsk {
namespace {

using MatchNodes = GraphBench;

// Steps 0 and 3 have outputs of their own, while 4 and -1 go to Default, which gives "xyzz".
// Without a plan the last firing adds nothing.
TEST_F(MatchNodes, TheStepSwitchGoesByThePlanAndStopsWithoutOne) {
  Run(R"("steps": {"type": "FlowNodeNarrowCircle"})",
      R"("test.a -> steps.In", "steps.0 -> test.x", "steps.3 -> test.y", "steps.Default -> test.z")");
  for (const int step : {0, 3, 4, -1}) {
    Plan().reduceTimes = step;
    Fire('a');
  }
  World().game().RemoveCircleMovingData();
  Fire('a');
  EXPECT_EQ(Heard(), "xyzz");
}

TEST_F(MatchNodes, PlanNodesChangeTheirOneFieldAndAlwaysPassTheFlowOn) {
  Run(R"("less": {"type": "FlowNodeCircleDataPlusValue", "circleDataType": "radius", "offsetNum": -5},
         "copy": {"type": "FlowNodeDataNode", "circleDataType": "angle", "intValue": 7},
         "centre": {"type": "FlowNodeDataNode", "circleDataType": "circlePoint", "isRandom": true},
         "given": {"type": "FlowNodeVectorInput", "targetVector3": [3, 0, 4]},
         "unit": {"type": "FlowNormalizedNode"}, "reset": {"type": "FlowNodeCircleResset"},
         "now": {"type": "FlowNodeGetCircleDataIntValue", "circleDataType": "radius"},
         "atLoad": {"type": "FlowGetCircleDataNode", "circleDataType": "radius"})",
      R"("test.a -> less.flowIn", "less.flowOut -> copy.flowIn", "copy.flowOut -> centre.flowIn",
         "centre.flowOut -> test.x", "now.Value -> test.value", "test.b -> reset.flowIn",
         "atLoad.valueIntOutput -> copy.valueInt", "given.Value -> unit.Vector3 input",
         "unit.Vector3 output -> centre.valueVector3")");
  Fire('a');
  // The linked value wins over the node's own 7. It was read as the graph loaded, so it is the
  // radius of 45 from before the subtraction, while the probe reports the lowered 40.
  EXPECT_EQ(Plan().angle, 45);
  // The linked vector (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). The isRandom flag makes no
  // difference to this field.
  EXPECT_LT(glm::distance(Plan().circlePoint, Vec3(0.6f, 0, 0.8f)), 1e-5f);
  EXPECT_EQ(Plan().normalPowerBallNum, 0);
  // Resetting also restores the radius, which is why the next firing reports 40 again and not 35.
  Fire('b');
  EXPECT_EQ(Plan().normalPowerBallNum, 11);
  Fire('a');
  World().game().RemoveCircleMovingData();
  // With the plan gone the flow still gets through, and the radius reads as 0.
  Fire('a');
  EXPECT_EQ(Heard(), "x40 x40 x0 ");
}

TEST_F(MatchNodes, ARandomWholeNumberNeverReachesItsUpperBound) {
  Run(R"("draw": {"type": "FlowNodeDataNode", "circleDataType": "reducingTime", "isRandom": true,
                  "randomMin": 3, "randomMax": 6})",
      R"("test.a -> draw.flowIn")");
  std::set<int> drawn;
  // A hundred draws make it all but certain that 3, 4 and 5 turn up, while a single 6 would fail
  // the comparison.
  for (int i = 0; i < 100; ++i) {
    Fire('a');
    drawn.insert(Plan().reducingTime);
  }
  EXPECT_THAT(drawn, testing::ElementsAre(3, 4, 5));
}

TEST_F(MatchNodes, ADelayFiresOnceUnlessItIsRestartedOrCancelled) {
  Run(R"("wait": {"type": "FlowDelayNode"})",
      R"("test.a -> wait.flowIn", "test.b -> wait.cancel", "wait.timeout flowout -> test.x")",
      R"("wait.DelayBegin": 2)");
  // The second 'a' comes after 1.9 seconds and starts the 2 seconds afresh, so the timeout falls
  // in the third entry. Output 'c' has no link and merely lets time pass. The last 'b' cancels a
  // delay that had 0.1 seconds to go.
  const std::tuple<char, float, const char*> steps[] = {{'a', 1.9f, ""},  {'a', 1.9f, ""},
                                                        {'c', 0.2f, "x"}, {'c', 3, ""},
                                                        {'a', 1.9f, ""},  {'b', 3, ""}};
  for (const auto& [output, seconds, heard] : steps) {
    Fire(output);
    Wait(seconds);
    EXPECT_EQ(Heard(), heard);
  }
}

TEST_F(MatchNodes, AStepCompletesAfterItsPlannedTimeUnlessTheMatchEnds) {
  // Nothing leads into "after": it hears of the completed step by itself.
  Run(R"("step": {"type": "CircleScaleNode"}, "after": {"type": "CircleNarrowNode"})",
      R"("test.a -> step.In", "step.ScaleComplete -> test.x", "after.narrowEnd -> test.y")");
  Fire('a');
  Wait(9.9f);
  EXPECT_EQ(Heard(), "");
  Wait(0.2f);
  EXPECT_EQ(Heard(), "xy");

  Fire('a');
  // Together the two waits make 12 seconds, longer than the planned 10, so the silence is due to
  // the end of the match.
  Wait(6);
  EndMatch();
  Wait(6);
  EXPECT_EQ(Heard(), "");
}

TEST_F(MatchNodes, ListenersAndHandlersEndWithTheirNode) {
  GenericContext& generic = World().generic();
  const auto listeners = [&] {
    return generic
        .GetGroup(GenericMatcher::AnyOf(
            GenericMatcher::AnyGameStartListener(), GenericMatcher::AnyGameEndListener(),
            GenericMatcher::AnyCircleCompleteListener(), GenericMatcher::AnyEnergyEatListener()))
        .count();
  };
  // The running game has listeners of its own, so the count is compared with this one and not with
  // zero.
  const int before = listeners();
  SceneObject& owner = Run(
      R"("start": {"type": "GameStartNode"}, "end": {"type": "GameEndNode"},
         "after": {"type": "CircleNarrowNode"}, "step": {"type": "CircleScaleNode"},
         "balls": {"type": "RandomPowerBallCreateNode"}, "revive": {"type": "EnemyReboardNode"},
         "loaded": {"type": "GameEventTriggerNode"}, "points": {"type": "ReOrderAIPositionNode"})",
      R"("test.a -> revive.gameBegin", "end.End -> test.x", "revive.Out -> test.y",
         "loaded.EventTrigger -> test.z")",
      R"("revive.at least number: ": 9)");
  Fire('a');
  Fire('a');
  EndMatch();
  // Both y follow the x although 'a' was fired first: they come with the end of the match, one for
  // each firing.
  EXPECT_EQ(Heard(), "xyy");
  owner.SetActive(false);
  EndMatch();
  EXPECT_EQ(Heard(), "");
  owner.SetActive(true);
  EndMatch();
  // Activating the graph again brings back the listener for the end, but not the two handlers,
  // which a new firing would have to add.
  EXPECT_EQ(Heard(), "x");

  owner.Destroy();
  Step();
  EXPECT_EQ(listeners(), before);
  // None of the graph's nodes is left to react. An error logged on the way would fail the test in
  // TearDown.
  EventUtil::DispatchEvent(EmEvent::CONFIG_COMPLETE);
  generic.CreateEntity().isCircleComplete(true);
  EndMatch();
}

}  // namespace
}  // namespace tarsk
