/*
 * Fills in missing settings, applies them to the sound volumes, the frame rate and the attack
 * buttons, and stores changes. Apply acts on the running game alone; SetSetData also records the
 * value, which makes it last. When a profile is loaded, only music, sound and frame rate are
 * applied.
 */
#include <cmath>

#include "engine/audio/sound_manager.h"
#include "engine/base/application.h"
#include "engine/scene/scene_object.h"
#include "game/core/lookups.h"
#include "game/core/profile/role_module.h"

namespace tarsk {
namespace {

constexpr int kFullFrameRate = 60;
constexpr int kSavingFrameRate = 30;

// Used only for settings that the save lacks.
constexpr std::pair<EmSet, int> kDefaultSettings[] = {
    {EmSet::Sound, 1},   {EmSet::Shake, 0},        {EmSet::Music, 1},
    {EmSet::Control, 1}, {EmSet::UnloackFrame, 0},
};

void ShowAttackButtons(bool shown) {
  InputContext& input = World().input();
  if (!input.hasContollBtn()) return;
  const ContollBtnComponent buttons = input.contollBtn();
  for (const auto& button : {buttons.meleeAttack, buttons.hookAttack, buttons.blockArea}) {
    if (button) button->SetActive(shown);
  }
}

void Apply(EmSet type, float value) {
  auto& sounds = Service<SoundManager>();
  switch (type) {
    case EmSet::Sound:
      sounds.SetVolume(SoundChannel::kEffects, value);
      sounds.SetVolume(SoundChannel::kInterface, value);
      break;
    case EmSet::Music: sounds.SetVolume(SoundChannel::kMusic, value); break;
    // The buttons are shown when the setting is 0 and hidden otherwise.
    case EmSet::Control: ShowAttackButtons(value == 0); break;
    case EmSet::UnloackFrame:
      Service<Application>().targetFrameRate = value == 0 ? kFullFrameRate : kSavingFrameRate;
      break;
    // There is nothing to switch here; only the stored value changes.
    case EmSet::Shake: break;
  }
}

}  // namespace

void RoleModule::InitSettings() {
  for (const auto& [type, value] : kDefaultSettings) _data.setMap.TryAdd(EnumName(type), value);
  for (EmSet type : {EmSet::Music, EmSet::Sound, EmSet::UnloackFrame}) {
    Apply(type, static_cast<float>(GetSetData(type)));
  }
  Service<Application>().verticalSync = false;
}

int RoleModule::GetSetData(EmSet type) const { return _data.setMap.ValueOr(EnumName(type)); }

void RoleModule::SetSetData(EmSet type, float v) {
  Apply(type, v);
  // The value was applied unrounded, so a volume of 0.4 takes effect as 0.4 but is stored as 0.
  _data.setMap[EnumName(type)] = static_cast<int>(std::lrint(v));
  TrySaveData(true);
}

}  // namespace tarsk
