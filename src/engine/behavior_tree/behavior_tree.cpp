/*
 * Runs behaviour trees for their owners. BehaviorTrees::Advance hands the elapsed time to the
 * enabled owners, and each adds it up until its interval is reached and then ticks its own copy of
 * the asset's nodes. That copy holds the running state, so owners can share one asset.
 */
#include "engine/behavior_tree/behavior_tree.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/behavior_tree/stock_nodes.h"
#include "engine/scene/reference.h"

namespace engine {
namespace {

// With an interval of 0.7 and instance id 9, 9 % 7 = 2 starts sinceTick_ at 0.2, so the first tick
// is due after 0.5 seconds.
constexpr int kTickPhases = 7;

}  // namespace

void BehaviorTree::DeclareFields(Fields& f) { f("variables", variables)("root", root); }

void BehaviorTree::CheckFields(const DataNode& node) {
  if (!root) node.Fail("\"root\" is missing");
}

std::unique_ptr<TreeNode> BehaviorTree::Instantiate(Blackboard& blackboard) const {
  // Must precede the copy, which looks up the variables that the nodes name and fails on a missing
  // one.
  blackboard.Declare(variables);
  std::unique_ptr<TreeNode> copy;
  CopyValue(root, copy, BindingContext(blackboard));
  return copy;
}

void BehaviorTreeOwner::DeclareFields(Fields& f) {
  f("tree", tree)("agent", agent)("interval", interval);
}

void BehaviorTreeOwner::SetTree(std::shared_ptr<BehaviorTree> newTree) {
  tree = std::move(newTree);
  DropRoot();
}

void BehaviorTreeOwner::OnEnable() {
  // Owners that are enabled together do not all think in the same frame.
  sinceTick_ = interval * static_cast<float>(object().instanceId() % kTickPhases) / kTickPhases;
  Service<BehaviorTrees>().owners_.Add(this);
}

void BehaviorTreeOwner::OnDisable() {
  Service<BehaviorTrees>().owners_.Remove(this);
  DropRoot();
}

// A task may disable its own owner, so the nodes are kept until their tick has returned.
void BehaviorTreeOwner::DropRoot() {
  // Within a tick this only sets the flag; Advance then calls again, which clears it and drops the
  // nodes.
  isRootStale_ = isTicking_;
  if (isTicking_ || !root_) return;
  root_->Interrupt();
  root_.reset();
}

void BehaviorTreeOwner::Advance(float seconds) {
  sinceTick_ += seconds;
  if (!tree || sinceTick_ < interval) return;
  isTicking_ = true;
  try {
    Tick();
  } catch (const Error& error) {
    LogError("the tree of \"{}\" is stopped: {}", object().name, error.what());
    SetEnabled(false);
  }
  isTicking_ = false;
  if (isRootStale_) DropRoot();
}

void BehaviorTreeOwner::Tick() {
  if (!root_) {
    // Looked up only along with a new root, so a changed `agent` counts from the next root on.
    blackboard_ = &(agent ? *agent : object()).Require<Blackboard>();
    root_ = tree->Instantiate(*blackboard_);
  }
  // The nodes get all the time gathered, and none is carried over: at interval 0.5 and frames of
  // 0.2, a tick gets 0.6.
  root_->Tick({blackboard_->object(), *blackboard_, std::exchange(sinceTick_, 0.0f)});
}

void BehaviorTrees::Advance() {
  const float seconds = DeltaTime();
  if (seconds > 0) owners_.ForEach([seconds](BehaviorTreeOwner& owner) { owner.Advance(seconds); });
}

void RegisterBehaviorTreeTypes(TypeRegistry& types) {
  types.Add<BehaviorTree>("BehaviorTree");
  types.Add<BehaviorTreeOwner>("BehaviorTreeOwner");
  types.Add<Blackboard>("Blackboard");
  RegisterComposites(types);
  RegisterStockTasks(types);
}

}  // namespace engine
