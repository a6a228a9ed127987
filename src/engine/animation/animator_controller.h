#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"

namespace engine {

ENGINE_ENUM(ParameterType, Bool, Int, Float, Trigger);

// A state machine over the clips of a model. The first state is the default one.
//
//   { "type": "AnimatorController",
//     "parameters": {"moving": "Int", "hurt": "Trigger"},
//     "states": {"Idle": {"loop": true}, "Walk": {"clip": "Run", "loop": true, "speed": 0.5},
//                "Hit": {}},
//     "transitions": [{"from": ["Idle"], "to": "Walk", "when": ["moving > 0"], "fade": 0.1},
//                     {"to": "Hit", "when": ["hurt"]},
//                     {"from": ["Hit"], "to": "Idle", "exitTime": 0.9}] }
class AnimatorController : public Asset {
 public:
  struct State {
    void DeclareFields(Fields& f);

    // The state's own name when it is empty.
    std::string clip;
    bool loop = false;
    float speed = 1;
  };

  // Written "name", "!name", or "name" with one of == != < > and a number, blanks between them.
  struct Condition {
    enum class Test { kEqual, kNotEqual, kLess, kGreater };

    bool HoldsFor(float value) const;

    int parameter;
    Test test;
    float operand;
  };

  // The first transition whose conditions all hold is taken, and uses up the triggers it names.
  struct Transition {
    void DeclareFields(Fields& f);

    // With none it leaves any state, but re-enters its own target only on a trigger.
    std::vector<std::string> from;
    std::string to;
    std::vector<std::string> when;
    // The normalised time that the state must have reached.
    float exitTime = 0;
    // In seconds.
    float fade = 0.1f;

    int target = 0;
    std::vector<Condition> conditions;
  };

  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  std::optional<int> FindState(std::string_view name) const;
  std::optional<int> FindParameter(std::string_view name) const;
  const State& state(int index) const { return states.begin()[index].second; }
  const std::string& stateName(int index) const { return states.begin()[index].first; }
  ParameterType parameterType(int index) const { return parameters.begin()[index].second; }
  // In the order they are tried.
  const std::vector<const Transition*>& ExitsOf(int state) const { return exits_[state]; }

  OrderedMap<std::string, ParameterType> parameters;
  OrderedMap<std::string, State> states;
  std::vector<Transition> transitions;

 private:
  void Link(Transition& transition, const DataNode& node);
  Condition ParseCondition(std::string_view text, const DataNode& node) const;

  std::vector<std::vector<const Transition*>> exits_;
};

}  // namespace engine
