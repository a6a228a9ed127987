#include "engine/base/random.h"
#include "engine/behavior_tree/stock_nodes.h"
#include "engine/behavior_tree/task.h"

namespace engine {
namespace {

// Succeeds after `seconds`, and a random time of up to `extra` more.
class Wait : public ActionTask {
 public:
  void DeclareFields(Fields& f) override { f("seconds", seconds)("extra", extra); }

  Parameter<float> seconds;
  float extra = 0;

 private:
  // The time before the tick in which it starts is not spent waiting.
  void OnExecute() override {
    left_ = seconds.Get() + Service<Random>().Range(0.0f, extra) + deltaTime();
  }
  void OnUpdate() override {
    left_ -= deltaTime();
    if (left_ <= 0) EndAction(true);
  }

  float left_ = 0;
};

class Set : public ActionTask {
 public:
  void DeclareFields(Fields& f) override { f("variable", variable)("to", to); }

  Parameter<Value> variable;
  Parameter<Value> to;

 private:
  void OnExecute() override {
    variable.Set(to.Get());
    EndAction(true);
  }
};

// True when `value` lies from `atLeast` to `atMost`; true and false count as 1 and 0.
class InRange : public ConditionTask {
 public:
  void DeclareFields(Fields& f) override {
    f("value", value)("atLeast", atLeast)("atMost", atMost);
  }

  Parameter<float> value;
  Parameter<float> atLeast{-INFINITY};
  Parameter<float> atMost{INFINITY};

 private:
  bool OnCheck() override { return value.Get() >= atLeast.Get() && value.Get() <= atMost.Get(); }
};

class IsTrue : public ConditionTask {
 public:
  void DeclareFields(Fields& f) override { f("value", value); }

  Parameter<bool> value;

 private:
  bool OnCheck() override { return value.Get(); }
};

class Chance : public ConditionTask {
 public:
  void DeclareFields(Fields& f) override { f("probability", probability); }

  Parameter<float> probability;

 private:
  bool OnCheck() override { return Service<Random>().Fraction() < probability.Get(); }
};

}  // namespace

void RegisterStockTasks(TypeRegistry& types) {
  types.Add<Chance>("Chance");
  types.Add<InRange>("InRange");
  types.Add<IsTrue>("IsTrue");
  types.Add<Set>("Set");
  types.Add<Wait>("Wait");
}

}  // namespace engine
