#pragma once

#include "engine/physics/collider.h"

namespace engine {

// An upright capsule that walks: it stands on floors and slides along walls and other characters.
// It is also its object's collider.
class CharacterController : public CapsuleCollider {
 public:
  // Does nothing while it is not running.
  void Move(const Vec3& motion);
  // Moves a body that something else carries while the controller is off: walls and floors still
  // stop it and it slides along them, but characters let it through.
  void Carry(const Vec3& motion);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Slide(const Vec3& motion, bool yieldsToCharacters);
  // Says whether it had to give way sideways, which may have put it into something else.
  bool PushOut(Shape& shape, float mostFromCharacters);
};

// Moves its object at a velocity, with no gravity or spin. It is swept, so its collider passes
// through nothing unnoticed, and a solid one stops at the solid it runs into.
class RigidBody : public Behaviour {
 public:
  Vec3 position() const { return object().position(); }
  void SetPosition(const Vec3& position) { object().SetPosition(position); }

  Vec3 velocity{};

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// How many steps cover `distance` without `shape` ever jumping over anything.
int SweepSteps(const Shape& shape, float distance);

}  // namespace engine
