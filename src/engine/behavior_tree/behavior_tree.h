#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/base/walk_list.h"
#include "engine/behavior_tree/task.h"

namespace engine {

// {"type": "BehaviorTree", "variables": {defaults}, "root": node}. The stock nodes are in
// composites.cpp and stock_tasks.cpp.
class BehaviorTree : public Asset {
 public:
  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  // A fresh copy of the nodes, tied to the blackboard.
  std::unique_ptr<TreeNode> Instantiate(Blackboard& blackboard) const;

  OrderedMap<std::string, Value> variables;
  std::unique_ptr<TreeNode> root;
};

// Runs a tree over and over while it is enabled, from a fresh copy each time it is enabled.
class BehaviorTreeOwner : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  void SetTree(std::shared_ptr<BehaviorTree> newTree);

  std::shared_ptr<BehaviorTree> tree;
  // The object that the tasks act on, and whose blackboard they use; its own unless set.
  Handle<SceneObject> agent;
  // Seconds between two ticks; 0 ticks every frame.
  float interval = 0;

 private:
  friend class BehaviorTrees;

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float seconds);
  void Tick();
  void DropRoot();

  std::unique_ptr<TreeNode> root_;
  Handle<Blackboard> blackboard_;
  float sinceTick_ = 0;
  bool isTicking_ = false;
  bool isRootStale_ = false;
};

// Ticks the enabled owners, unless time stands still.
class BehaviorTrees {
 public:
  void Advance();

 private:
  friend class BehaviorTreeOwner;

  WalkList<BehaviorTreeOwner> owners_;
};

void RegisterBehaviorTreeTypes(TypeRegistry& types);

}  // namespace engine
