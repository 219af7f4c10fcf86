#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/sdl/SdlAudio.h"

namespace {

// SDL's "dummy" audio driver mixes without a sound card, so these run on any machine.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    mRoot = bf::AssetRoot();
    bf::SetAssetRoot(bf::DefaultAssetRoot());
  }
  void TearDown() override {
    bf::SetAssetRoot(mRoot);
    ::unsetenv("SDL_AUDIODRIVER");
  }
  std::string mRoot;
};

TEST_F(SdlAudioTest, PlaysStopsAndLayersBakedClips) {
  bf::SdlAudioDevice audio;
  ASSERT_TRUE(audio.Open());
  EXPECT_TRUE(audio.IsOpen());
  auto music = audio.CreateSource("Sounds/bgm_camp");
  auto coin = audio.CreateSource("Sounds/se_get_coin");
  music->SetLoop(true);
  music->SetVolume(0.5f);
  music->Play();
  coin->PlayOneShot();
  coin->PlayOneShot();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(coin->IsPlaying());
  music->Play();  // restarts on its own channel; the coins go on
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(coin->IsPlaying());
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(coin->IsPlaying());
  coin->Stop();
  EXPECT_FALSE(coin->IsPlaying());
  // a stop fades out briefly; playing again at once is not held up by it
  music->Play();
  music->Stop();
  music->Play();
  EXPECT_TRUE(music->IsPlaying());
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());

  // sources outliving the device go quiet instead of touching a closed mixer
  music->Play();
  audio.Close();
  EXPECT_FALSE(music->IsPlaying());
  music->Play();
  music->SetVolume(1.0f);
  EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SdlAudioTest, MissingClipLogsOnceAndPlaysNothing) {
  bf::SdlAudioDevice audio;
  ASSERT_TRUE(audio.Open());
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  auto a = audio.CreateSource("Sounds/not_baked");
  auto b = audio.CreateSource("Sounds/not_baked");
  bf::Log::SetStderr(true);
  a->Play();
  b->PlayOneShot();
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_EQ(cap.Lines().size(), 1u);
  EXPECT_TRUE(cap.Contains("Sounds/not_baked"));
}

TEST_F(SdlAudioTest, ABurstOfEffectsNeverCutsTheMusic) {
  bf::SdlAudioDevice audio;
  bf::SdlAudioDevice::Settings s;
  s.mixChannels = 4;
  ASSERT_TRUE(audio.Open(s));
  auto music = audio.CreateSource("Sounds/bgm_boss");
  music->SetLoop(true);
  music->Play();
  auto hit = audio.CreateSource("Sounds/se_blow1");
  for (int i = 0; i < 10; ++i) hit->PlayOneShot();
  EXPECT_TRUE(hit->IsPlaying());
  EXPECT_TRUE(music->IsPlaying()) << "the effects took each other's channels, not the music's";
  hit->Stop();
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SdlAudioTest, PauseHoldsEveryPlayAndResumeLetsThemGoOn) {
  bf::SdlAudioDevice audio;
  ASSERT_TRUE(audio.Open());
  auto music = audio.CreateSource("Sounds/bgm_shop");
  music->SetLoop(true);
  music->Play();
  audio.SetPaused(true);
  auto coin = audio.CreateSource("Sounds/se_get_coin");
  coin->PlayOneShot();
  EXPECT_TRUE(audio.IsPaused());
  EXPECT_EQ(Mix_Paused(-1), 2) << "the music and the coin started in the background both wait";
  audio.SetPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SdlAudioTest, NoSoundOutputIsReportedNotFatal) {
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  bf::SdlAudioDevice audio;
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  EXPECT_FALSE(audio.Open());
  bf::Log::SetStderr(true);
  EXPECT_FALSE(audio.IsOpen());
  EXPECT_TRUE(cap.Contains("no sound output"));
  auto s = audio.CreateSource("Sounds/se_ok");
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(SdlAudioTest, OpenOnFirstUseWaitsForTheFirstSourceAndThenPlays) {
  bf::SdlAudioDevice audio;
  audio.OpenOnFirstUse();
  EXPECT_FALSE(audio.IsOpen()) << "nothing asked for sound yet";
  auto music = audio.CreateSource("Sounds/bgm_camp");
  music->SetLoop(true);
  music->Play();  // may come before the background open is done: it waits for it
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(audio.IsOpen());
  // A source kept across a close and a new open reads its clip again instead of the freed one.
  audio.Close();
  EXPECT_FALSE(music->IsPlaying());
  ASSERT_TRUE(audio.Open());
  music->Play();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, OpenOnFirstUseWithoutSoundOutputLogsAndStaysSilent) {
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  bf::SdlAudioDevice audio;
  audio.OpenOnFirstUse();
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  auto s = audio.CreateSource("Sounds/se_ok");
  s->Play();
  bf::Log::SetStderr(true);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_FALSE(audio.IsOpen());
  EXPECT_TRUE(cap.Contains("no sound output"));
}

}  // namespace
