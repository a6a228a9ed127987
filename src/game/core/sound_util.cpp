/*
 * Plays the game's sounds from named slots, each holding a clip, its playing options and the voice
 * last started from it. Play reuses that voice if there is one, and otherwise starts the clip on
 * the channel that the slot's type calls for. The overloads that take a member pointer look the
 * slot up in the SoundUtil created last, so they have an effect only once OnCreate has run.
 */
#include "game/core/sound_util.h"

#include "engine/base/codecs.h"
#include "engine/base/log.h"

namespace tarsk {
namespace {

constexpr float kMusicFadeSeconds = 1;

Handle<Sound> Start(const SoundCfg& slot) {
  auto& sounds = Service<SoundManager>();
  switch (slot.type) {
    case EmSound::BGM:
      // Only music is given the loop flag and the fades of one second.
      return sounds.Play(slot.audioclip, {SoundChannel::kMusic, slot.volume, slot.loop,
                                          kMusicFadeSeconds, kMusicFadeSeconds});
    case EmSound::Sound: return sounds.Play(slot.audioclip, {SoundChannel::kEffects, slot.volume});
    case EmSound::UISound:
      return sounds.Play(slot.audioclip, {SoundChannel::kInterface, slot.volume});
  }
  // Reached when the type holds a number that is no EmSound; the slot is then left without a
  // voice.
  return nullptr;
}

}  // namespace

void SoundCfg::DeclareFields(Fields& f) {
  f("tips", tips)("audioclip", audioclip)("volume", volume)("loop", loop)("type", type);
}

SoundUtil* SoundUtil::ins() { return Current<SoundUtil>().get(); }

void SoundUtil::OnCreate() { Current<SoundUtil>() = this; }

void SoundUtil::Play(SoundCfg& slot) {
  if (slot.audio) {
    // The voice is started again as it is: a clip or volume changed in the slot since then is not
    // passed on.
    if (!slot.audio->isPlaying()) slot.audio->Play();
  } else if (slot.audioclip) {
    slot.audio = Start(slot);
  } else {
    LogError("{}播放失败，没得资源", slot.tips);
  }
}

void SoundUtil::Stop(SoundCfg& slot) {
  // The handle is kept, so the next Play can reuse the voice.
  if (slot.audio && slot.audio->isPlaying()) slot.audio->Stop();
}

void SoundUtil::Pause(SoundCfg& slot) {
  if (slot.audio && slot.audio->isPlaying()) slot.audio->Pause();
}

void SoundUtil::Resume(SoundCfg& slot) {
  // Acts on a paused sound only, so it cannot start a slot that has not been played.
  if (slot.audio && slot.audio->isPaused()) slot.audio->Resume();
}

void SoundUtil::Play(Slot slot) {
  if (SoundUtil* sounds = ins()) Play(sounds->*slot);
}

void SoundUtil::Stop(Slot slot) {
  if (SoundUtil* sounds = ins()) Stop(sounds->*slot);
}

void SoundUtil::DeclareFields(Fields& f) {
  // A slot added to the class needs its name here too, or field-based code passes over it.
  f("bgmMainMenu", bgmMainMenu)("bgmSubMenu", bgmSubMenu);
  f("bgmBattle", bgmBattle)("bgmResult", bgmResult);
  f("sfxBattleItem", sfxBattleItem)("sfxBattleRecover", sfxBattleRecover);
  f("sfxBattleBuff", sfxBattleBuff)("sfxBattleWarning", sfxBattleWarning);
  f("sfxBattleLockdown", sfxBattleLockdown)("sfxBattleCountdown", sfxBattleCountdown);
  f("sfxBattleTimeUp", sfxBattleTimeUp)("sfxUIWin", sfxUIWin);
  f("sfxUILose", sfxUILose)("sfxUIConfirm", sfxUIConfirm);
  f("sfxUICancel", sfxUICancel)("sfxUICoin", sfxUICoin);
  f("sfxUIDiamond", sfxUIDiamond)("sfxUIUnlock", sfxUIUnlock);
  f("sfxUILevelUp", sfxUILevelUp)("sfxBattleHack", sfxBattleHack);
  f("sfxBattleHit", sfxBattleHit)("sfxBattleThrow", sfxBattleThrow);
  f("sfxBattleGrab", sfxBattleGrab)("sfxBattleRegain", sfxBattleRegain);
  f("sfxBattleHurt", sfxBattleHurt)("sfxBattleDizzy", sfxBattleDizzy);
  f("sfxBattleDie", sfxBattleDie)("sfxUIEquip", sfxUIEquip);
}

}  // namespace tarsk
