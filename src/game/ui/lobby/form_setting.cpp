/*
 * Edits five on/off settings, each drawn as a pair of buttons. OnEnable loads the stored values, a
 * click only swaps which button shows, and OnSet writes back what is showing. The buttons' active
 * flags are the only record of unsaved changes, so closing without OK drops them at the next
 * OnEnable.
 */
#include "game/ui/lobby/form_setting.h"

#include "engine/scene/reference.h"
#include "game/core/profile/module_manager.h"
#include "game/core/sound_util.h"

namespace tarsk {

void FormSetting::DeclareFields(Fields& f) {
  f("btnOK", btnOK)("btnCancel", btnCancel)("btnClose", btnClose);
  f("btnSoundOn", btnSoundOn)("btnSoundOff", btnSoundOff);
  f("btnShakeOn", btnShakeOn)("btnShakeOff", btnShakeOff);
  f("btnMusicOn", btnMusicOn)("btnMusicOff", btnMusicOff);
  f("btnControlOn", btnControlOn)("btnControlOff", btnControlOff);
  f("btnFrameUnlockOn", btnFrameUnlockOn)("btnFrameUnlockOff", btnFrameUnlockOff);
  f("txtID", txtID)("winPopBtn", winPopBtn);
}

// A value other than 0 or 1 hides both buttons.
void FormSetting::Switch::Show(int value) const {
  SetShown(on, value == 1);
  SetShown(off, value == 0);
}

// Loading, clicking and storing all walk this table, so a new setting needs a row here and a
// larger array size.
std::array<FormSetting::Switch, 5> FormSetting::Switches() const {
  return {{{EmSet::Music, btnMusicOn, btnMusicOff},
           {EmSet::Shake, btnShakeOn, btnShakeOff},
           {EmSet::Sound, btnSoundOn, btnSoundOff},
           {EmSet::Control, btnControlOn, btnControlOff},
           {EmSet::UnloackFrame, btnFrameUnlockOn, btnFrameUnlockOff}}};
}

void FormSetting::OnStart() {
  Bind(btnOK, &FormSetting::OnSet);
  Bind(btnCancel, &FormSetting::CloseClick);
  Bind(btnClose, &FormSetting::CloseClick);
  Bind(winPopBtn, &FormSetting::OnPop);
  for (const Switch& pair : Switches()) {
    // The visible button stands for the current value, so clicking "on" turns the setting off. The
    // pair is captured by value because the array is gone after the loop.
    pair.on->onClick.Connect(*this, [pair] { pair.Show(0); });
    pair.off->onClick.Connect(*this, [pair] { pair.Show(1); });
  }
}

void FormSetting::OnEnable() {
  for (const Switch& pair : Switches()) pair.Show(Profile().GetSetData(pair.setting));
  txtID->SetText(Profile().GetRoleName());
}

void FormSetting::OnSet() {
  for (const Switch& pair : Switches()) {
    Profile().SetSetData(pair.setting, pair.on->object().activeSelf() ? 1 : 0);
  }
  Hide();
  SoundUtil::Play(&SoundUtil::sfxUIConfirm);
}

void FormSetting::CloseClick() {
  Hide();
  SoundUtil::Play(&SoundUtil::sfxUICancel);
}

}  // namespace tarsk
