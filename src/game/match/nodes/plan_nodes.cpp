/*
 * Supplies graph nodes that change or read the circle plan, and two small vector helpers. A
 * changing node lets PlanChangeNode fetch the plan, edits a copy in its own Change(), and has the
 * copy stored before the flow goes on, so nodes further along read the new values. The reading
 * nodes share PlanValueNode, whose Compute() picks a field by its cicleDataAttri and by the type
 * T. The plan itself lives outside the nodes and is what connects them.
 */
#include "engine/base/random.h"
#include "engine/flow_graph/flow_node.h"
#include "game/match/circle/circle_plan.h"
#include "game/match/nodes/nodes.h"

namespace tarsk {
namespace {

// Changes the plan if there is one, and passes the flow on in any case.
class PlanChangeNode : public FlowNode {
 protected:
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddFlowOutput("flowOut", out_);
    ports.AddFlowInput("flowIn", [this](Flow flow) {
      if (const CircleMovingData* current = FindCirclePlan()) {
        // Change() works on a copy, because the plan found is const; ReplaceCirclePlan() then puts
        // the whole plan in place at once.
        CircleMovingData plan = *current;
        Change(plan);
        ReplaceCirclePlan(plan);
      }
      out_.Fire(flow);
    });
  }

 private:
  // Called only when a plan exists, so an override can neither create the first plan nor need a
  // null check.
  virtual void Change(CircleMovingData& plan) = 0;

  FlowOutput out_;
};

// Puts the plan back to its initial values, but with 11 balls of each of the four kinds, 44 in
// all. The counts must be set after the assignment, which would overwrite them.
class FlowNodeCircleResset : public PlanChangeNode {
  static constexpr int kBallsOfEachKind = 11;

  void Change(CircleMovingData& plan) override {
    plan = InitialCirclePlan();
    plan.rolePowerballNum = plan.meleePowerballNum = kBallsOfEachKind;
    plan.shootPowerballNum = plan.normalPowerBallNum = kBallsOfEachKind;
  }
};

// Adds offsetNum to a whole-number field: a field at 40 with an offset of -5 becomes 35. For a
// field that is not a whole number the plan is stored again unchanged.
class FlowNodeCircleDataPlusValue : public PlanChangeNode {
 public:
  void DeclareFields(Fields& f) override {
    f("circleDataType", circleDataType)("offsetNum", offsetNum);
  }

  Parameter<cicleDataAttri> circleDataType;
  Parameter<int> offsetNum;

 private:
  void Change(CircleMovingData& plan) override {
    if (const auto field = WholeField(circleDataType.Get())) plan.*field += offsetNum.Get();
  }
};

// Sets one field: to a random number, else to its connected input, else to its own setting.
class FlowNodeDataNode : public FlowNodeCircleDataPlusValue {
 public:
  void DeclareFields(Fields& f) override {
    f("intValue", intValue)("vec3Value", vec3Value)("floatValue", floatValue);
    f("isRandom", isRandom)("randomMin", randomMin)("randomMax", randomMax);
    // The parent's fields are declared on the same chain; without this call circleDataType would
    // not be declared for this node.
    FlowNodeCircleDataPlusValue::DeclareFields(
        f("randomFMin", randomFMin)("randomFMax", randomFMax));
  }

  Parameter<int> intValue;
  Parameter<Vec3> vec3Value;
  Parameter<float> floatValue;
  Parameter<bool> isRandom;
  Parameter<int> randomMin;
  Parameter<int> randomMax;
  Parameter<float> randomFMin;
  Parameter<float> randomFMax;

 private:
  template <class T>
  static T Given(const ValueInput<T>& input, const Parameter<T>& setting) {
    // A connected input wins even when it delivers zero; the setting counts only while nothing is
    // connected.
    return input.isConnected() ? input.Get() : setting.Get();
  }

  void RegisterPorts(FlowPorts& ports) override {
    // The override hides the parent's version, so the flow ports have to be added by this explicit
    // call.
    PlanChangeNode::RegisterPorts(ports);
    ports.AddValueInput("valueInt", valueInt_);
    ports.AddValueInput("valueVector3", valueVector3_);
    ports.AddValueInput("valueFloat", valueFloat_);
  }

