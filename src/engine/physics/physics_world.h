#pragma once

#include <array>
#include <vector>

#include "engine/base/walk_list.h"
#include "engine/physics/bodies.h"
#include "engine/physics/collider_index.h"

namespace engine {

class TypeRegistry;

// Moves the rigid bodies, gathers the contacts, and only then delivers them.
class PhysicsWorld {
 public:
  PhysicsWorld() { contactMasks_.fill(LayerMask::All()); }

  // In equal steps no longer than Clock::kFixedDeltaTime that add up to the frame, so that bodies
  // move evenly at any frame rate.
  void Advance(float seconds);

  // Fills `hits`, nearest first, with every collider on those layers that the sphere touches on its
  // way, those it overlaps at its start included.
  void SphereCast(const Vec3& origin, float radius, const Vec3& direction, float distance,
                  LayerMask layers, std::vector<Handle<Collider>>& hits);

  // Lasts until it is undone or either collider is destroyed.
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  // From now on only these layers touch one another; at first all do.
  void SetContactLayers(const std::vector<std::pair<Layer, LayerMask>>& touching);

 private:
  friend class Collider;
  friend class CharacterController;
  friend class RigidBody;

  struct Contact {
    bool Joins(const Collider* one, const Collider* other) const {
      return (a.get() == one && b.get() == other) || (a.get() == other && b.get() == one);
    }
    bool operator==(const Contact& other) const {
      return isTrigger == other.isTrigger && Joins(other.a.get(), other.b.get());
    }

    Handle<Collider> a;
    Handle<Collider> b;
    bool isTrigger = false;
  };

  bool MayTouch(const Collider& a, const Collider& b) const;
  void Remove(Collider& collider);
  void Step(float seconds);
  void Sweep(RigidBody& body, float seconds);
  // Says whether a solid stands in the way of `motion`.
  bool GatherContacts(Collider& collider, const Shape& shape, const Vec3& motion,
                      bool onlyTriggers);
  void DeliverContacts();

  ColliderIndex index_;
  WalkList<CharacterController> characters_;
  WalkList<RigidBody> bodies_;
  std::array<LayerMask, LayerNames::kMostLayers> contactMasks_;
  std::vector<Contact> ignored_;
  std::vector<Contact> touching_;
  std::vector<Contact> touchedBefore_;
  std::vector<std::pair<Contact, void (ContactListener::*)(Collider&)>> news_;
};

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace engine
