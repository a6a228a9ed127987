/*
 * Plays clips through SDL_mixer, using each voice number directly as a mixer channel. A clip is
 * decoded when it is first started and its chunk kept until the speaker is destroyed. OpenSpeaker
 * gives null when no device can be opened.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kForever = -1;

class MixerSpeaker : public Speaker {
 public:
  ~MixerSpeaker() override {
    // The chunks are freed while the mixer is still open, and the audio subsystem it runs on is
    // closed last.
    for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(int voice, const std::shared_ptr<SoundClip>& clip, bool loop) override {
    if (Mix_Chunk* chunk = ChunkOf(clip)) {
      Mix_PlayChannel(Channel(voice), chunk, loop ? kForever : 0);
    }
  }
  void Stop(int voice) override { Mix_HaltChannel(Channel(voice)); }
  void SetPaused(int voice, bool paused) override {
    paused ? Mix_Pause(Channel(voice)) : Mix_Resume(Channel(voice));
  }
  void SetVolume(int voice, float volume) override {
    // The mixer counts volume in whole steps up to 128, so 0.5 becomes 64.
    Mix_Volume(Channel(voice), static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
  }

 private:
  int Channel(int voice) {
    // Channels are added as voices need them: with 8 at the start, voice 8 raises the number to 9.
    if (voice >= channels_) channels_ = Mix_AllocateChannels(voice + 1);
    return voice;
  }

  Mix_Chunk* ChunkOf(const std::shared_ptr<SoundClip>& clip) {
    const auto [entry, isNew] = chunks_.try_emplace(clip);
    // A clip that cannot be loaded stays in the map with a null chunk, so it is logged once and
    // then skipped by Start. The key shares ownership, which keeps the clip alive as long as its
    // chunk.
    if (isNew) {
      const std::string& bytes = clip->bytes();
      entry->second =
          Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
      if (!entry->second) LogError("{}: {}", clip->assetAddress(), Mix_GetError());
    }
    return entry->second;
  }

  std::map<std::shared_ptr<SoundClip>, Mix_Chunk*> chunks_;
  int channels_ = MIX_CHANNELS;
};

// The system's sound drivers print lines of their own about each device that they do not find.
bool OpenDeviceQuietly() {
  // Points the error stream at /dev/null while the device opens, and puts it back from the saved
  // duplicate whether or not that succeeded.
  const int console = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
  dup2(console, STDERR_FILENO);
  close(nowhere);
  close(console);
  return opened;
}

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
  if (OpenDeviceQuietly()) return std::make_unique<MixerSpeaker>();
  LogWarning("There is no audio device, so the game is silent: {}", SDL_GetError());
  // The subsystem may have started although the mixer then failed to open, so it is closed again
  // here, after the error text has been read.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace engine
