/*
 * Copies a hierarchy in two passes over one shared table. CopyObjects builds the objects and
 * behaviours, noting which copy stands for which original; CopyFields then fills in the fields and
 * uses the table to redirect references. The order matters, because a field may refer to an object
 * that comes later in the tree.
 */
#include "engine/scene/hierarchy_copy.h"

#include <unordered_map>

#include "engine/base/services.h"
#include "engine/base/type_registry.h"
#include "engine/scene/behaviour.h"

namespace engine {
namespace {

// Fields are copied only once every object exists, so that references find their counterparts.
class HierarchyCopier : public CopyContext {
 public:
  std::unique_ptr<SceneObject> CopyObjects(const SceneObject& original) {
    auto copy = std::make_unique<SceneObject>(original.name);
    copy->layer = original.layer;
    copy->SetActive(original.activeSelf());
    copy->SetLocalPosition(original.localPosition());
    copy->SetLocalRotation(original.localRotation());
    copy->SetLocalScale(original.localScale());
    counterparts_[&original] = copy.get();

    for (const auto& behaviour : original.behaviours()) {
      // The copy is outside the scene, so neither Attach nor SetEnabled runs a callback here.
      Behaviour& twin = copy->Attach(Service<TypeRegistry>().CreateLike(*behaviour));
      twin.SetEnabled(behaviour->enabled());
      counterparts_[behaviour.get()] = &twin;
      twins_.emplace_back(behaviour.get(), &twin);
    }
    for (int i = 0; i < original.childCount(); ++i) copy->AddChild(CopyObjects(*original.child(i)));
    return copy;
  }

  void CopyFields() const {
    for (const auto& [original, twin] : twins_) {
      Fields::Of(*twin).CopyFrom(Fields::Of(*original), *this);
    }
  }

  // Null, or a target outside the copied hierarchy, has no entry and comes back unchanged, so such
  // a reference is shared with the original.
  Tracked* Counterpart(Tracked* original) const override {
    const auto found = counterparts_.find(original);
    return found == counterparts_.end() ? original : found->second;
  }

 private:
  // Keyed by the Tracked base, so that one lookup serves handles to objects and to behaviours
  // alike.
  std::unordered_map<const Tracked*, Tracked*> counterparts_;
  std::vector<std::pair<const Behaviour*, Behaviour*>> twins_;
};

}  // namespace

std::unique_ptr<SceneObject> CopyHierarchy(const SceneObject& original) {
  HierarchyCopier copier;
  std::unique_ptr<SceneObject> copy = copier.CopyObjects(original);
  copier.CopyFields();
  return copy;
}

}  // namespace engine
