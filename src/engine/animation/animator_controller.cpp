/*
 * Checks a controller's written fields and turns its names into indices, so that a running
 * animator looks up no text to test its transitions. CheckFields needs the fields to be filled in
 * already; it links the transitions one by one, parsing their conditions and entering them in the
 * exit lists of the states they leave. Those lists point into `transitions`, which must therefore
 * not grow, shrink or be reordered after linking.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/base/codecs.h"
#include "engine/base/text.h"

namespace engine {
namespace {

using Test = AnimatorController::Condition::Test;

// The index is the entry's position, so it holds only while the map keeps its entries and their
// order.
template <class V>
std::optional<int> IndexIn(const OrderedMap<std::string, V>& map, std::string_view name) {
  const auto found = std::ranges::find(map, name, &std::pair<std::string, V>::first);
  if (found == map.end()) return std::nullopt;
  return static_cast<int>(found - map.begin());
}

std::optional<Test> ParseTest(std::string_view sign) {
  if (sign == "==") return Test::kEqual;
  if (sign == "!=") return Test::kNotEqual;
  if (sign == "<") return Test::kLess;
  if (sign == ">") return Test::kGreater;
  return std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be a number: "0.5" passes, while "0.5x" and the empty text do not.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return number;
}

}  // namespace

void AnimatorController::State::DeclareFields(Fields& f) {
  f("clip", clip)("loop", loop)("speed", speed);
}

void AnimatorController::Transition::DeclareFields(Fields& f) {
  f("from", from)("to", to)("when", when)("exitTime", exitTime)("fade", fade);
}

bool AnimatorController::Condition::HoldsFor(float value) const {
  switch (test) {
    // Equality is exact, which suits Bool, Int and Trigger values better than computed floats.
    case Test::kEqual: return value == operand;
    case Test::kNotEqual: return value != operand;
    case Test::kLess: return value < operand;
    case Test::kGreater: return value > operand;
  }
  return false;
}

void AnimatorController::DeclareFields(Fields& f) {
  f("parameters", parameters)("states", states)("transitions", transitions);
}

void AnimatorController::CheckFields(const DataNode& node) {
  if (states.empty()) node.Fail("a controller needs a state");
  for (auto& [name, state] : states) {
    if (state.clip.empty()) state.clip = name;
  }
  // One list for each state, made before linking because Link indexes into it.
  exits_.assign(states.size(), {});
  // Going in written order makes that the order in which ExitsOf offers the transitions. The
  // matching node lets a failure point at the transition at fault.
  for (size_t i = 0; i < transitions.size(); ++i) {
    Link(transitions[i], node["transitions"].Items()[i]);
  }
}

std::optional<int> AnimatorController::FindState(std::string_view name) const {
  return IndexIn(states, name);
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
  return IndexIn(parameters, name);
}

void AnimatorController::Link(Transition& transition, const DataNode& node) {
  const auto stateNamed = [&](const std::string& name) {
    const std::optional<int> index = FindState(name);
    if (!index) node.Fail(fmt::format("there is no state \"{}\"", name));
    // Relies on Fail not returning, as the index would be empty here.
    return *index;
  };
  transition.target = stateNamed(transition.to);
  bool isTriggered = false;
  for (const std::string& text : transition.when) {
    const Condition& condition = transition.conditions.emplace_back(ParseCondition(text, node));
    isTriggered = isTriggered || parameterType(condition.parameter) == ParameterType::Trigger;
  }

  // A state named in `from` gets the exit even if it is the target itself, with or without a
  // trigger.
  for (const std::string& name : transition.from) exits_[stateNamed(name)].push_back(&transition);
  if (!transition.from.empty()) return;
  for (int state = 0; state < std::ssize(exits_); ++state) {
    // Without a trigger, an exit from the target to itself would be taken again for as long as its
    // conditions held, restarting the state over and over. A trigger is used up by the first
    // entry, so "hurt" may restart "Hit".
    if (state != transition.target || isTriggered) exits_[state].push_back(&transition);
  }
}

// "moving > 0" splits into a parameter, a test and a number. A bare "hurt" becomes "hurt != 0",
// and "!hurt" becomes "hurt == 0".
AnimatorController::Condition AnimatorController::ParseCondition(std::string_view text,
                                                                 const DataNode& node) const {
  const bool isNegated = text.starts_with('!');
  const std::vector<std::string_view> words = Split(text.substr(isNegated ? 1 : 0), ' ');
  const std::optional<int> parameter = FindParameter(words[0]);
  if (!parameter) node.Fail(fmt::format("there is no parameter \"{}\"", words[0]));
  if (words.size() == 1) return {*parameter, isNegated ? Test::kEqual : Test::kNotEqual, 0};

  const std::optional<Test> test = ParseTest(words[1]);
  const std::optional<float> operand = ParseFloat(words.back());
  // Negation goes only with a bare name, so "!moving > 0" is refused. So is "moving >", whose last
  // word is no number.
  if (isNegated || words.size() != 3 || !test || !operand) {
    node.Fail(fmt::format("\"{}\" is not a condition", text));
  }
  return {*parameter, *test, *operand};
}

}  // namespace engine