  void Change(CircleMovingData& plan) override {
    auto& random = Service<Random>();
    // The field's type decides which settings count: whole numbers use the int ones, currentReduce
    // the float ones. A random number is drawn anew at each entry.
    if (const auto field = WholeField(circleDataType.Get())) {
      plan.*field = isRandom.Get() ? random.Range(randomMin.Get(), randomMax.Get())
                                   : Given(valueInt_, intValue);
    } else if (circleDataType.Get() == cicleDataAttri::currentReduce) {
      plan.currentReduce = isRandom.Get() ? random.Range(randomFMin.Get(), randomFMax.Get())
                                          : Given(valueFloat_, floatValue);
    } else {
      // Everything that is neither a whole number nor currentReduce ends here, and isRandom has no
      // effect on it.
      plan.circlePoint = Given(valueVector3_, vec3Value);
    }
  }

  ValueInput<int> valueInt_;
  ValueInput<Vec3> valueVector3_;
  ValueInput<float> valueFloat_;
};

// The current value of one field of the plan; zero when that field is not a T.
template <class T>
class PlanValueNode : public PureFunctionNode<T> {
 public:
  void DeclareFields(Fields& f) override { f("circleDataType", circleDataType); }

  Parameter<cicleDataAttri> circleDataType;

 protected:
  // Each instantiation compiles just the branch for its own T. A missing plan also gives zero, so
  // a caller cannot tell it from a field that holds zero.
  T Compute() const override {
    const CircleMovingData* plan = FindCirclePlan();
    const cicleDataAttri field = circleDataType.Get();
    if constexpr (std::is_same_v<T, int>) {
      return plan && WholeField(field) ? plan->*WholeField(field) : 0;
    } else if constexpr (std::is_same_v<T, float>) {
      return plan && field == cicleDataAttri::currentReduce ? plan->currentReduce : 0;
    } else {
      return plan && field == cicleDataAttri::circlePoint ? plan->circlePoint : Vec3(0);
    }
  }
};

// A whole number of the plan as it was when the graph was built; with no plan then, it has no port.
class FlowGetCircleDataNode : public PlanValueNode<int> {
  void RegisterPorts(FlowPorts& ports) override {
    if (!FindCirclePlan()) return;
    // The capture runs Compute() once, during registration, and the lambda hands out that stored
    // number. A later ReplaceCirclePlan() therefore does not show here, unlike in a node that
    // calls Compute() when asked.
    ports.AddValueOutput("valueIntOutput", [_intvalue = Compute()] { return Value(_intvalue); });
  }
};

// Offers a vector set in the graph as a value, without touching the plan.
class FlowNodeVectorInput : public PureFunctionNode<Vec3> {
 public:
  void DeclareFields(Fields& f) override { f("targetVector3", targetVector3); }

  Parameter<Vec3> targetVector3;

 private:
  Vec3 Compute() const override { return targetVector3.Get(); }
};

// Passes the flow straight through. The vector is normalized whenever the output is read, not when
// the flow enters, so the value does not depend on the flow having passed.
class FlowNormalizedNode : public FlowNode {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddFlowInput("flowIn", [this](Flow flow) { out_.Fire(flow); });
    ports.AddFlowOutput("flowOut", out_);
    ports.AddValueInput("Vector3 input", vector_);
    ports.AddValueOutput("Vector3 output", [this] { return Value(Normalized(vector_.Get())); });
  }

  ValueInput<Vec3> vector_;
  FlowOutput out_;
};

}  // namespace

void RegisterPlanNodes(TypeRegistry& types) {
  types.Add<FlowGetCircleDataNode>("FlowGetCircleDataNode");
  types.Add<FlowNodeCircleDataPlusValue>("FlowNodeCircleDataPlusValue");
  types.Add<FlowNodeCircleResset>("FlowNodeCircleResset");
  types.Add<FlowNodeDataNode>("FlowNodeDataNode");
  // One template serves three node types, so each instantiation needs a name of its own.
  types.Add<PlanValueNode<float>>("FlowNodeGetCircleDataFloatValue");
  types.Add<PlanValueNode<int>>("FlowNodeGetCircleDataIntValue");
  types.Add<PlanValueNode<Vec3>>("FlowNodeGetCircleDataVectorValue");
  types.Add<FlowNodeVectorInput>("FlowNodeVectorInput");
  types.Add<FlowNormalizedNode>("FlowNormalizedNode");
}

}  // namespace tarsk
