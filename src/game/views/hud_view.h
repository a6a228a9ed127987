#pragma once

#include "engine/canvas/text.h"
#include "engine/tween/tween.h"
#include "game/views/entity_link_view.h"

namespace tarsk {

// The health and the stun shown above an actor. A part that content leaves out is skipped.
class HudView : public EntityLinkView {
 public:
  void DeclareFields(Fields& f) override;

  void HudBloodChange(int blood, bool scaleAni);
  void HudSetBloodActive(bool shown);
  // Fills that fraction of the health bar.
  void FillHealthBar(float fraction);
  void UpdateAttribute(AttributeEnum, bool) {}

  void DizzyShow();
  // The stun is over, and the bar counts down the time until another can take hold.
  void NoneDizzyCountdown();
  void UpdateDizzyProcess(float fraction);
  void HideDizzy();

  Handle<SceneObject> dizziRoot;
  // The stun bar at its full width, and its filling.
  Handle<Rect> processBar;
  Handle<Rect> process;
  Handle<SceneObject> dizzyIcon;
  Handle<SceneObject> noneDizzyIcon;
  Handle<SceneObject> attriGroup;
  Handle<SceneObject> timeLimitRoot;
  Handle<Text> bloodText;
  Handle<SceneObject> bloodUI;

 protected:
  void OnViewDisable() override;

 private:
  void ShowStunned(bool stunned);
  void EndPunch();

  Handle<Tween> punch_;
};

}  // namespace tarsk
