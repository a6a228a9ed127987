#pragma once

#include "game/ui/form_controller.h"
#include "game/ui/paged_form.h"
#include "game/ui/shop/shop_parts.h"

namespace tarsk {

// The shop: a page for each item of one type. It redraws from the profile's events, not from its
// own actions. Content wires the upgrade and video buttons to "OnUpdate" and "OnPlayAdvertise".
class FormRole : public PagedForm, public ActionSource {
 public:
  void DeclareFields(Fields& f) override;
  Actions actions() override;

  // Opens the item in use of that type, the number of an EquipType.
  void SetData(int type);

  // These ask for a lesson when the player can afford what it teaches.
  void CheckGuide(int type);
  void CheckLevelUpGuide();

  Handle<Button> returnButton, btnUpdate, btnUnLock, btnUse, btnUsing, btnSeeAdvertise;
  Handle<Text> txtTime, txtName, txtCoinRequired;
  std::vector<Handle<AttrItem>> attrItems;
  Handle<SceneObject> itemPerfab;
  Handle<Text> txtCost;
  // The first shows while an upgrade can be started, the second while one runs.
  Handle<SceneObject> upContent, TimeContent;
  Handle<Text> txtLevel;
  // Nothing reads these two.
  int moveStep = 400;
  std::vector<ResItem> curCost;
  Handle<FormController> controller;
  // The question asked before an upgrade.
  std::string str;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void DrawPage() override { ShowDetail(*curCfglist.at(static_cast<size_t>(curIndex))); }

  void ShowItem(int id);
  void ShowDetail(const BuyCostConfig& cfg);
  void ShowModel();
  void ShowAttributes();
  void ShowUseButtons();
  void ShowUpgrade();
  void ShowUpgradeTime();
  // Null unless the item shown is owned and below the last level.
  const UpdateCostConfig* NextUpgrade() const;

  void OnReturnClick();
  void OnUnLock();
  void OnUse();
  void OnUpdate();
  void OnPlayAdvertise();
  void OnAdvertiseCompelete();
  void OnItemInfoChange(const EventArgs& args);
  void OnItemClick(const EventArgs& args) { ShowItem(args.Get<BuyCostConfig>(0).id); }
  void OnUpdateBtnState(const EventArgs& args);

  // Rows of the configuration, which stay where they are for the whole run.
  const BuyCostConfig* curCfg = nullptr;
  std::vector<const BuyCostConfig*> curCfglist;
  int curType = 0;
  OrderedMap<std::string, Handle<SceneObject>> modelMap;
  Handle<SceneObject> curModel;
  // Seconds shown so far, for `UpgradeTimerRuns`.
  float dt = 0;
};

}  // namespace tarsk
