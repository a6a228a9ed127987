/*
 * Drives the steps of the shrinking circle from the match graph. FlowNodeNarrowCircle picks a
 * branch by the plan's step number, and CircleScaleNode hands the plan to the CircleNodeLogic in
 * the scene and counts down beside it. When the time is up it fires its output and creates an
 * entity that signals the completed step. The countdown belongs to the node, so it does not wait
 * for any report from the circle.
 */
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "game/core/lookups.h"
#include "game/match/circle/circle_node_logic.h"
#include "game/match/circle/circle_plan.h"
#include "game/match/circle/safe_circle.h"
#include "game/match/nodes/listening_node.h"
#include "game/match/nodes/nodes.h"

namespace tarsk {
namespace {

// Null while the scene has none.
CircleNodeLogic* FindCircle(Handle<CircleNodeLogic>& kept) {
  // The scene is searched only while the handle is empty, so a circle that appears later is still
  // found and a known one is not looked up again.
  if (!kept) kept = Service<Scene>().FindFirst<CircleNodeLogic>();
  return kept.get();
}

// Starts a step of the circle by the plan, and fires when the plan's time for it has passed. The
// end of the match calls the step off.
class CircleScaleNode : public ListeningNode, public IAnyGameEndListener {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddFlowInput("In", [this](Flow) { StartStep(); });
    ports.AddFlowOutput("ScaleComplete", complete_);
  }
  void OnGraphStarted() override { holder().AddAnyGameEndListener(this); }
  void OnAnyGameEnd(GenericEntity&, int) override { isCounting_ = false; }

  void StartStep() {
    const CircleMovingData* plan = FindCirclePlan();
    // Without a plan no step starts, and "ScaleComplete" does not fire for this entry.
    if (!plan) return;
    const auto shrinking = static_cast<float>(plan->reducingTime);
    const auto warning = static_cast<float>(plan->reduceWarndingTime);
    if (CircleNodeLogic* circle = FindCircle(circle_)) {
      circle->StartScale(plan->circlePoint, static_cast<float>(plan->radius), shrinking, warning);
    }
    // The countdown covers the warning and the shrinking: 10 seconds of warning and 20 of
    // shrinking complete after 30. It runs even if the scene has no circle, and a new entry sets
    // it afresh.
    _countTime = shrinking + warning;
    isCounting_ = true;
  }

  void OnUpdate() override {
    if (!isCounting_) return;
    _countTime -= DeltaTime();
    if (_countTime > 0) return;
    // Counting ends before the output fires, so a flow that leads back to "In" can start the next
    // step and keep it running.
    isCounting_ = false;
    complete_.Fire();
    World().generic().CreateEntity().isCircleComplete(true);
  }

  Handle<CircleNodeLogic> circle_;
  FlowOutput complete_;
  float _countTime = 0;
  bool isCounting_ = false;
};

// Resets the circle, or does nothing if the scene has none. It has no output, so the flow ends
// here.
class CircleResetNode : public FlowNode {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddFlowInput("In", [this](Flow) {
      if (CircleNodeLogic* circle = FindCircle(circle_)) circle->ResetCircle();
    });
  }

  Handle<CircleNodeLogic> circle_;
};

// Goes on at the output that the plan's `reduceTimes` names, or else at "Default".
class FlowNodeNarrowCircle : public FlowNode {
 public:
  void DeclareFields(Fields& f) override { f("_portCount", _portCount); }
  void CheckFields(const DataNode& node) override {
    if (_portCount < 0 || _portCount > kMostPorts)
      node.Fail("\"_portCount\" must be from 0 to 100");
  }

  int _portCount = 4;

 private:
  static constexpr int kMostPorts = 100;

  void RegisterPorts(FlowPorts& ports) override {
    // The vector gets its full size first, since growing it later would move outputs already
    // handed to the ports.
    numbered_.resize(_portCount);
    for (int i = 0; i < _portCount; ++i) ports.AddFlowOutput(std::to_string(i), numbered_[i]);
    ports.AddFlowOutput("Default", default_);
    ports.AddFlowInput("In", [this](Flow flow) {
      const CircleMovingData* plan = FindCirclePlan();
      // Without a plan the flow stops here and does not even reach "Default".
      if (!plan) return;
      // With four ports, a reduceTimes of 2 leaves at "2", while 4 or -1 leaves at "Default".
      const int step = plan->reduceTimes;
      (step >= 0 && step < _portCount ? numbered_[step] : default_).Fire(flow);
    });
  }

  std::vector<FlowOutput> numbered_;
  FlowOutput default_;
};

// Looks the circle's blackboard up, and fires nothing.
class CircleNarrowNodeTriggerNode : public FlowNode {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddFlowInput("beginTONarrow", [this](Flow) { circle_.Read(); });
  }

  SafeCircle circle_;
};

}  // namespace

void RegisterStepNodes(TypeRegistry& types) {
  types.Add<CircleNarrowNodeTriggerNode>("CircleNarrowNodeTriggerNode");
  types.Add<CircleResetNode>("CircleResetNode");
  types.Add<CircleScaleNode>("CircleScaleNode");
  types.Add<FlowNodeNarrowCircle>("FlowNodeNarrowCircle");
}

}  // namespace tarsk
