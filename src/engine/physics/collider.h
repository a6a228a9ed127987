#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A solid that follows its object, or with `isTrigger` a volume that only notices what enters it.
class Collider : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  // As it stands in the world now.
  Shape shape() const;
  Bounds bounds() const { return shape().bounds(); }

  bool isTrigger = false;
  Vec3 center{};

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual Shape::Kind kind() const = 0;
  virtual Vec3 HalfSize(const Vec3& scale) const = 0;

 private:
  friend class ColliderIndex;

  void* leaf_ = nullptr;
  uint32_t indexedVersion_ = 0;
  uint64_t serial_ = 0;
  Shape indexedShape_;
};

class BoxCollider : public Collider {
 public:
  void DeclareFields(Fields& f) override;

  Vec3 size{1};

 private:
  Shape::Kind kind() const override { return Shape::Kind::kBox; }
  Vec3 HalfSize(const Vec3& scale) const override { return size * scale / 2.0f; }
};

class SphereCollider : public Collider {
 public:
  void DeclareFields(Fields& f) override;

  float radius = 0.5f;

 private:
  Shape::Kind kind() const override { return Shape::Kind::kCapsule; }
  Vec3 HalfSize(const Vec3& scale) const override;
};

class CylinderCollider : public Collider {
 public:
  void DeclareFields(Fields& f) override;

  float radius = 0.5f;
  float height = 2;

 protected:
  Vec3 HalfSize(const Vec3& scale) const override;

 private:
  Shape::Kind kind() const override { return Shape::Kind::kCylinder; }
};

// `height` includes the two round ends.
class CapsuleCollider : public CylinderCollider {
 private:
  Shape::Kind kind() const override { return Shape::Kind::kCapsule; }
  Vec3 HalfSize(const Vec3& scale) const override;
};

// Implemented by behaviours that want to hear of the contacts of a collider on their object.
// Contacts arise only where one side is a character controller or has a rigid body.
class ContactListener {
 public:
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // Not called when either side is disabled.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
