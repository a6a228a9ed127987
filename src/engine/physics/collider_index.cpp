/*
 * Keeps running colliders in a Bullet bounding volume tree, so that a query visits only the
 * branches near it. Each collider carries its own leaf, the shape it was last indexed with and the
 * placement version that shape belongs to. Moving an object changes nothing here until Refresh or
 * RefreshAll runs, so callers refresh before they rely on Near or ShapeOf.
 */
#include "engine/physics/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

namespace engine {
namespace {

// A collider may move this far before its place in the tree has to change.
constexpr float kSlack = 0.5f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
  const Vec3& center = bounds.center;
  const Vec3 half = bounds.size / 2.0f;
  return btDbvtVolume::FromCE({center.x, center.y, center.z}, {half.x, half.y, half.z});
}

struct Gather : btDbvt::ICollide {
  explicit Gather(std::vector<Collider*>& list) : found(list) {}
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    found.push_back(static_cast<Collider*>(leaf->data));
  }
  std::vector<Collider*>& found;
};

}  // namespace

struct ColliderIndex::Tree {
  btDbvt nodes;
  btNodeStack stack;
};

ColliderIndex::ColliderIndex() : tree_(std::make_unique<Tree>()) {}

ColliderIndex::~ColliderIndex() = default;

void ColliderIndex::Add(Collider& collider) {
  collider.serial_ = nextSerial_++;
  collider.indexedVersion_ = collider.object().placementVersion();
  collider.indexedShape_ = collider.shape();
  collider.leaf_ = tree_->nodes.insert(VolumeOf(collider.indexedShape_.bounds()), &collider);
  all_.push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
  // Clears the leaf pointer in the same step, since the tree frees the node.
  tree_->nodes.remove(static_cast<btDbvtNode*>(std::exchange(collider.leaf_, nullptr)));
  std::erase(all_, &collider);
}

void ColliderIndex::Refresh(Collider& collider) {
  const uint32_t version = collider.object().placementVersion();
  // Stores the new version and compares the old one, so an object that has not moved costs no more
  // than this.
  if (std::exchange(collider.indexedVersion_, version) == version) return;
  collider.indexedShape_ = collider.shape();
  btDbvtVolume volume = VolumeOf(collider.indexedShape_.bounds());
  // Bullet leaves the leaf alone while its volume still contains the new one, and otherwise
  // reinserts it grown by the slack. Candidates may therefore lie a little outside the asked
  // bounds, and callers test the shapes themselves.
  tree_->nodes.update(static_cast<btDbvtNode*>(collider.leaf_), volume, kSlack);
}

void ColliderIndex::RefreshAll() {
  for (Collider* collider : all_) Refresh(*collider);
}

const std::vector<Collider*>& ColliderIndex::Near(const Bounds& bounds) {
  near_.clear();
  Gather gather(near_);
  tree_->nodes.collideTVNoStackAlloc(tree_->nodes.m_root, VolumeOf(bounds), tree_->stack, gather);
  // The tree's own order shifts as leaves are reinserted; sorting by serial keeps results
  // repeatable.
  std::ranges::sort(near_, {}, &Collider::serial_);
  return near_;
}

}  // namespace engine
