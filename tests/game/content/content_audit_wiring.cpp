/*
 * Checks that the parts of the content fit together and records what does not with Blame, so that
 * one run can list many faults. CheckPools works through the gathered mentions and CheckShop
 * through the shop table, and both end in CheckPooled, which asks the PoolManager for an address.
 * CheckObject walks down a tree of scene objects and passes animators and behaviour trees on to
 * checks of their own. The pools and the configuration have to be loaded beforehand, since names
 * are looked up in them.
 */
#include <fmt/core.h>

#include <algorithm>

#include "content_audit.h"
#include "engine/animation/animator.h"
#include "engine/animation/bone_attachment.h"
#include "engine/assets/content_library.h"
#include "engine/assets/pool_manager.h"
#include "engine/base/codecs.h"
#include "engine/scene/scene.h"
#include "game/battle/actors/weapons.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/views/actor_view.h"

namespace tarsk {
namespace {

// Added to a character's item number to get its effect number: item 105 gives 65.
constexpr int kRoleToSpecialEffect = -40;
constexpr std::string_view kMadeWithoutAPool = "Platform/VideoCard.prefab";

// Effects are left to the clips that play them.
bool IsSpawnedFromAPool(const Mention& mention) {
  if (!mention.IsAddress() || !mention.text.ends_with(".prefab")) return false;
  // Without a holder the mention comes from code, where a prefab address counts whatever function
  // it is passed to.
  if (!mention.holder) return mention.text != kMadeWithoutAPool;
  // In content the member's name decides: actorAddress passes, while effectAddress is left to
  // CheckEffect, which also knows the number to put in.
  return (mention.key.ends_with("Address") && mention.key != "effectAddress") ||
         mention.key == "agePath" || mention.key == "path" || mention.key == "MeleeCutScenePrefab";
}

// The key is a member in content but the called function in code, so Play("Run") arrives here with
// the key Play.
bool NamesAFightersState(const Mention& mention) {
  return mention.key == "animationStateName" || mention.key == "Play" ||
         mention.key.starts_with("CrossFade");
}

// An opponent's special effects are numbered as its configuration, the player's by role.
std::vector<int> SpecialEffectNumbers(const std::string& timelineFile) {
  std::vector<int> numbers;
  for (const auto& [id, actor] : Config().actorConfigs) {
    const bool playsIt = std::ranges::any_of(actor->abilityConfigs, [&](const AbilityConfig& row) {
      return FileAt(row.agePath) == timelineFile;
    });
    // An opponent adds its own id once. The player's configuration adds one number for each
    // character in the shop instead, since any of them may play the timeline.
    if (playsIt && id != ActorInfo::kPlayerConfigId) numbers.push_back(id);
    if (!playsIt || id != ActorInfo::kPlayerConfigId) continue;
    for (const auto& [item, row] : Config().BuyCostConfigMap) {
      if (TypeOfItem(item) == EquipType::Charactor) numbers.push_back(item + kRoleToSpecialEffect);
    }
  }
  return numbers;
}

}  // namespace

void ContentAudit::CheckPools() {
  for (const Mention& mention : mentions_) {
    if (IsSpawnedFromAPool(mention)) {
      // Beside gives an empty text when there is no such member, and CheckPooled then leaves the
      // name unchecked.
      CheckPooled(mention.file, mention.text,
                  mention.Beside(mention.key == "path" ? "name" : "prefabName"));
    }
    if (mention.key == "effectType" && mention.Beside("type").ends_with("EffectPlayClip")) {
      CheckEffect(mention);
    }
  }
}

void ContentAudit::CheckPooled(std::string_view file, const std::string& address,
                               std::string_view name) {
  // The two faults are independent: an address can be preloaded and still be asked for under a
  // name that its pool does not have.
  if (!Service<PoolManager>().Find(address)) Blame(file, address + " is not preloaded");
  if (!name.empty() && name != LastSegment(address)) {
    Blame(file, fmt::format("the pool of {} has no {}", address, name));
  }
}

void ContentAudit::CheckEffect(const Mention& clip) {
  // CheckPools comes here only after Beside has found a type, which takes a holder, so the holder
  // can be dereferenced.
  const auto type = ReadValue<EffectType>((*clip.holder)[clip.key]);
  const EffectConfig* row = Config().EffectAddressMsp.Find(static_cast<int>(type));
  if (!row) return Blame(clip.file, "there is no effect " + clip.text);
  if (clip.Beside("type") == "ActorEffectPlayClip") {
    return CheckPooled(clip.file, row->effectAddress);
  }
  // The number goes in before the first dot, so Slash.prefab with 65 becomes Slash65.prefab. An
  // address has to contain a dot, as inserting at npos throws. A timeline that no actor plays has
  // no numbers and so checks nothing.
  for (const int number : SpecialEffectNumbers(clip.file)) {
    std::string address = row->effectAddress;
    CheckPooled(clip.file, address.insert(address.find('.'), std::to_string(number)));
  }
}

void ContentAudit::CheckShop() {
  for (const auto& [id, item] : Config().BuyCostConfigMap) {
    const std::string place = fmt::format("item {}", id);
    // The highest level must equal the number of upgrade rows, so adding a row calls for
    // attributes for that level on each item.
    if (Profile().GetMaxLevel(id) != std::ssize(Config().UpdateCostConfigMap)) {
      Blame(place, "it lacks attributes for a level that can be bought");
    }
    if (!item.perfab) {
      Blame(place, "it has no model");
    } else if (TypeOfItem(id) != EquipType::Charactor) {
      // The model in the shop and the prefab in the hand are configured apart, and this holds them
      // to the same name.
      CheckPooled(place, InHandAddress(item), item.perfab->root().name + ".prefab");
    }
  }
}

void ContentAudit::CheckObject(const std::string& address, const SceneObject& object) {
  if (object.Get<Animator>()) CheckAnimator(address, object);
  if (const auto* owner = object.Get<BehaviorTreeOwner>()) {
    // CheckTrees reports by throwing, through Fail for one, and not through Blame, so it runs
    // inside Try under this address.
    Try(address, [&] { CheckTrees(*owner); });
  }
  if (const auto* attachment = object.Get<BoneAttachment>()) {
    // The search starts at the parent, so that a mesh on the attached object itself is not taken
    // for the body.
    const MeshRenderer* body = object.parent()->GetInParents<MeshRenderer>();
    if (!body || !body->model || !body->model->FindJoint(attachment->joint)) {
      Blame(address, "there is no joint " + attachment->joint);
    }
  }
  // Children are reported under the address of the whole prefab, which is the file that a reader
  // has to open.
  for (int i = 0; i < object.childCount(); ++i) CheckObject(address, *object.child(i));
}

void ContentAudit::CheckAnimator(const std::string& address, const SceneObject& object) {
  const auto& animator = object.Require<Animator>();
  // A model set on the animator comes before a renderer below it. With neither, each state of the
  // controller is blamed.
  const auto* shown = animator.model ? animator.model.get() : object.GetInChildren<MeshRenderer>();
  for (const auto& [name, state] : animator.controller->states) {
    if (!shown || !shown->model || !shown->model->FindClip(state.clip)) {
      Blame(address, "there is no clip " + state.clip);
    }
  }
  // From here on the object is a fighter. The mentions do not say which fighter they are meant
  // for, so each fighter must have all the states and parameters named.
  if (!object.Get<ActorView>()) return;
  for (const Mention& mention : mentions_) {
    if (NamesAFightersState(mention) && !animator.HasState(mention.text)) {
      Blame(mention.file, "a fighter has no state " + mention.text);
    }
    if (mention.key == "paramName" && !animator.controller->FindParameter(mention.text)) {
      Blame(mention.file, "a fighter has no parameter " + mention.text);
    }
  }
}

// An owner without a tree is a rival's, which gets that of the player's rank.
void ContentAudit::CheckTrees(const BehaviorTreeOwner& owner) {
  const auto& board = (owner.agent ? *owner.agent : owner.object()).Require<Blackboard>();
  // A copy, so that the names added below do not reach the real blackboard. The zeros merely
  // declare a name whose value comes from elsewhere.
  OrderedMap<std::string, Value> variables = board.variables;
  for (const auto& [name, binding] : board.bindings) variables[name] = 0;
  for (const auto& [name, object] : board.objects) variables[name] = 0;
  variables["NeedFindWay"] = true;
  if (owner.tree) return CheckTree(*owner.tree, variables);

  variables["AILevel"] = 1;
  for (const auto& [rank, reward] : Config().RankRewardCfgMap) {
    const AIActorDifficultConfig* row = Config().behaviourTreeMaps.Find(rank);
    // Fail throws, so the first rank without a tree ends the check of this owner.
    if (!row || !row->behaviourTree) Fail(fmt::format("rank {} has no tree", rank));
    CheckTree(*row->behaviourTree, variables);
  }
}

// In play a subtree is only tied to the blackboard when it first runs.
void ContentAudit::CheckTree(const BehaviorTree& tree, OrderedMap<std::string, Value> variables) {
  // Each tree gets a blackboard of its own, which keeps variables declared for one tree from
  // hiding their absence in another.
  auto& board = Service<Scene>().Create("Board").Add<Blackboard>();
  board.Declare(variables);
  tree.Instantiate(board);

  // The tree's own variables replace inherited ones of the same name, and the subtrees below see
  // the result.
  for (const auto& [name, value] : tree.variables) variables[name] = value;
  for (const Mention& mention : mentions_) {
    if (mention.key != "tree" || mention.file != FileAt(tree.assetAddress())) continue;
    // Copied anew for each mention, so that what one subtree is given by its "with" is not visible
    // to the next.
    OrderedMap<std::string, Value> inside = variables;
    if (const std::optional<DataNode> with = mention.holder->Find("with")) {
      for (const auto& [name, value] : with->Members()) inside[std::string(name)] = 0;
    }
    // The recursion ends at trees whose files mention no other tree.
    CheckTree(*Service<ContentLibrary>().Load<BehaviorTree>(mention.text), inside);
  }
}

}  // namespace tarsk
