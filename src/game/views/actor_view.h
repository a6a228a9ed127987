#pragma once

#include "game/views/entity_link_view.h"

namespace tarsk {

class FanShowCtrl;
class ShootTextProController;

// An actor's body. It follows the entity's Position and Rotation, and writes back where walls and
// other bodies let it go.
class ActorView : public EntityLinkView, public IPositionListener, public IRotationListener {
 public:
  static constexpr int kNoActorId = -1;

  void DeclareFields(Fields& f) override;

  void Link(Contexts& contexts, Entity& linked) override;
  void UnLink() override;
  void OnPosition(GameEntity& moved, Vec3 value) override;
  void OnRotation(GameEntity& turned, Quat rotation) override;

  int goInstanceId() const { return object().instanceId(); }
  GameEntity* gameEntity() const { return EntityAs<GameEntity>(); }
  GameEntity* GetGameEntity() const { return gameEntity(); }
  int actorId() const;

  Handle<SceneObject> actorMeleeWeapon;
  Handle<SceneObject> actorHookWeapon;
  Handle<SceneObject> actorMeleePlaceHolder;
  // It has one child of its own, ahead of the hook.
  Handle<SceneObject> actorHookPlaceHolder;
  Handle<SceneObject> effectPosition;
  Handle<SceneObject> moveEffect;
  Handle<SceneObject> bodyObj;
  Handle<SceneObject> bodyAni;
  // These two are added by the body's first set-up, and stay with it.
  Handle<FanShowCtrl> fanShowCtrl;
  Handle<ShootTextProController> shootTextProController;

 protected:
  void OnViewEnable() override;
};

struct ActorViewExtension {
  static ActorView* GetActorView(const SceneObject& object) { return object.Get<ActorView>(); }
};

}  // namespace tarsk
