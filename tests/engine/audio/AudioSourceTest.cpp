#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace Engine {
namespace {

class AudioSourceTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Resources::SetContentRoot(QUILLET_SOURCE_DIR "/content");
  }
  AudioSource* NewSource(const char* clipPath, bool loop) {
    auto* source = SceneObject::Create("Source")->AddComponent<AudioSource>();
    source->clip = Audio::LoadClip(clipPath);
    source->loop = loop;
    return source;
  }
  int Warnings() const {
    int n = 0;
    for (const auto& line : LogLines()) n += line.rfind("W: no sound device", 0) == 0;
    return n;
  }
};

TEST_F(AudioSourceTest, WithoutADeviceOneWarningAndSourcesStillKeepTime) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(Audio::EnsureOpen());
  EXPECT_FALSE(Audio::EnsureOpen());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(Warnings(), 1);

  // 0.2 s one-shot, read from the WAV header since nothing can decode it.
  AudioSource* shot = NewSource("Audio/shape-placed", false);
  ASSERT_NE(shot->clip, nullptr);
  EXPECT_NEAR(shot->clip->Length(), 0.2, 1e-3);
  EXPECT_FALSE(shot->clip->Audible());
  shot->Play(0.1);
  EXPECT_TRUE(shot->IsPlaying());  // waiting counts as playing
  Frames(17, 0.01);                // 0.17 s: delay plus most of the clip
  EXPECT_TRUE(shot->IsPlaying());
  Frames(15, 0.01);  // 0.32 s
  EXPECT_FALSE(shot->IsPlaying());

  AudioSource* music = NewSource("Audio/background-tune", true);
  music->Play();
  Frames(100, 0.1);  // longer than the tune
  EXPECT_TRUE(music->IsPlaying());
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(AudioSourceTest, NoDeviceWantedOpensNoneQuietlyAndClipsStillKeepTime) {
  Audio::SetDeviceWanted(false);
  EXPECT_FALSE(Audio::EnsureOpen());
  EXPECT_FALSE(Audio::IsOpen());
  auto clip = Audio::LoadClip("Audio/shape-placed");
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->Audible());
  EXPECT_NEAR(clip->Length(), 0.2, 1e-3);
  EXPECT_EQ(Warnings(), 0);  // not a missing device: nobody asked for one
  // Wanted again, the dummy driver of the tests opens.
  Audio::Close();
  Audio::SetDeviceWanted(true);
  EXPECT_TRUE(Audio::EnsureOpen());
}

TEST_F(AudioSourceTest, MissingClipIsAnErrorAndPlaysNothing) {
  AudioSource* source = NewSource("Audio/no-such-sound", false);
  EXPECT_EQ(source->clip, nullptr);
  EXPECT_TRUE(Logged("E: audio clip not found: \"Audio/no-such-sound\""));
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, StoppingAFinishedVoiceLeavesTheChannelsNextSoundAlone) {
  ASSERT_TRUE(Audio::EnsureOpen());  // the dummy driver of the tests
  auto clip = Audio::LoadClip("Audio/background-tune");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->Audible());
  EXPECT_NEAR(clip->Length(), 8.0, 0.01);  // the same length after conversion to the device format

  AudioVoice first = Audio::Play(*clip, true, 1.f);
  ASSERT_TRUE(first);
  Audio::Stop(first);
  AudioVoice second = Audio::Play(*clip, true, 1.f);
  ASSERT_TRUE(second);
  ASSERT_EQ(second.channel, first.channel);  // the freed channel is reused
  Audio::Stop(first);                        // stale: must not cut the new sound
  EXPECT_TRUE(Mix_Playing(second.channel));
  Audio::Stop(second);
  EXPECT_FALSE(Mix_Playing(second.channel));
}

}  // namespace
}  // namespace Engine
