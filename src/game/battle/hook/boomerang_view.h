#pragma once

#include "engine/physics/bodies.h"
#include "game/views/entity_link_view.h"

namespace tarsk {

// A thrown hook. It catches the first actor it touches, and lets go when it is put away.
class BoomerangView : public EntityLinkView, public ContactListener {
 public:
  static bool IsAIOrPlayer(const SceneObject& other);

  // Sends it off the way it faces.
  void Shoot();
  // From now on it passes through walls.
  void TurnBack();
  void GetHook(GameEntity& target);
  void Recycle();

  void OnCollisionEnter(Collider& other) override;
  void OnTriggerEnter(Collider& other) override;

  Handle<RigidBody> rigidbody;

 private:
  void OnCreate() override { _localScale = object().localScale(); }
  void OnViewDisable() override;

  // Null unless the hook is out.
  BoomerangComponent* flight() const;
  void IgnoreOwner(bool ignore);

  Vec3 _localScale{1};
  Handle<GameEntity> _actorE;
};

// Puts a caught actor where its hook holds it now.
void DragAlong(GameEntity& caught);

}  // namespace tarsk
