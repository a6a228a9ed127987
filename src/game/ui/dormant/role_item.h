#pragma once

#include <optional>

#include "game/ui/form.h"
#include "game/world/config/records.h"

namespace tarsk {

// One item of the shop as the cell of a list.
class RoleItem : public Form {
 public:
  void DeclareFields(Fields& f) override;
  void SetData(const BuyCostConfig& item);

  Handle<Button> btnUse, btnUnLock;
  Handle<Text> txtTime;
  Handle<Image> imgIcon;
  Handle<SceneObject> coolDown, unLockGo;
  Handle<Button> btnSelect;

 private:
  void OnStart() override;
  void OnEnable() override { ListenWhileShown(EmEvent::ITEMSELECT, &RoleItem::ShowUseButton); }
  void OnFrame() override;

  void ShowUseButton();
  void ShowUnLockButton();
  void ShowUpgradeTime();
  void OnResChange(const EventArgs& args);
  void OnUse();
  void OnUnLock();
  void OnSelect();

  std::optional<BuyCostConfig> cfg;
  // Seconds shown so far, for `UpgradeTimerRuns`.
  float dt = 0;
};

}  // namespace tarsk
