#pragma once

#include "game/ui/form_controller.h"
#include "game/views/entity_link_view.h"

namespace tarsk {

// The developer's console: fills the purse, then carries out the order in its labels.
class FormGM : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Button> startButton;
  Handle<Text> textOderText, paramText;

 private:
  void OnCreate() override { Bind(startButton, &FormGM::OnClick); }
  void OnClick();
};

// A form with nothing on it but the way back to the lobby.
class PlaceholderForm : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Button> returnButton;
  Handle<FormController> formController;

 private:
  void OnEnable() override { BindWhileShown(returnButton, &PlaceholderForm::OnReturnClick); }
  void OnReturnClick();
};

class FormLongRangeWeapon : public PlaceholderForm {};
class FromWeapon : public PlaceholderForm {};

// A result view that offers another match at once.
class FormSettle : public EntityLinkView {
 public:
  void DeclareFields(Fields& f) override;
  void WinLoseWithRank(int rank) { SetShown(text, rank == 1); }

  Handle<Button> retry;
  Handle<Text> text;

 private:
  void OnViewEnable() override { retry->onClick.Connect(*this, &FormSettle::Retry); }
  void OnViewDisable() override;
  void Retry();
};

}  // namespace tarsk
