/*
 * Tracks the state, fade and playing time of each sound and passes the audible result on to a
 * Speaker. Time moves only through Advance, which fades sounds and ends those that have run their
 * length, without asking the speaker. Sounds are never removed from the manager, so a sound's
 * index serves as its voice number for good.
 */
#include "engine/audio/sound_manager.h"

#include "engine/base/services.h"

namespace engine {
namespace {

// Stands in when there is no speaker, so speaker_ is never null and callers need no check.
class NoSpeaker : public Speaker {
  void Start(int, const std::shared_ptr<SoundClip>&, bool) override {}
  void Stop(int) override {}
  void SetPaused(int, bool) override {}
  void SetVolume(int, float) override {}
};

SoundManager& Manager() { return Service<SoundManager>(); }

}  // namespace

void Sound::Play() {
  if (options_.channel == SoundChannel::kMusic) {
    // The loop meets this sound too if it is music; whatever Stop does to it is overwritten below.
    for (const auto& other : Manager().sounds_) {
      if (other->options_.channel == SoundChannel::kMusic) other->Stop();
    }
  }
  state_ = State::kPlaying;
  played_ = 0;
  fade_ = options_.fadeInSeconds > 0 ? 0 : 1;
  // Set before Start, so a sound that fades in does not begin at full volume.
  ApplyVolume();
  Manager().speaker_->Start(voice_, clip_, options_.loop);
}

void Sound::Stop() {
  // A second Stop during a fade changes nothing, and a paused sound is silenced at once without a
  // fade.
  if (isPlaying() && options_.fadeOutSeconds > 0) {
    state_ = State::kFadingOut;
  } else if (isPlaying() || isPaused()) {
    Silence();
  }
}

void Sound::Pause() {
  if (!isPlaying()) return;
  state_ = State::kPaused;
  Manager().speaker_->SetPaused(voice_, true);
}

void Sound::Resume() {
  if (!isPaused()) return;
  state_ = State::kPlaying;
  Manager().speaker_->SetPaused(voice_, false);
}

void Sound::Advance(float seconds) {
  if (state_ == State::kFadingOut) {
    // Stop chooses this state only for a positive fade-out time, so the division is defined.
    fade_ = Clamp01(fade_ - seconds / options_.fadeOutSeconds);
    fade_ > 0 ? ApplyVolume() : Silence();
  }
  if (!isPlaying()) return;
  if (fade_ < 1) {
    // With a fade-in of 2 seconds, a step of 0.5 adds 0.25.
    fade_ = Clamp01(fade_ + seconds / options_.fadeInSeconds);
    ApplyVolume();
  }
  played_ += seconds;
  // The speaker is left to play out what it has buffered.
  if (!options_.loop && played_ >= clip_->seconds()) state_ = State::kSilent;
}

void Sound::Silence() {
  state_ = State::kSilent;
  Manager().speaker_->Stop(voice_);
}

void Sound::ApplyVolume() const {
  // A sound at 0.8, half faded in, on a channel at 0.5 gets 0.2.
  const float level = options_.volume * fade_ * Manager().volume(options_.channel);
  Manager().speaker_->SetVolume(voice_, level);
}

SoundManager::SoundManager() { SetSpeaker(nullptr); }

void SoundManager::SetSpeaker(std::unique_ptr<Speaker> speaker) {
  speaker_ = speaker ? std::move(speaker) : std::make_unique<NoSpeaker>();
}

Handle<Sound> SoundManager::Play(std::shared_ptr<SoundClip> clip, SoundOptions options) {
  const int voice = static_cast<int>(sounds_.size());
  // Held by pointer, so sounds stay in place when the vector grows.
  Sound& sound = *sounds_.emplace_back(std::make_unique<Sound>(voice, std::move(clip), options));
  sound.Play();
  return &sound;
}

void SoundManager::SetVolume(SoundChannel channel, float volume) {
  volumes_[static_cast<size_t>(channel)] = Clamp01(volume);
  for (const auto& sound : sounds_) sound->ApplyVolume();
}

void SoundManager::SetSuspended(bool suspended) {
  for (const auto& sound : sounds_) {
    // A sound the game itself paused is left out, or the end of the suspension would set it going
    // again.
    if (!sound->isPaused()) speaker_->SetPaused(sound->voice_, suspended);
  }
}

void SoundManager::Advance(float realSeconds) {
  for (const auto& sound : sounds_) sound->Advance(realSeconds);
}

}  // namespace engine
