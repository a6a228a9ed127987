#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/behavior_tree/behavior_tree.h"
#include "mentions.h"
#include "support/game/playtest.h"

namespace tarsk {

// Follows everything that code and content name, in a game that stands in its lobby. It finds the
// faults that loading lets pass, and that play would only meet with the right role, rank or luck.
class ContentAudit {
 public:
  // `changes` stand in for content files, or add to them.
  explicit ContentAudit(const std::vector<std::pair<std::string, std::string>>& changes = {});

  // Each begins with the file that is to blame.
  std::set<std::string> faults;

 private:
  void Blame(std::string_view file, std::string_view problem);
  template <class Check>
  void Try(std::string_view file, Check check);

  void FollowAddresses();
  void Follow(const Mention& address);
  void Reach(const std::string& file);
  void FindUnusedFiles(std::vector<std::string> files);
  void CheckCharacters();
  void CheckShaders();

  void CheckPools();
  void CheckPooled(std::string_view file, const std::string& address, std::string_view name = "");
  void CheckEffect(const Mention& clip);
  void CheckShop();
  void CheckObject(const std::string& address, const SceneObject& object);
  void CheckAnimator(const std::string& address, const SceneObject& object);
  void CheckTrees(const BehaviorTreeOwner& owner);
  void CheckTree(const BehaviorTree& tree, OrderedMap<std::string, Value> variables);

  Playtest game_;
  std::vector<Mention> mentions_;
  std::set<std::string> reached_;
  std::set<std::string> loaded_;
};

template <class Check>
void ContentAudit::Try(std::string_view file, Check check) {
  try {
    check();
  } catch (const Error& error) {
    Blame(file, error.what());
  }
}

// The path below the content folders of the file that an address names.
std::string FileAt(std::string_view address);

}  // namespace tarsk
