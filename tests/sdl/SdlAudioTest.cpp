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
  auto music = audio.CreateMusicSource("Sounds/bgm_camp");
  auto coin = audio.CreateSource("Sounds/se_get_coin");
  music->SetLoop(true);
  music->SetVolume(0.5f);
  music->Play();
  coin->PlayOneShot();
  coin->PlayOneShot();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(coin->IsPlaying());
  EXPECT_EQ(Mix_PlayingMusic(), 1) << "the music streams on the music channel";
  music->Play();  // restarts on its own channel; the coins go on
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(coin->IsPlaying());
  music->Stop();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(coin->IsPlaying());
  coin->Stop();
  EXPECT_FALSE(coin->IsPlaying());
  // playing again at once after a stop is not held up by it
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
  // Keeps the expected message off the test output; the capture still receives it.
  bf::Log::SetStderr(false);
  auto a = audio.CreateSource("Sounds/not_baked");
  auto b = audio.CreateSource("Sounds/not_baked");
  bf::Log::SetStderr(true);
  a->Play();
  b->PlayOneShot();
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_FALSE(b->IsPlaying());
  // Two sources and two plays of the same missing clip leave a single line.
  EXPECT_EQ(cap.Lines().size(), 1u);
  EXPECT_TRUE(cap.Contains("Sounds/not_baked"));
}

TEST_F(SdlAudioTest, ABurstOfEffectsNeverCutsTheMusic) {
  bf::SdlAudioDevice audio;
  bf::SdlAudioDevice::Settings s;
  s.mixChannels = 4;
  ASSERT_TRUE(audio.Open(s));
  auto music = audio.CreateMusicSource("Sounds/bgm_boss");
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
  auto music = audio.CreateMusicSource("Sounds/bgm_shop");
  music->SetLoop(true);
  music->Play();
  audio.SetPaused(true);
  auto coin = audio.CreateSource("Sounds/se_get_coin");
  coin->PlayOneShot();
  auto boss = audio.CreateMusicSource("Sounds/bgm_boss");
  boss->Play();
  EXPECT_TRUE(audio.IsPaused());
  EXPECT_EQ(Mix_Paused(-1), 1) << "the coin started in the background waits";
  EXPECT_EQ(Mix_PausedMusic(), 1) << "the music started in the background waits";
  audio.SetPaused(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_TRUE(boss->IsPlaying());
  EXPECT_FALSE(music->IsPlaying()) << "one piece at a time";
}

// Music is one piece at a time on the music channel: a new piece ends the one before, a stop
// of a piece that no longer plays leaves the new one alone, and a volume change of a source
// that is not playing does not touch the one that is.
TEST_F(SdlAudioTest, MusicSourcesShareTheMusicChannel) {
  bf::SdlAudioDevice audio;
  ASSERT_TRUE(audio.Open());
  auto camp = audio.CreateMusicSource("Sounds/bgm_camp");
  auto boss = audio.CreateMusicSource("Sounds/bgm_boss");
  camp->SetLoop(true);
  boss->SetLoop(true);
  camp->SetVolume(0.25f);
  camp->Play();
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);
  boss->SetVolume(1.0f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32) << "a source that does not play changed the music's volume";
  boss->Play();
  EXPECT_TRUE(boss->IsPlaying());
  EXPECT_FALSE(camp->IsPlaying());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  camp->Stop();
  EXPECT_TRUE(boss->IsPlaying()) << "a stop of the piece before ended the new one";
  boss->Stop();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  auto missing = audio.CreateMusicSource("Sounds/bgm_not_baked");
  missing->Play();
  missing->Play();
  bf::Log::SetStderr(true);
  EXPECT_FALSE(missing->IsPlaying());
  EXPECT_EQ(cap.Lines().size(), 1u);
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
  // A source is still handed out, so the calls on it need no check for a failed open.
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
  // With -1 the mixer counts playing channels: one means nothing is left over from before the
  // close.
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, OpenOnFirstUseWithoutSoundOutputLogsAndStaysSilent) {
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  bf::SdlAudioDevice audio;
  // Nothing is opened yet, so the capture set up next is in time for the message.
  audio.OpenOnFirstUse();
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  auto s = audio.CreateSource("Sounds/se_ok");
  s->Play();
  // Play waits for the background open, so the failure is logged by now and stderr can come back.
  bf::Log::SetStderr(true);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_FALSE(audio.IsOpen());
  EXPECT_TRUE(cap.Contains("no sound output"));
}

}  // namespace
