#pragma once

#include "game/ui/form_controller.h"

namespace tarsk {

class FormLobby : public Form, public IUIAddListener, public ActionSource {
 public:
  void DeclareFields(Fields& f) override;
  Actions actions() override;
  void RegistListener() override {}

  // Asks for the lesson on the stronger start after two lost matches.
  void CheckGodWeaponGuide();

  Handle<Button> startButton;
  Handle<Button> weaponButton;
  Handle<Button> longRangeWeaponButton;
  Handle<Button> roleButton;
  Handle<Button> btnSeeAdvertise;
  Handle<FormController> formController;
  Handle<Button> btnName;
  // Covers the lobby until the first actor is ready.
  Handle<SceneObject> clickBlock;

 private:
  void OnEnable() override;

  void OnClick();
  void OnNameClick();
  void OnRankClick();
  void OnSettingClick();
  template <EquipType kType>
  void OpenShop();
  void OnplayAdverticement();
  void OnAdverComplete();
  void OnAssetLoadComplete();
};

}  // namespace tarsk
