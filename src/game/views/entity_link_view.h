#pragma once

#include "engine/scene/behaviour.h"
#include "game/core/pools/pooled_object.h"
#include "game/world/contexts.h"

namespace tarsk {

// Ties its object to one entity. Disabling it, as a return to its pool does, destroys that entity.
class EntityLinkView : public Behaviour, public IPooledView {
 public:
  // An Error when the object is linked already.
  virtual void Link(Contexts& contexts, Entity& linked);
  virtual void UnLink();
  // Destroys the object, and leaves the entity alive.
  virtual void DestroyView();

  bool IsLinked() const override { return static_cast<bool>(entity_); }
  Entity* entity() const { return entity_.get(); }
  void ReturnToPool();

 protected:
  virtual void OnViewEnable() {}
  // The entity is still linked and whole.
  virtual void OnViewDisable() {}

  // Null unless the linked entity is an E.
  template <class E>
  E* EntityAs() const {
    return dynamic_cast<E*>(entity_.get());
  }

 private:
  void OnEnable() final { OnViewEnable(); }
  void OnDisable() final;

  Handle<Entity> entity_;
};

}  // namespace tarsk
