/*
 * Owns the object tree and calls the behaviours in it. Objects enter through Adopt, which creates
 * all behaviours before enabling them, and leave through Destroy, which disables, detaches and
 * expires them but keeps their memory until FreeDestroyed. Enabled behaviours wait for RunStarts,
 * which passes them on to the lists of frame and late steps. Callbacks may change the tree at
 * almost any point, so the walks here use snapshots, handles and repeated checks.
 */
#include "engine/scene/scene.h"

#include "engine/base/log.h"
#include "engine/scene/hierarchy_copy.h"

namespace engine {

// Set by hand, as RefreshActivity reads the parent's state and the root has no parent.
Scene::Scene() { root_.isSceneRoot_ = root_.inScene_ = root_.activeInHierarchy_ = true; }

// Parents come before their children. The visitor must not change the tree, whose child lists are
// being iterated.
template <class Visit>
void Scene::VisitTree(SceneObject& from, const Visit& visit) {
  visit(from);
  for (const auto& child : from.children_) VisitTree(*child, visit);
}

// Walks a snapshot, as the visitor calls out to code that may change the hierarchy.
template <class Visit>
void Scene::VisitBehaviours(SceneObject& from, const Visit& visit) {
  // Nested walks share the vector: if the outer one holds 5 entries, an inner one starts at index
  // 5 and cuts back to 5 when done.
  const size_t begin = walkStack_.size();
  VisitTree(from, [this](SceneObject& object) {
    for (const auto& behaviour : object.behaviours_) walkStack_.push_back(behaviour.get());
  });
  // Goes by index, as a nested walk may make the vector reallocate. The pointers stay good because
  // destroyed objects are not freed until FreeDestroyed.
  for (size_t i = begin, end = walkStack_.size(); i < end; ++i) {
    RunLoggingErrors([&] { visit(*walkStack_[i]); });
  }
  walkStack_.resize(begin);
}

void Scene::VisitActive(const SceneObject& from, const std::function<void(SceneObject&)>& visit) {
  for (const auto& child : from.children_) {
    // An inactive object hides everything below it; the state of the starting object itself is not
    // looked at.
    if (!child->activeSelf_) continue;
    visit(*child);
    VisitActive(*child, visit);
  }
}

SceneObject& Scene::Create(std::string name, SceneObject* parent) {
  return Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
  return Adopt(CopyHierarchy(original), parent);
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> hierarchy, SceneObject* parent) {
  if (parent && !parent->inScene_) Fail("the parent of a new object is not in the scene");
  SceneObject& object = (parent ? *parent : root_).AddChild(std::move(hierarchy));
  // Marked before the first OnCreate, so that a callback can already destroy any object of the new
  // hierarchy or give it a new parent.
  VisitTree(object, [](SceneObject& each) { each.inScene_ = true; });
  VisitBehaviours(object, [](Behaviour& behaviour) { behaviour.Create(); });
  RefreshActivity(object);
  return object;
}

void Scene::RefreshActivity(SceneObject& object) {
  const auto shouldBeActive = [](const SceneObject& each) {
    return each.inScene_ && each.activeSelf_ && each.parent_->activeInHierarchy_;
  };
  // Activity below depends on this object's, so if this one has not changed there is nothing to
  // pass down.
  if (object.activeInHierarchy_ == shouldBeActive(object)) return;
  // All flags are settled, parents first, before any callback runs, so OnEnable and OnDisable see
  // a consistent tree.
  VisitTree(object, [&](SceneObject& each) { each.activeInHierarchy_ = shouldBeActive(each); });
  VisitBehaviours(object, [](Behaviour& behaviour) { behaviour.Refresh(); });
}

void Scene::Destroy(SceneObject& object) {
  // OnDisable runs while the object still has its place in the scene. It may destroy the object
  // itself, hence the check that follows.
  object.SetActive(false);
  if (!object.inScene_) return;

  VisitTree(object, [](SceneObject& each) { each.inScene_ = false; });
  // Catches an object that an OnDisable above made active again.
  RefreshActivity(object);
  destroyed_.push_back(object.LeaveParent());
  VisitBehaviours(object, [](Behaviour& behaviour) {
    // A behaviour that never had its OnCreate gets no OnDestroy either.
    if (behaviour.created_) behaviour.OnDestroy();
  });
  // Handles expire only now, so they still lead to the objects during OnDestroy.
  VisitTree(object, [](SceneObject& each) {
    each.Expire();
    for (const auto& behaviour : each.behaviours_) behaviour->Expire();
  });
}

// Everything is disabled before anything is destroyed, so that no callback finds a neighbour gone.
void Scene::DestroyAll() {
  std::vector<Handle<SceneObject>> topLevel;
  // Handles, since one object's OnDisable may destroy another in the list.
  for (const auto& child : root_.children_) topLevel.emplace_back(child.get());
  for (const Handle<SceneObject>& object : topLevel) {
    if (object) object->SetActive(false);
  }
  while (!root_.children_.empty()) Destroy(*root_.children_.back());
  tasks_.clear();
  FreeDestroyed();
}

SceneObject* Scene::Find(std::string_view name) const {
  SceneObject* found = nullptr;
  VisitActive(root_, [&](SceneObject& object) {
    // The walk cannot stop early, so the first match is kept and later ones are passed over.
    if (!found && object.name == name) found = &object;
  });
  return found;
}

int Scene::CountObjects() const {
  int count = 0;
  for (const auto& top : root_.children_) VisitTree(*top, [&](SceneObject&) { ++count; });
  return count;
}

void Scene::RunStarts() {
  // The list grows when one start enables another behaviour.
  for (size_t i = 0; i < waitingToStart_.size(); ++i) {
    // A copy, because OnStart may enable others and so move the vector's contents.
    const Handle<Behaviour> handle = waitingToStart_[i];
    Behaviour* behaviour = handle.get();
    // Skips the destroyed, the already started, and those disabled meanwhile, which Refresh queues
    // again when they next run.
    if (!behaviour || !behaviour->running_ || behaviour->started_) continue;
    behaviour->started_ = true;
    // One whose start fails gets no steps, which would count on what the start prepares.
    RunLoggingErrors([&] {
      behaviour->OnStart();
      frameSteps_.push_back(handle);
      lateSteps_.push_back(handle);
    });
  }
  waitingToStart_.clear();
}

// Calls one kind of step on all that run. Disabled behaviours keep their place in the order. The
// list must not grow meanwhile, so no step may call RunStarts.
void Scene::RunSteps(std::vector<Handle<Behaviour>>& behaviours, void (Behaviour::*step)(),
                     bool Behaviour::*hasStep) {
  for (const Handle<Behaviour>& handle : behaviours) {
    Behaviour* behaviour = handle.get();
    if (behaviour && behaviour->running_) RunLoggingErrors([&] { (behaviour->*step)(); });
  }
  // The base class's step clears its flag, so a behaviour without an override leaves the list
  // after one call.
  std::erase_if(behaviours, [&](const Handle<Behaviour>& b) { return !b || !(*b.*hasStep); });
}

void Scene::RunFrameSteps() {
  RunSteps(frameSteps_, &Behaviour::OnFrame, &Behaviour::hasFrameStep_);
  RunTasks();
}

void Scene::RunLateSteps() {
  RunSteps(lateSteps_, &Behaviour::OnLateFrame, &Behaviour::hasLateStep_);
}

void Scene::RunTasks() {
  auto task = tasks_.begin();
  // The count is taken beforehand, so tasks added by a step wait for the next run. A list keeps
  // the iterator valid while they are added.
  for (size_t left = tasks_.size(); left > 0; --left) {
    bool goesOn = false;
    // Only the owner's existence counts, so tasks go on while it is disabled. A step that throws
    // leaves goesOn false and is dropped.
    if (task->owner) RunLoggingErrors([&] { goesOn = task->step(); });
    task = goesOn ? std::next(task) : tasks_.erase(task);
  }
}

void Scene::NotifyPause(bool paused) {
  VisitBehaviours(root_, [paused](Behaviour& behaviour) {
    if (behaviour.running_) behaviour.OnApplicationPause(paused);
  });
}

void Scene::NotifyQuit() {
  VisitBehaviours(root_, [](Behaviour& behaviour) {
    if (behaviour.running_) behaviour.OnApplicationQuit();
  });
}

}  // namespace engine
