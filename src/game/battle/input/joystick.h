#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/scene/behaviour.h"
#include "game/world/world_system.h"

namespace tarsk {

// Records the last pointer event on the joystick's area.
class InputEvent : public Behaviour, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& e) override { Record(e, PointerMoveType::pointerDown); }
  void OnPointerUp(const PointerEvent& e) override { Record(e, PointerMoveType::pointerUp); }
  void OnBeginDrag(const PointerEvent& e) override { Record(e, PointerMoveType::beginDrag); }
  void OnDrag(const PointerEvent& e) override { Record(e, PointerMoveType::onDrag); }
  void OnEndDrag(const PointerEvent& e) override { Record(e, PointerMoveType::onEndDrag); }
  void OnCancel(const PointerEvent& e) override { Record(e, PointerMoveType::onCancel); }

 private:
  static void Record(const PointerEvent& pointer, PointerMoveType type);
};

// Finds the joystick's parts, and the two buttons once the profile has loaded.
class JoyStickSystem : public WorldSystem {
 public:
  explicit JoyStickSystem(Contexts& contexts);
  void Initialize() override;

 private:
  void OnModuleComplete();
};

// Makes the buttons of the button scheme attack.
class ButtonControlSystem : public WorldReactiveSystem<InputEntity> {
 public:
  explicit ButtonControlSystem(Contexts& contexts);

 private:
  bool Filter(const InputEntity& entity) const override { return entity.hasContollBtn(); }
  void Execute(EntitySpan<InputEntity> entities) override;
  void Bind(const Handle<SceneObject>& control, void (ButtonControlSystem::*onClick)());
  void OnMeleeTouch();
  void OnHookTouch();
};

}  // namespace tarsk
