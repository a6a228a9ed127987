#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace engine {

class Behaviour;

// A named place in the hierarchy, with the behaviours on it. Objects come from Scene::Create and
// Scene::Instantiate. A pointer or reference to one is good until the end of the frame; keep a
// Handle for longer.
class SceneObject final : public Tracked {
 public:
  explicit SceneObject(std::string itsName);
  ~SceneObject();

  // Positive, and never given to another object.
  int instanceId() const { return instanceId_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs the behaviours' callbacks at once, down the hierarchy.
  void SetActive(bool active);
  // Disables and destroys it and all below it at once; the memory is freed after the frame.
  void Destroy();

  SceneObject* parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Null when there is no such child.
  SceneObject* child(int index) const;
  // By a path such as "hp/hp", inactive children included.
  SceneObject* Find(std::string_view path) const;
  // Makes it the last child of `parent`, or a top-level object for null.
  void SetParent(SceneObject* parent, bool keepWorldPlacement = true);
  // For building a hierarchy that is not in the scene yet.
  SceneObject& AddChild(std::unique_ptr<SceneObject> child);

  // The first behaviour that is a T, which may be an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& behaviour : behaviours_) {
      if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
    }
    return nullptr;
  }
  // The same for a behaviour that must be there.
  template <class T>
  T& Require() const {
    T* match = Get<T>();
    if (!match) FailMissing(typeid(T));
    return *match;
  }
  // On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }
  // On this object or below it, depth first, inactive ones included.
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (size_t i = 0; !match && i < children_.size(); ++i) {
      match = children_[i]->GetInChildren<T>();
    }
    return match;
  }
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);

  Vec3 position() const { return world().matrix[3]; }
  const Quat& rotation() const { return world().rotation; }
  // The product of the local scales above it, which is exact unless it is sheared.
  const Vec3& scale() const { return world().scale; }
  const Mat4& worldMatrix() const { return world().matrix; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  Vec3 TransformPoint(const Vec3& local) const { return worldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(const Vec3& point) const;
  // Differs from its earlier values whenever the world placement may have changed.
  uint32_t placementVersion() const { return world().version; }

  std::string name;
  Layer layer = Layer::kDefault;

 private:
  friend class Scene;

  struct WorldPlacement {
    Mat4 matrix{1};
    Quat rotation;
    Vec3 scale{1};
    uint32_t version = 0;
  };

  const WorldPlacement& world() const {
    if (worldIsStale_) RefreshWorld();
    return world_;
  }
  void RefreshWorld() const;
  void MarkWorldStale();
  std::unique_ptr<SceneObject> LeaveParent();
  [[noreturn]] void FailMissing(const std::type_info& type) const;

  int instanceId_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool inScene_ = false;
  bool isSceneRoot_ = false;
  mutable bool worldIsStale_ = true;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  Vec3 localPosition_{0};
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable WorldPlacement world_;
};

}  // namespace engine
