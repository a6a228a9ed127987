/*
 * Enters the view behaviours in the type registry, each under a text name that equals its class
 * name.
 */
#include "game/views/view_types.h"

#include "engine/base/type_registry.h"
#include "game/views/actor_status_binder.h"
#include "game/views/actor_view.h"
#include "game/views/camera_control.h"
#include "game/views/dormant/range_shapes.h"
#include "game/views/dormant/scene_scripts.h"
#include "game/views/fan_show_ctrl.h"
#include "game/views/floating_text/shoot_text_pro_controller.h"
#include "game/views/hud_view.h"

namespace tarsk {

// The names are plain strings, so renaming a class does not change its entry, and a lookup by the
// old text still depends on it. A new behaviour needs its header above and a line here.
void RegisterViewTypes(TypeRegistry& types) {
  types.Add<ActorStatusBinder>("ActorStatusBinder");
  types.Add<ActorView>("ActorView");
  types.Add<ArrowLine>("ArrowLine");
  types.Add<BezierLine>("BezierLine");
  types.Add<CameraControl>("CameraControl");
  types.Add<CirLine>("CirLine");
  types.Add<DrawHalfCycle>("DrawHalfCycle");
  types.Add<EntityLinkView>("EntityLinkView");
  types.Add<FanShowCtrl>("FanShowCtrl");
  types.Add<HudView>("HudView");
  types.Add<ScaleAnimator>("ScaleAnimator");
  types.Add<SceneActorConfig>("SceneActorConfig");
  types.Add<ShootTextComponent>("ShootTextComponent");
  types.Add<ShootTextProController>("ShootTextProController");
  types.Add<TestShootTextPro>("TestShootTextPro");
}

}  // namespace tarsk
