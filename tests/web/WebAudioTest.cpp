// The browser's mixer: clips arrive from the server some time after they are first asked for.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/web/WebAudio.h"

namespace {

class WebAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mOldRoot = bf::AssetRoot();
    mRoot = std::filesystem::temp_directory_path() /
            ("bf_webaudio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(mRoot / "Sounds");
    bf::SetAssetRoot(mRoot.string());
  }
  void TearDown() override {
    bf::SetAssetRoot(mOldRoot);
    std::filesystem::remove_all(mRoot);
  }
  // What the page does when the fetch ends: the file lands under the asset root, then the call.
  void Arrive(bf::WebAudioDevice& dev, const std::string& path, int16_t level, size_t frames) {
    bf::AudioClip clip;
    clip.sampleRate = bf::WebAudioDevice::kSampleRate;
    clip.channels = 1;
    clip.samples.assign(frames, level);
    std::ofstream(bf::AssetPath(path, ".wav"), std::ios::binary) << bf::EncodeWav(clip);
    dev.ClipArrived(dev.ClipId(path), true);
  }
  static float Left(const float* mix) { return mix[0]; }

  std::string mOldRoot;
  std::filesystem::path mRoot;
};

TEST_F(WebAudioTest, MusicAskedForBeforeItsFileStartsFromTheTopWhenItArrives) {
  bf::WebAudioDevice dev;
  auto music = dev.CreateSource("Sounds/bgm_test");
  music->SetLoop(true);
  music->SetVolume(0.5f);
  music->Play();
  EXPECT_TRUE(music->IsPlaying());  // waiting counts as playing: the game does not ask again
  EXPECT_EQ(Left(dev.Mix(4)), 0.0f);
  Arrive(dev, "Sounds/bgm_test", 16384, 100);
  EXPECT_NEAR(Left(dev.Mix(4)), 0.25f, 1e-6);
  // Looping: it is still there well past the clip's length.
  dev.Mix(250);
  EXPECT_TRUE(music->IsPlaying());
  // Its file's copy in memory is gone once decoded.
  EXPECT_FALSE(std::filesystem::exists(bf::AssetPath("Sounds/bgm_test", ".wav")));
}

TEST_F(WebAudioTest, AnEffectWhoseFileIsNotHereYetIsSkippedNotPlayedLate) {
  bf::WebAudioDevice dev;
  auto effect = dev.CreateSource("Sounds/se_test");
  effect->PlayOneShot();
  EXPECT_FALSE(effect->IsPlaying());
  Arrive(dev, "Sounds/se_test", 8000, 50);
  EXPECT_EQ(dev.ActiveVoices(), 0u);
  effect->PlayOneShot();
  effect->PlayOneShot();
  EXPECT_EQ(dev.ActiveVoices(), 2u);
  // Two plays on top of each other add up; the stream is clamped to full scale.
  EXPECT_NEAR(Left(dev.Mix(1)), 2 * 8000 / 32768.0f, 1e-6);
  dev.Mix(60);
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(WebAudioTest, AStoppedOrDestroyedWaitingSourceDoesNotStartAndAFailedFetchGivesUp) {
  bf::WebAudioDevice dev;
  auto stopped = dev.CreateSource("Sounds/bgm_a");
  stopped->Play();
  stopped->Stop();
  {
    auto gone = dev.CreateSource("Sounds/bgm_a");
    gone->Play();
  }
  Arrive(dev, "Sounds/bgm_a", 1000, 10);
  EXPECT_EQ(dev.ActiveVoices(), 0u);

  bf::LogCapture log;
  auto lost = dev.CreateSource("Sounds/bgm_lost");
  lost->Play();
  dev.ClipArrived(dev.ClipId("Sounds/bgm_lost"), false);
  EXPECT_FALSE(lost->IsPlaying());
  EXPECT_TRUE(log.Contains("bgm_lost could not be fetched"));
  // Asked again, a clip that failed is not fetched for ever: it stays silent.
  lost->Play();
  EXPECT_FALSE(lost->IsPlaying());
}

TEST_F(WebAudioTest, ADamagedFileStaysSilentWithOneLine) {
  bf::WebAudioDevice dev;
  auto music = dev.CreateSource("Sounds/bgm_bad");
  music->Play();
  std::ofstream(bf::AssetPath("Sounds/bgm_bad", ".wav"), std::ios::binary) << "not a wave file";
  bf::LogCapture log;
  dev.ClipArrived(dev.ClipId("Sounds/bgm_bad"), true);
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_TRUE(log.Contains("bgm_bad not loaded"));
  // An id the page made up changes nothing.
  dev.ClipArrived(9999, true);
  dev.ClipArrived(-1, true);
}

}  // namespace
