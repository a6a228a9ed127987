#pragma once

#include <functional>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/pointer_handler.h"

namespace engine {

// For a behaviour whose methods content may wire to buttons, by name.
class ActionSource {
 public:
  using Actions = OrderedMap<std::string, std::function<void()>>;

  virtual Actions actions() = 0;

 protected:
  ~ActionSource() = default;
};

// Shrinks and darkens while it is pressed, and is dimmed while it is not interactable.
class Button : public CanvasModifier, public PointerHandler {
 public:
  void DeclareFields(Fields& f) override;
  void Modify(CanvasState& state) const override;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
  void OnCancel(const PointerEvent&) override { SetPressed(false); }
  void OnPointerClick(const PointerEvent&) override;

  bool pressed() const { return pressed_; }
  // The unscaled time at which the press that is down, or the last one, began.
  double pressBeganAt() const { return pressBeganAt_; }

  Signal<> onClick;
  bool interactable = true;
  // A click also runs the action of this name, of the ActionSource on `target`.
  Handle<SceneObject> target;
  std::string action;

 protected:
  void OnCreate() override;
  void OnDisable() override { SetPressed(false); }

 private:
  void SetPressed(bool pressed);

  bool pressed_ = false;
  double pressBeganAt_ = 0;
  Vec3 restingScale_{1};
};

}  // namespace engine
