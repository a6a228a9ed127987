#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Finds the running colliders near a place. What it hands out is only for use before any callback.
class ColliderIndex {
 public:
  ColliderIndex();
  ~ColliderIndex();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Catches up with objects that have moved.
  void Refresh(Collider& collider);
  void RefreshAll();

  // Those whose bounds touch `bounds`, in the order they were added; good until the next call.
  const std::vector<Collider*>& Near(const Bounds& bounds);
  static const Shape& ShapeOf(const Collider& collider) { return collider.indexedShape_; }

 private:
  struct Tree;

  std::unique_ptr<Tree> tree_;
  std::vector<Collider*> all_;
  std::vector<Collider*> near_;
  uint64_t nextSerial_ = 0;
};

}  // namespace engine
