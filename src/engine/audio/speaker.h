#pragma once

#include <memory>

#include "engine/audio/sound_clip.h"

namespace engine {

// Where sounds come out. Each voice, a small number, plays one clip at a time.
class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void Start(int voice, const std::shared_ptr<SoundClip>& clip, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
};

// The system's audio device; null, after one warning, when there is none.
std::unique_ptr<Speaker> OpenSpeaker();

}  // namespace engine
