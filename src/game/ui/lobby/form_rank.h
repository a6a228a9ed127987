#pragma once

#include "game/ui/form_controller.h"
#include "game/ui/paged_form.h"

namespace tarsk {

// A page for each rank, with its stars and its reward.
class FormRank : public PagedForm {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Button> returnButton;
  Handle<FormController> formController;
  Handle<SceneObject> rewardCon;
  Handle<Text> txtGold;
  Handle<Text> txtDia;
  Handle<Text> rankLv;
  std::vector<Handle<Image>> starList;
  // One for each star; it marks the player's own.
  std::vector<Handle<Image>> arrowList;
  std::vector<Handle<Image>> rankList;
  Handle<Button> btnGet;
  Handle<Graphic> canGet, cantGet, hasGot;

 private:
  void OnEnable() override;
  void DrawPage() override;

  int RankShown() const { return curIndex + 1; }
  void ShowClaimState(int state);
  void OnRewardChange(const EventArgs& args);
  void OnGet();
  void OnReturnClick();
};

}  // namespace tarsk
