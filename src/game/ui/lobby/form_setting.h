#pragma once

#include <array>

#include "game/ui/form.h"

namespace tarsk {

// Each setting is a pair of buttons, of which the one for its value shows. Only OK stores them.
class FormSetting : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<Button> btnOK, btnCancel, btnClose;
  Handle<Button> btnSoundOn, btnSoundOff;
  Handle<Button> btnShakeOn, btnShakeOff;
  Handle<Button> btnMusicOn, btnMusicOff;
  Handle<Button> btnControlOn, btnControlOff;
  Handle<Button> btnFrameUnlockOn, btnFrameUnlockOff;
  Handle<Text> txtID;
  Handle<Button> winPopBtn;

 private:
  struct Switch {
    void Show(int value) const;

    EmSet setting;
    Handle<Button> on;
    Handle<Button> off;
  };

  void OnStart() override;
  void OnEnable() override;

  std::array<Switch, 5> Switches() const;
  void OnSet();
  void CloseClick();
  void OnPop() { EventUtil::DispatchEvent(EmEvent::WINDOWPOP); }
};

}  // namespace tarsk
