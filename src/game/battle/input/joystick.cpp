/*
 * Sets up the touch controls and turns taps on the two attack buttons into attacks. JoyStickSystem
 * stores the stick's parts at the start and the buttons when the profile modules are complete,
 * which in turn sets off ButtonControlSystem to connect them. InputEvent keeps one JoyTouchEvent
 * and replaces it with each pointer event, which is what TouchEventSystem reacts to.
 */
#include "game/battle/input/joystick.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"

namespace tarsk {

void InputEvent::Record(const PointerEvent& pointer, PointerMoveType type) {
  World().input().ReplaceJoyTouchEvent(pointer, type);
}

JoyStickSystem::JoyStickSystem(Contexts& contexts) : WorldSystem(contexts) {
  EventUtil::AddListener(EmEvent::MODULE_COMPLETE, this, &JoyStickSystem::OnModuleComplete);
}

void JoyStickSystem::Initialize() {
  // UIGeneric comes from UI3DSystem, so that system has to be initialized before this one.
  if (!uI().hasUIGeneric()) return;
  const UIGeneric& screen = uI().uIGeneric();
  SceneObject* area = screen.rootCanvas->object().Find("joystickRect");
  SceneObject* stick = area ? area->Find("joyStick") : nullptr;
  if (!stick) return;

  auto& canvas = stick->Require<Canvas>();
  // The stick stays invisible until a press places it under the finger.
  canvas.SetEnabled(false);
  input().ReplaceJoyStick(area, screen.uiCamera, &canvas, stick, stick->Find("joystickCircle"),
                          stick->Find("joystickBg"), stick->Find("joystickPoint"));
  // Starting at none lets the keys steer until the first touch.
  input().ReplaceJoyTouchEvent({}, PointerMoveType::none);
}

void JoyStickSystem::OnModuleComplete() {
  if (!input().hasJoyStick()) return;
  const SceneObject& area = *input().joyStick().joyStickRect;
  SceneObject* melee = area.Find("Attack");
  SceneObject* hook = area.Find("Arrows");
  SceneObject* block = area.Find("touchBlock");
  // The component is stored only when all three parts are there.
  if (melee && hook && block) input().ReplaceContollBtn(melee, hook, block);
}

ButtonControlSystem::ButtonControlSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {InputMatcher::ContollBtn().Added()}) {}

void ButtonControlSystem::Execute(EntitySpan<InputEntity> entities) {
  const RoleModule* profile = FindProfile();
  // Any control type but 0 leaves the buttons unconnected, as does a missing profile.
  if (!profile || profile->GetResData(EmRes::controlType) != 0) return;
  for (InputEntity& entity : entities) {
    Bind(entity.contollBtn().meleeAttack, &ButtonControlSystem::OnMeleeTouch);
    Bind(entity.contollBtn().hookAttack, &ButtonControlSystem::OnHookTouch);
  }
}

void ButtonControlSystem::Bind(const Handle<SceneObject>& control,
                               void (ButtonControlSystem::*onClick)()) {
  if (!control) return;
  control->SetActive(true);
  control->Require<Button>().onClick.Connect(*this, onClick);
}

void ButtonControlSystem::OnMeleeTouch() {
  GameEntity* player = FindPlayer();
  // A tap during a melee attack is dropped, so it can't set the attack back to its first stage.
  if (player && !player->hasMeleeAttackStatus()) {
    player->AddMeleeAttackStatus(MeleeAttackStage::MeleeAttackStage1);
  }
}

void ButtonControlSystem::OnHookTouch() {
  if (const GameEntity* player = FindPlayer()) {
    // Whether the player may throw is not asked here, because ActorCMDHandlerSystem decides that
    // for every command.
    game().CreateEntity().AddTarskHooKAttackCMD(player->actorId().id);
  }
}

}  // namespace tarsk
