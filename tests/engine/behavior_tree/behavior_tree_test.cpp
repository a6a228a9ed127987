/*
 * Runs behaviour trees written as JSON and judges them by the string of deeds they leave in
 * Nerves. Think builds an object with Nerves and a Blackboard, and beneath it a "Mind" whose tree
 * acts on that parent. The tree's Do tasks append their deed when they start, and "!" when a
 * lasting one stops, so the string shows both order and interruption.
 */
#include "engine/behavior_tree/behavior_tree.h"

#include <gmock/gmock.h>

#include "support/engine/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Nerves : Behaviour {
  void DeclareFields(Fields& f) override { f("afraid", afraid); }

  bool afraid = false;
  std::string deeds;
};

// Does a deed, which lasts until it is broken off if `lasts`; "x" disables the tree's owner.
struct Do : ActionTask {
  void DeclareFields(Fields& f) override { f("deed", deed)("lasts", lasts); }
  void OnExecute() override {
    // Disabling the owner below may stop this task at once, so the handle and the deed must be in
    // place before OnStop needs them.
    nerves = &agent().Require<Nerves>();
    nerves->deeds += deed;
    if (deed == "x") agent().Find("Mind")->SetActive(false);
    if (!lasts) EndAction(true);
  }
  void OnStop() override {
    if (lasts) nerves->deeds += "!";
  }

  std::string deed;
  bool lasts = false;
  Handle<Nerves> nerves;
};

struct Trees : testing::Test, TestEngine {
  Trees() {
    types.Add<Nerves>("Nerves");
    types.Add<Do>("Do");
  }

  Nerves& Think(const std::string& root) {
    // A fresh number gives each tree its own file, and the first in a test is Mind1.tree, on which
    // the error test relies.
    const std::string tree = fmt::format("Mind{}.tree", ++trees);
    WriteContent(tree + ".json",
                 R"({"type": "BehaviorTree", "variables": {"Id": 0}, "root": )" + root + "}");
    return Load(R"({"Nerves": {},
      "Blackboard": {"bindings": {"Afraid": {"behaviour": "Nerves", "field": "afraid"}}},
      "children": [{"name": "Mind", "BehaviorTreeOwner": {"agent": "..", "tree": ")" +
                tree + "\"}}]}")
        .Require<Nerves>();
  }

  int trees = 0;
};

TEST_F(Trees, AReactiveSelectorFollowsABoundFieldAndBreaksOffWhatRuns) {
  Nerves& nerves = Think(R"({"type": "Selector", "reactive": true, "children": [
    {"type": "Sequence", "reactive": true, "children": [
      {"type": "IsTrue", "value": "$Afraid"}, {"type": "Do", "deed": "F", "lasts": true}]},
    {"type": "Do", "deed": "G", "lasts": true}]})");
  for (const bool afraid : {false, true, false}) {
    nerves.afraid = afraid;
    Step(3);
  }
  nerves.object().SetActive(false);
  // G runs first. Fear starts F before G is broken off, giving "GF!"; when it passes, F is broken
  // off before G starts again, giving "GF!!G". Disabling the object adds the last "!".
  EXPECT_EQ(nerves.deeds, "GF!!G!");
}

TEST_F(Trees, StockNodesKeepTheirTimesAndOutcomes) {
  WriteContent("A.tree.json", R"({"type": "BehaviorTree", "root": {"type": "Do", "deed": "a"}})");
  // A finished tree starts over, which many of the expected strings depend on. The cooldown lets
  // "a" through at about 0, 0.4 and 0.8 seconds. The timeout breaks off at 0.6 and begins again,
  // and its next end at 1.2 is past the second waited. The Repeat of 9 seconds ends at once
  // because its child fails, yet lets the sequence go on to "a".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "Cooldown", "seconds": 0.4, "child": {"type": "Subtree", "tree": "A.tree"}})",
       "aaa"},
      {R"({"type": "Timeout", "seconds": 0.6, "child": {"type": "Do", "deed": "a", "lasts": true}})",
       "a!a"},
      {R"({"type": "Sequence", "children": [{"type": "Do", "deed": "a"},
          {"type": "Optional", "child": {"type": "Chance", "probability": 0}},
          {"type": "Not", "child": {"type": "IsTrue", "value": false}},
          {"type": "Wait", "seconds": 0.6}, {"type": "Do", "deed": "b"}]})",
       "aba"},
      {R"({"type": "Sequence", "children": [{"type": "InRange", "value": "$Id", "atMost": 0},
          {"type": "Set", "variable": "$Id", "to": "$InstanceId"}, {"type": "Do", "deed": "a"}]})",
       "a"},
      {R"({"type": "Sequence", "children": [
          {"type": "Repeat", "seconds": 9, "child": {"type": "IsTrue", "value": false}},
          {"type": "Do", "deed": "a"},
          {"type": "Repeat", "seconds": 0.6, "child": {"type": "IsTrue", "value": true}}]})",
       "aa"},
      {R"({"type": "Sequence", "children": [
          {"type": "Subtree", "tree": "A.tree", "with": {"Id": "$InstanceId"}},
          {"type": "InRange", "value": "$Id", "atLeast": 1},
          {"type": "Do", "deed": "b", "lasts": true}]})",
       "ab"},
      {R"({"type": "Do", "deed": "x", "lasts": true})", "x!"},
  };
  for (const auto& [root, deeds] : cases) {
    const Nerves& nerves = Think(root);
    Wait(1);
    EXPECT_EQ(nerves.deeds, deeds) << root;
  }
}

TEST_F(Trees, AnUnknownVariableIsOneErrorThatNamesItsPlace) {
  Think(R"({"type": "Not", "child": {"type": "IsTrue", "value": "$Brave"}})");
  Step(5);
  // Five steps must yield one error, not one each.
  EXPECT_THAT(std::exchange(log.errors, {}),
              ElementsAre(HasSubstr("Mind1.tree.json: $.root.child.value")));
}

}  // namespace
}  // namespace engine
