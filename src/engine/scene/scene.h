#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/services.h"
#include "engine/scene/behaviour.h"

namespace engine {

// All objects of the running game, and the steps that call their behaviours.
class Scene {
 public:
  Scene();

  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  // A copy of an object and all below it, made from their declared fields, with its local
  // placement kept. References among the originals become references among the copies.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  // Takes in a hierarchy built outside the scene: all its behaviours are created, then enabled.
  SceneObject& Adopt(std::unique_ptr<SceneObject> hierarchy, SceneObject* parent = nullptr);
  void DestroyAll();

  // Scene-wide searches see active objects only, depth first.
  SceneObject* Find(std::string_view name) const;
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    VisitActive(root_, [&](SceneObject& object) {
      if (T* match = object.Get<T>()) found.push_back(match);
    });
    return found;
  }
  template <class T>
  T* FindFirst() const {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  // Inactive ones included.
  int CountObjects() const;

  void RunStarts();
  // Behaviours in the order they started, then delayed calls and routines.
  void RunFrameSteps();
  void RunLateSteps();
  void FreeDestroyed() { destroyed_.clear(); }
  void NotifyPause(bool paused);
  void NotifyQuit();

 private:
  friend class Behaviour;
  friend class SceneObject;

  struct Task {
    Handle<Behaviour> owner;
    bool isCall;
    std::function<bool()> step;
  };

  static void VisitActive(const SceneObject& from, const std::function<void(SceneObject&)>& visit);
  template <class Visit>
  static void VisitTree(SceneObject& from, const Visit& visit);
  template <class Visit>
  void VisitBehaviours(SceneObject& from, const Visit& visit);

  void RefreshActivity(SceneObject& object);
  void Destroy(SceneObject& object);
  void RunTasks();
  static void RunSteps(std::vector<Handle<Behaviour>>& behaviours, void (Behaviour::*step)(),
                       bool Behaviour::*hasStep);

  SceneObject root_{""};
  std::vector<std::unique_ptr<SceneObject>> destroyed_;
  std::vector<Handle<Behaviour>> waitingToStart_;
  std::vector<Handle<Behaviour>> frameSteps_;
  std::vector<Handle<Behaviour>> lateSteps_;
  std::list<Task> tasks_;
  // The snapshots of all walks in progress, innermost last.
  std::vector<Behaviour*> walkStack_;
};

}  // namespace engine
