/*
 * Manages one object's place in the tree and the behaviours attached to it. Parents own their
 * children, and AddChild and LeaveParent hand that ownership over. An object outside the scene
 * merely records changes; inside it, changes of activity, parent or behaviours also go to the
 * Scene or the behaviour, which runs the callbacks due.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/services.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// One counter serves all objects; the first id it gives is 1.
struct InstanceIds {
  int last = 0;
};

}  // namespace

SceneObject::SceneObject(std::string itsName)
    : name(std::move(itsName)), instanceId_(++LazyService<InstanceIds>().last) {}

// Defined here, where Behaviour is a complete type, as deleting the owned behaviours requires.
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Outside the scene only the flag changes; Adopt works out the activity later.
  if (inScene_) Service<Scene>().RefreshActivity(*this);
}

void SceneObject::Destroy() {
  // Does nothing for an object already destroyed or not yet adopted, which its holder frees.
  if (inScene_) Service<Scene>().Destroy(*this);
}

SceneObject* SceneObject::child(int index) const {
  return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

// Takes a path such as "arm/hand", one name per level, and sees inactive objects too. If the first
// "arm" has no "hand", the next child named "arm" is tried.
SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlacement) {
  if (!inScene_ || (parent && !parent->inScene_)) {
    Fail(fmt::format("\"{}\" or its new parent is not in the scene", name));
  }
  // Starts at the new parent itself, so an object cannot become its own parent either. A cycle
  // would cut it off from the root.
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == this) Fail(fmt::format("\"{}\" cannot be put below itself", name));
  }

  Scene& scene = Service<Scene>();
  // A copy, as the cached placement is rebuilt once the object has moved.
  const WorldPlacement before = world();
  (parent ? *parent : scene.root_).AddChild(LeaveParent());
  if (keepWorldPlacement) {
    // The fourth column of the matrix is the world position.
    SetPosition(before.matrix[3]);
    SetRotation(before.rotation);
    const Vec3 above = parent_->scale();
    // A world scale of 6 under a parent of scale 2 becomes 3 locally. With a zero on any axis of
    // the parent the division has no answer, and the local scale stays.
    if (above.x * above.y * above.z != 0) SetLocalScale(before.scale / above);
  }
  // The new parent's activity may differ from the old one's; callbacks run only after the
  // placement is settled.
  scene.RefreshActivity(*this);
}

// Links and takes ownership only; the scene flag and activity are left to the caller.
SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  child->MarkWorldStale();
  return *children_.emplace_back(std::move(child));
}

// Needs a parent. The caller becomes the owner, and dropping the result would delete this object.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& attached = *behaviours_.emplace_back(std::move(behaviour));
  attached.object_ = this;
  // Outside the scene the callbacks wait for Adopt, when fields and references can be complete.
  if (inScene_) {
    attached.Create();
    attached.Refresh();
  }
  return attached;
}

void SceneObject::FailMissing(const std::type_info& type) const {
  Fail(fmt::format("\"{}\" has no behaviour of type {}", name, type.name()));
}

}  // namespace engine
