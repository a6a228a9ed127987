#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/speaker.h"
#include "engine/base/handle.h"

namespace engine {

enum class SoundChannel { kMusic, kEffects, kInterface };

struct SoundOptions {
  SoundChannel channel = SoundChannel::kEffects;
  float volume = 1;
  bool loop = false;
  float fadeInSeconds = 0;
  float fadeOutSeconds = 0;
};

// One clip on one voice, which can be played again after it has ended.
class Sound : public Tracked {
 public:
  Sound(int voice, std::shared_ptr<SoundClip> clip, SoundOptions options)
      : voice_(voice), clip_(std::move(clip)), options_(options) {}

  // A sound that is fading out after Stop no longer counts as playing.
  bool isPlaying() const { return state_ == State::kPlaying; }
  bool isPaused() const { return state_ == State::kPaused; }

  // From its beginning. Music stops the other music.
  void Play();
  void Stop();
  void Pause();
  void Resume();

 private:
  friend class SoundManager;
  enum class State { kSilent, kPlaying, kPaused, kFadingOut };

  void Advance(float seconds);
  void Silence();
  void ApplyVolume() const;

  int voice_;
  std::shared_ptr<SoundClip> clip_;
  SoundOptions options_;
  State state_ = State::kSilent;
  float played_ = 0;
  float fade_ = 1;
};

// Keeps time for every sound itself, so the game behaves the same with a speaker and without.
class SoundManager {
 public:
  SoundManager();

  // Null leaves the game silent.
  void SetSpeaker(std::unique_ptr<Speaker> speaker);

  // The sound lasts as long as the manager: keep its handle to play it again.
  Handle<Sound> Play(std::shared_ptr<SoundClip> clip, SoundOptions options);

  float volume(SoundChannel channel) const { return volumes_[static_cast<size_t>(channel)]; }
  void SetVolume(SoundChannel channel, float volume);

  // Holds whatever is sounding while the application is paused and runs no frames.
  void SetSuspended(bool suspended);

  void Advance(float realSeconds);

 private:
  friend class Sound;

  std::unique_ptr<Speaker> speaker_;
  std::vector<std::unique_ptr<Sound>> sounds_;
  std::array<float, 3> volumes_{1, 1, 1};
};

}  // namespace engine
