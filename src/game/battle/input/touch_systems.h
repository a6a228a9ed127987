#pragma once

#include "game/world/world_system.h"

namespace tarsk {

// Moves the joystick with the finger, steers by it, and classes the touch when it ends. While the
// game is paused or the area is hidden a touch can only end, and then without a result.
class TouchEventSystem : public WorldReactiveSystem<InputEntity> {
 public:
  explicit TouchEventSystem(Contexts& contexts);

 private:
  bool Filter(const InputEntity& touch) const override { return touch.hasJoyTouchEvent(); }
  void Execute(EntitySpan<InputEntity> touches) override;

  void Press(InputEntity& touch, const Vec2& pointer);
  void Drag(InputEntity& touch, const Vec2& pointer);
  void Lift(InputEntity& touch, bool counts);
  static void InitTouchControlData(const Vec2& pointer, InputEntity& touch);
  static void SetTouchControlData(const Vec2& pointer, InputEntity& touch);
  static void RemoveTouchControlData(InputEntity& touch, bool counts);
  void MoveTarsk(const Vec2& steering);
  const JoyStickComponent& GetjoyStickComp() const { return input().joyStick(); }
  Vec2 PointerIn(const SceneObject& area, const Vec2& pointer) const;
};

// Times the touch, and calls it a hold once it has lasted.
class TouchContorlDataSystem : public WorldSystem {
 public:
  using WorldSystem::WorldSystem;
  void Execute() override;
};

// In the touch scheme, lifting the finger throws the hook.
class TouchConrolResultSystem : public WorldReactiveSystem<InputEntity> {
 public:
  explicit TouchConrolResultSystem(Contexts& contexts);

 private:
  bool Filter(const InputEntity& touch) const override { return touch.hasTouchControlType(); }
  void Execute(EntitySpan<InputEntity> touches) override;
};

}  // namespace tarsk
