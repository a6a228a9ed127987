#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound_manager.h"
#include "engine/base/enum_names.h"
#include "engine/scene/behaviour.h"
#include "game/world/fwd.h"

namespace tarsk {

ENGINE_ENUM(EmSound, BGM = 1, Sound, UISound);

// One sound or tune of the game. It has at most one voice of its own at a time.
struct SoundCfg {
  // Names the slot in an error.
  std::string tips = "备注";
  std::shared_ptr<SoundClip> audioclip;
  // The last sound started from this slot.
  Handle<Sound> audio;
  float volume = 1;
  // For music only.
  bool loop = false;
  EmSound type = EmSound::Sound;

  void DeclareFields(Fields& f);
};

// Holds every sound of the game: `SoundUtil::Play(&SoundUtil::sfxUICoin)`.
class SoundUtil : public Behaviour {
 public:
  using Slot = SoundCfg SoundUtil::*;

  // The one created last; null when the scene has none.
  static SoundUtil* ins();

  // Does nothing while the slot's sound is still playing.
  static void Play(SoundCfg& slot);
  static void Stop(SoundCfg& slot);
  static void Pause(SoundCfg& slot);
  static void Resume(SoundCfg& slot);
  // These take the slot from ins(), and do nothing without one.
  static void Play(Slot slot);
  static void Stop(Slot slot);

  void DeclareFields(Fields& f) override;

  SoundCfg bgmMainMenu;
  SoundCfg bgmSubMenu;
  SoundCfg bgmBattle;
  SoundCfg bgmResult;
  SoundCfg sfxBattleItem;
  SoundCfg sfxBattleRecover;
  SoundCfg sfxBattleBuff;
  SoundCfg sfxBattleWarning;
  SoundCfg sfxBattleLockdown;
  SoundCfg sfxBattleCountdown;
  SoundCfg sfxBattleTimeUp;
  SoundCfg sfxUIWin;
  SoundCfg sfxUILose;
  SoundCfg sfxUIConfirm;
  SoundCfg sfxUICancel;
  SoundCfg sfxUICoin;
  SoundCfg sfxUIDiamond;
  SoundCfg sfxUIUnlock;
  SoundCfg sfxUILevelUp;
  SoundCfg sfxBattleHack;
  SoundCfg sfxBattleHit;
  SoundCfg sfxBattleThrow;
  SoundCfg sfxBattleGrab;
  SoundCfg sfxBattleRegain;
  SoundCfg sfxBattleHurt;
  SoundCfg sfxBattleDizzy;
  SoundCfg sfxBattleDie;
  SoundCfg sfxUIEquip;

 private:
  void OnCreate() override;
};

}  // namespace tarsk
