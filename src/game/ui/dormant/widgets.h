#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/raycaster.h"
#include "engine/canvas/text.h"
#include "game/world/fwd.h"

namespace tarsk {

ENGINE_ENUM(GButtonType, normal, other);

using OnButtonDownEvent = Signal<>;
using OnButtonUpEvent = Signal<>;

// A button that also tells when it is pressed and let go.
class GButton : public Button {
 public:
  void DeclareFields(Fields& f) override;
  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;

  void setBtnType(GButtonType type) { btnType = type; }
  void setBtnDownCallBack(std::function<void(SceneObject&)> callback) {
    functionCallBack = std::move(callback);
  }
  void removeBtnDownCallBack() { functionCallBack = nullptr; }

  OnButtonDownEvent onButtonDown;
  OnButtonUpEvent onButtonUp;
  std::function<void(SceneObject&)> functionCallBack;
  std::string fmodeEvent;
  GButtonType btnType = GButtonType::normal;
};

using GFButtonClickEvent = Signal<GButton&, unsigned>;

// While it is enabled, passes on a button's events together with an index.
class GFButtonEvent : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  // When unset, the one on its own object.
  Handle<GButton> button;
  unsigned index = 0;
  GFButtonClickEvent buttonClickAction, buttonDownAction, buttonUpAction;

 private:
  void OnCreate() override;
};

// Makes the button on its object deaf for two seconds after each click.
class ButtonTool : public Behaviour {
 public:
  bool isClick = false;
  float gapTime = 0;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

// Reports only the front-most graphic under the pointer.
class GFGraphicRaycaster : public Raycaster {
 public:
  void DeclareFields(Fields& f) override;
  void Raycast(const PointerEvent& pointer, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() override;

  Handle<Camera> TargetCamera;

 private:
  std::vector<RaycastResult> m_RaycastResults;
};

// Like every graphic, these two are passed over by raycasters unless they are raycast targets.
class GFImage : public Image {
 public:
  void DeclareFields(Fields& f) override;

  // The address of the picture sheet that it was cut from.
  std::string spriteAtlas;
};

class GFText : public Text {};

}  // namespace tarsk
