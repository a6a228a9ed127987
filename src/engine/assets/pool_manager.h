#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// Copies of one or more originals, hidden below one object until they are spawned.
class ObjectPool {
 public:
  explicit ObjectPool(SceneObject& home) : home_(&home) {}

  SceneObject& home() const { return *home_; }
  bool HasOriginal(const SceneObject& original) const;
  void AddOriginal(SceneObject& original, int preloadCount);

  // An active copy of the original of that name, placed as the original is but below home(); the
  // pool grows when none is idle. Null when it has no such original.
  SceneObject* Spawn(std::string_view name);
  // Hides a spawned copy where it is. Says false, and does nothing, for any other object.
  bool Despawn(SceneObject& object);
  // With its copies and its home object.
  void Destroy();

 private:
  enum class State { kIdle, kSpawned, kLeaving };
  struct Copy {
    Handle<SceneObject> object;
    Handle<SceneObject> original;
    State state;
  };

  size_t AddCopy(SceneObject& original);
  size_t IdleCopyOf(SceneObject& original);

  Handle<SceneObject> home_;
  std::vector<Handle<SceneObject>> originals_;
  std::vector<Copy> copies_;
};

// The pools, by name.
class PoolManager {
 public:
  ObjectPool* Find(std::string_view name);
  // An error when the name is taken.
  ObjectPool& Create(std::string name, SceneObject& home);
  void DestroyAll();

 private:
  std::map<std::string, ObjectPool, std::less<>> pools_;
};

}  // namespace engine
