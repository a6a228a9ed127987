/*
 * Keeps copies of scene objects for reuse, so that spawning needs a new copy only when no idle one
 * is left. A copy goes from idle to spawned, and by way of leaving back to idle. Activating or
 * hiding an object can run code that calls back into the same pool, so states are set before such
 * calls and copies are referred to by index where the vector may change.
 */
#include "engine/assets/pool_manager.h"

#include <algorithm>

#include "engine/scene/hierarchy_copy.h"
#include "engine/scene/scene.h"

namespace engine {

bool ObjectPool::HasOriginal(const SceneObject& original) const {
  return std::ranges::count(originals_, &original, &Handle<SceneObject>::get) > 0;
}

void ObjectPool::AddOriginal(SceneObject& original, int preloadCount) {
  originals_.emplace_back(&original);
  for (int i = 0; i < preloadCount; ++i) AddCopy(original);
}

size_t ObjectPool::AddCopy(SceneObject& original) {
  std::unique_ptr<SceneObject> hidden = CopyHierarchy(original);
  // Hidden before it is adopted, so it enters the scene inactive.
  hidden->SetActive(false);
  SceneObject& copy = Service<Scene>().Adopt(std::move(hidden), &home());
  copies_.push_back({&copy, &original, State::kIdle});
  return copies_.size() - 1;
}

size_t ObjectPool::IdleCopyOf(SceneObject& original) {
  for (size_t i = 0; i < copies_.size(); ++i) {
    // A copy whose handle no longer leads to an object is passed over, and is not replaced until a
    // spawn finds none idle.
    const Copy& copy = copies_[i];
    if (copy.state == State::kIdle && copy.object && copy.original.get() == &original) return i;
  }
  return AddCopy(original);
}

SceneObject* ObjectPool::Spawn(std::string_view name) {
  // When two originals share a name, the one added first is used.
  const auto named = std::ranges::find_if(
      originals_, [&](const Handle<SceneObject>& each) { return each && each->name == name; });
  if (named == originals_.end()) return nullptr;

  SceneObject& original = **named;
  Copy& copy = copies_[IdleCopyOf(original)];
  // Marked before the object is activated, so a nested spawn cannot pick this copy. `copy` must
  // not be used after that, as such a spawn may grow copies_ and move its elements.
  copy.state = State::kSpawned;
  SceneObject& object = *copy.object;
  // Despawn leaves a copy where it was, so parent and placement are set anew each time.
  object.SetParent(&home(), false);
  object.SetLocalPosition(original.localPosition());
  object.SetLocalRotation(original.localRotation());
  object.SetLocalScale(original.localScale());
  object.SetActive(true);
  return &object;
}

bool ObjectPool::Despawn(SceneObject& object) {
  for (size_t i = 0; i < copies_.size(); ++i) {
    if (copies_[i].object.get() != &object || copies_[i].state != State::kSpawned) continue;
    // Its disable callbacks may spawn from this pool, and must not be handed this very copy.
    copies_[i].state = State::kLeaving;
    object.SetActive(false);
    // The callbacks may have destroyed the pool, which empties copies_.
    if (i < copies_.size()) copies_[i].state = State::kIdle;
    return true;
  }
  return false;
}

void ObjectPool::Destroy() {
  // The list is emptied first, so code run by these calls finds no copies here.
  for (const Copy& copy : std::exchange(copies_, {})) {
    if (copy.object) copy.object->Destroy();
  }
  if (home_) home_->Destroy();
}

ObjectPool* PoolManager::Find(std::string_view name) {
  const auto found = pools_.find(name);
  return found == pools_.end() ? nullptr : &found->second;
}

ObjectPool& PoolManager::Create(std::string name, SceneObject& home) {
  if (Find(name)) Fail("there already is a pool named " + name);
  return pools_.emplace(std::move(name), ObjectPool(home)).first->second;
}

void PoolManager::DestroyAll() {
  for (auto& [name, pool] : std::exchange(pools_, {})) pool.Destroy();
}

}  // namespace engine
