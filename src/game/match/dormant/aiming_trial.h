#pragma once

#include <memory>

#include "engine/assets/template.h"
#include "engine/physics/collider.h"
#include "game/world/fwd.h"

// Three scripts for a scene of their own, in which the space key tries out leading a target.
namespace tarsk {

// The target: it sets off in a random direction.
class VAttrB : public Behaviour {
 public:
  static constexpr float kSpeed = 3;

  Vec3 velocity{};

 private:
  void OnFrame() override;
};

// The shooter: a moment later it fires a ball at where the target will be.
class VAttr : public Behaviour {
 public:
  static constexpr float kShotSpeed = 5;

  void DeclareFields(Fields& f) override;

  Handle<VAttrB> target;
  // Carries a Ball, a RigidBody and a trigger.
  std::shared_ptr<Template> ball;

 private:
  void OnFrame() override;
  Vec3 MeetingPoint() const;
  void Fire();
};

// On touching the target it stops the shooter and colours the target green.
class Ball : public Behaviour, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override;

  Handle<VAttr> shooter;
};

}  // namespace tarsk
