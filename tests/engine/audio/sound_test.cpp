/*
 * Plays a one-second clip through SoundManager and observes the result in Ear, a speaker that
 * records calls by voice number and makes no sound. Wait moves the time on, so endings and fades
 * can be checked by arithmetic. The last test opens a real speaker instead.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>

#include "engine/audio/sound_manager.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using namespace std::string_literals;

// One second of 8-bit silence.
std::string Wave() {
  // The s suffix keeps the zero bytes, the first of which would otherwise end the string. Samples
  // of 8 bits are unsigned, so silence is 0x80 and not 0.
  return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0"s +
         "data\x40\x1f\0\0"s + std::string(8000, '\x80');
}

struct Ear : Speaker {
  void Start(int voice, const std::shared_ptr<SoundClip>&, bool) override { ++starts[voice]; }
  // A stopped voice loses its entry, so a missing volume means that Stop was called.
  void Stop(int voice) override { volumes.erase(voice); }
  void SetPaused(int voice, bool isPaused) override { paused[voice] = isPaused; }
  void SetVolume(int voice, float volume) override { volumes[voice] = volume; }

  std::map<int, int> starts;
  std::map<int, bool> paused;
  std::map<int, float> volumes;
};

struct Audio : testing::Test, TestEngine {
  Audio() {
    auto speaker = std::make_unique<Ear>();
    // The manager takes ownership, so this pointer is good only while it keeps this speaker.
    ear = speaker.get();
    sounds.SetSpeaker(std::move(speaker));
  }

  SoundManager& sounds = Service<SoundManager>();
  std::shared_ptr<SoundClip> clip = std::make_shared<SoundClip>(Wave(), "beep.wav");
  Ear* ear;
};

TEST_F(Audio, AnEffectEndsByItselfButNotWhilePausedAndCanBePlayedAgain) {
  const Handle<Sound> beep = sounds.Play(clip, {});
  Wait(0.9f);
  beep->Pause();
  Wait(5);
  beep->Resume();
  EXPECT_TRUE(beep->isPlaying());
  // 0.9 and 0.2 seconds exceed the clip's one second; the 5 paused seconds do not count.
  Wait(0.2f);
  EXPECT_FALSE(beep->isPlaying());
  beep->Play();
  EXPECT_EQ(ear->starts[0], 2);
}

TEST_F(Audio, APausedApplicationIsSilentAndResumesOnlyWhatWasPlaying) {
  sounds.Play(clip, {});
  sounds.Play(clip, {})->Pause();
  engine.NotifyPause(true);
  EXPECT_TRUE(ear->paused[0]);
  engine.NotifyPause(false);
  EXPECT_FALSE(ear->paused[0]);
  // Voice 1 was paused by its own call, which the application's return must not undo.
  EXPECT_TRUE(ear->paused[1]);
}

TEST_F(Audio, NewMusicFadesTheOldOutUnderItsChannelsVolume) {
  const SoundOptions music{SoundChannel::kMusic, 1, true, 1, 1};
  sounds.SetVolume(SoundChannel::kMusic, 0.5f);
  const Handle<Sound> first = sounds.Play(clip, music);
  Wait(3);
  ASSERT_TRUE(first->isPlaying());

  sounds.Play(clip, music);
  Wait(0.25f);
  EXPECT_FALSE(first->isPlaying());
  // A quarter into the one-second fade the old music has 0.75 * 0.5 = 0.375 and the new 0.25 * 0.5
  // = 0.125. The old one already counts as not playing, though it is still heard.
  EXPECT_NEAR(ear->volumes[0], 0.375f, 0.01f);
  EXPECT_NEAR(ear->volumes[1], 0.125f, 0.01f);
  Wait(1);
  EXPECT_FALSE(ear->volumes.contains(0));
}

TEST_F(Audio, ASoundCutShortAnywhereIsAnErrorThatNamesTheFile) {
  // The last size lacks a single byte of the 8044.
  for (const size_t size : {0, 11, 20, 40, 44, 8043}) {
    WriteContent("beep.wav", Wave().substr(0, size));
    EXPECT_THAT([] { Service<ContentLibrary>().Load("beep.wav"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("beep.wav: ")));
  }
}

TEST_F(Audio, TheMixerTakesAClipAndAMissingDeviceIsOneWarning) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_EQ(OpenSpeaker(), nullptr);
  EXPECT_EQ(log.warnings.size(), 1u);

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<Speaker> speaker = OpenSpeaker();
  ASSERT_NE(speaker, nullptr);
  speaker->Start(30, clip, false);
}

}  // namespace
}  // namespace engine
