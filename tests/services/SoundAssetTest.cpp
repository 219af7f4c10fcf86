#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/SoundId.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/OggStream.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "services/AudioManager.h"

namespace {

enum class Kind { EFFECT, MUSIC, JINGLE };

// An id that is not listed counts as an effect, so new music or a new jingle has to be added here;
// otherwise it is held to the two-second limit of effects.
Kind KindOf(SoundId::ID id) {
  switch (id) {
    case SoundId::BGM_BRAVE:
    case SoundId::BGM_BOSS:
    case SoundId::BGM_SHOP:
    case SoundId::BGM_TRIAL:
    case SoundId::BGM_MYSTERY:
    case SoundId::BGM_CHALLENGE:
    case SoundId::BGM_ANXIETY:
    case SoundId::BGM_CAMP:
      return Kind::MUSIC;
    case SoundId::JINGLE_VICTORY:
    case SoundId::JINGLE_LEVELUP:
    case SoundId::JINGLE_REVIVAL:
    case SoundId::JINGLE_WARNING:
      return Kind::JINGLE;
    default:
      return Kind::EFFECT;
  }
}

struct ClipStats {
  double seconds = 0, peak = 0, rmsDb = 0;
  int fullScale = 0;  // samples at the limits: a sign of clipping
  uint64_t hash = 1469598103934665603ull;
};

// Levels are relative to 32768: a clip that stays at 16384 has peak 0.5, mean square 0.25 and
// about -6 dB RMS. The hash takes in the samples in order but not the rate or channel count, so
// equal samples count as the same sound whatever their format.
ClipStats Measure(const bf::AudioClip& c) {
  ClipStats s;
  s.seconds = c.Seconds();
  double sumSq = 0;
  for (int16_t v : c.samples) {
    double a = std::abs(static_cast<double>(v));
    s.peak = std::max(s.peak, a / 32768.0);
    sumSq += (v / 32768.0) * (v / 32768.0);
    if (v >= 32767 || v <= -32767) ++s.fullScale;
    s.hash = (s.hash ^ static_cast<uint16_t>(v)) * 1099511628211ull;
  }
  // The two lower bounds keep an empty clip from dividing by zero and silence from giving minus
  // infinity; both come out at -120 dB.
  s.rmsDb = 10.0 * std::log10(std::max(sumSq / std::max<size_t>(1, c.samples.size()), 1e-12));
  return s;
}

// The step from the last frame back to the first, against the steps of the music on either
// side of the seam: a clean loop jumps no more than the music does there from sample to sample.
void ExpectSeamlessLoop(const bf::AudioClip& c, const std::string& what) {
  const size_t ch = static_cast<size_t>(c.channels), n = c.Frames(), window = 220;
  // More than two windows of frames keeps the head and tail windows apart. A failed ASSERT leaves
  // only this helper, and the calling test carries on.
  ASSERT_GT(n, 2 * window) << what;
  // The median of the 219 steps in a window ignores a few sharp jumps, which would otherwise raise
  // the allowance and hide a click. Samples are interleaved, so channel k of frame i is at i * ch
  // + k.
  auto medianStep = [&](size_t from, size_t to, size_t k) {
    std::vector<int> steps;
    for (size_t i = from + 1; i < to; ++i) steps.push_back(std::abs(c.samples[i * ch + k] - c.samples[(i - 1) * ch + k]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
  };
  for (size_t k = 0; k < ch; ++k) {
    const int local = std::max(medianStep(0, window, k), medianStep(n - window, n, k));
    const int wrap = std::abs(c.samples[k] - c.samples[(n - 1) * ch + k]);
    // With medians of 10 and 25 the seam may jump by 100. Where the music is nearly still, say a
    // median of 3, the floor of 32 applies instead of 12.
    EXPECT_LE(wrap, std::max(4 * local, 32)) << what << " channel " << k << " clicks where it loops";
  }
}

// A loop made of sections, not one section written out twice: its second half is not a copy of
// its first.
void ExpectNotARepeat(const bf::AudioClip& c, const std::string& what) {
  const size_t half = c.samples.size() / 2 / static_cast<size_t>(c.channels) * static_cast<size_t>(c.channels);
  double diff = 0, level = 0;
  for (size_t i = 0; i < half; ++i) {
    const double a = c.samples[i], b = c.samples[half + i];
    diff += (a - b) * (a - b);
    level += a * a;
  }
  EXPECT_GT(diff, 0.25 * level) << what << " repeats its first half";
}

// RMS in dB of the frames from `from` to `to` seconds.
double RmsDb(const bf::AudioClip& c, double from, double to) {
  const size_t ch = static_cast<size_t>(c.channels);
  const size_t a = static_cast<size_t>(from * c.sampleRate) * ch;
  const size_t b = std::min(c.samples.size(), static_cast<size_t>(to * c.sampleRate) * ch);
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += (c.samples[i] / 32768.0) * (c.samples[i] / 32768.0);
  return 10.0 * std::log10(std::max(sum / std::max<size_t>(1, b - a), 1e-12));
}

class SoundAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mRoot = bf::AssetRoot();
    bf::SetAssetRoot(bf::DefaultAssetRoot());
  }
  void TearDown() override { bf::SetAssetRoot(mRoot); }
  std::string mRoot;
};

TEST_F(SoundAssetTest, EverySoundHasItsOwnAudibleCleanClip) {
  std::map<uint64_t, int> seen;
  std::vector<double> effectRms;
  std::map<int, double> musicRms;
  for (int i = 1; i < SoundId::NUM; ++i) {
    const auto id = static_cast<SoundId::ID>(i);
    const std::string path = SoundId::GetResourcePath(id);
    ASSERT_FALSE(path.empty()) << i;
    // Effects and jingles ship as WAV files; music compressed (Ogg Vorbis), measured as decoded.
    const std::string file = bf::FindSoundFile(path);
    const bool compressed = KindOf(id) == Kind::MUSIC;
    EXPECT_EQ(bf::IsOggFile(file), compressed) << file;
    if (compressed) {
      EXPECT_FALSE(std::filesystem::exists(bf::AssetPath(path, ".wav"))) << path << " ships twice";
    }
    bf::AudioClip clip;
    std::string why;
    ASSERT_TRUE(bf::IsOggFile(file) ? bf::DecodeOggFile(file, clip.channels, clip.sampleRate, clip.samples, &why)
                                    : bf::LoadWavFile(file, clip, &why))
        << file << ": " << why;
    const ClipStats s = Measure(clip);
    const std::string what = path + " (" + std::to_string(i) + ")";

    EXPECT_TRUE(clip.sampleRate == 44100 || clip.sampleRate == 22050) << what;
    EXPECT_GT(s.peak, 0.1) << what << " is (nearly) silent";
    EXPECT_LT(s.peak, 0.9) << what << " is too hot";
    EXPECT_EQ(s.fullScale, 0) << what << " clips";
    auto [it, fresh] = seen.emplace(s.hash, i);
    EXPECT_TRUE(fresh) << what << " sounds exactly like id " << it->second;

    const int16_t* last = &clip.samples[clip.samples.size() - static_cast<size_t>(clip.channels)];
    switch (KindOf(id)) {
      case Kind::MUSIC:
        // a minute or more before it repeats, so a long floor does not hear it come round and round
        EXPECT_GE(s.seconds, 60.0) << what;
        EXPECT_LE(s.seconds, 90.0) << what;
        ExpectSeamlessLoop(clip, what);
        ExpectNotARepeat(clip, what);
        musicRms[i] = s.rmsDb;
        break;
      case Kind::JINGLE:
        EXPECT_GE(s.seconds, 0.8) << what;
        EXPECT_LE(s.seconds, 8.0) << what;
        for (int c = 0; c < clip.channels; ++c) EXPECT_LT(std::abs(last[c]), 200) << what << " stops on a step";
        break;
      case Kind::EFFECT:
        EXPECT_GE(s.seconds, 0.02) << what;
        EXPECT_LE(s.seconds, 2.0) << what;
        for (int c = 0; c < clip.channels; ++c) EXPECT_LT(std::abs(last[c]), 200) << what << " stops on a step";
        effectRms.push_back(s.rmsDb);
        break;
    }
  }
  // music sits under the effects
  ASSERT_FALSE(effectRms.empty());
  std::sort(effectRms.begin(), effectRms.end());
  const double medianEffect = effectRms[effectRms.size() / 2];
  for (const auto& [id, rms] : musicRms)
    EXPECT_LT(rms, medianEffect - 3.0) << SoundId::GetResourcePath(static_cast<SoundId::ID>(id)) << " is as loud as the effects";
}

// The ending page scrolls for 118 s to a piece of its own: it plays all that time (no silent
// credits), reaches its last chord before the page stops and rings out, and does not loop.
TEST_F(SoundAssetTest, TheEndingPieceLastsAsLongAsTheScrollAndCloses) {
  const std::string file = bf::FindSoundFile(SoundId::GetOnceResourcePath(SoundId::BGM_BRAVE));
  EXPECT_TRUE(bf::IsOggFile(file)) << file << ": music ships compressed";
  bf::AudioClip clip;
  std::string why;
  ASSERT_TRUE(bf::IsOggFile(file) ? bf::DecodeOggFile(file, clip.channels, clip.sampleRate, clip.samples, &why)
                                  : bf::LoadWavFile(file, clip, &why))
      << file << ": " << why;
  const ClipStats s = Measure(clip);
  const double scroll = 118.0;
  EXPECT_GE(s.seconds, 120.0);
  EXPECT_LE(s.seconds, 130.0);
  EXPECT_EQ(s.fullScale, 0);
  // every ten seconds of the scroll has music in it
  for (double t = 0; t + 10 <= scroll; t += 10) EXPECT_GT(RmsDb(clip, t, t + 10), -40.0) << "silent from " << t << " s";
  // the close: the last chord sounds just before the page stops, then dies away
  const double chord = RmsDb(clip, scroll - 3, scroll - 1);
  EXPECT_GT(chord, -40.0);
  EXPECT_LT(RmsDb(clip, s.seconds - 0.1, s.seconds), chord - 15.0) << "it is cut off rather than dying away";
  const int16_t* last = &clip.samples[clip.samples.size() - static_cast<size_t>(clip.channels)];
  for (int c = 0; c < clip.channels; ++c) EXPECT_LT(std::abs(last[c]), 200) << "stops on a step";
}

// The manager over the headless device with a folder that has no clips: every play is logged
// once per clip and sounds nothing; nothing breaks.
TEST_F(SoundAssetTest, MissingClipsLogOnceAndPlayNothing) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder.
  const fs::path empty = fs::temp_directory_path() / ("bf_no_sounds_" + std::to_string(::getpid()));
  fs::create_directories(empty);
  bf::SetAssetRoot(empty.string());
  bf::HeadlessAudioDevice audio;
  bf::FakeDevice device;
  bf::AudioDevice::Set(&audio);
  bf::Device::Set(&device);
  AudioManager::ResetInstance();
  audio.SetCapture(true);

  bf::LogCapture cap;
  // Keeps the expected complaints off the console; the capture is what the test reads.
  bf::Log::SetStderr(false);
  for (int k = 0; k < 3; ++k) {
    device.runSeconds = k;
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    AudioManager::Instance().PlayBgm(SoundId::BGM_CAMP, true);
    audio.Advance(0.1);
  }
  bf::Log::SetStderr(true);

  int okLines = 0, campLines = 0;
  for (const auto& l : cap.Lines()) {
    if (l.find("Sounds/se_ok") != std::string::npos) ++okLines;
    if (l.find("Sounds/bgm_camp") != std::string::npos) ++campLines;
  }
  EXPECT_EQ(okLines, 1);
  EXPECT_EQ(campLines, 1);
  // The log falls silent after the first complaint, but all three requests still reach the device.
  EXPECT_EQ(audio.Count(bf::HeadlessAudioDevice::Event::PLAY_ONE_SHOT), 3);
  for (const auto& e : audio.Events()) EXPECT_FALSE(e.hasClip);
  EXPECT_EQ(audio.ActiveVoices(), 0u);
  // all_of is true for an empty range, so the silence check below means something only once
  // samples were captured.
  ASSERT_FALSE(audio.Captured().empty());
  EXPECT_TRUE(std::all_of(audio.Captured().begin(), audio.Captured().end(), [](int16_t v) { return v == 0; }));
  EXPECT_EQ(AudioManager::Instance().GetBgm(), SoundId::BGM_CAMP);

  AudioManager::ResetInstance();
  bf::AudioDevice::Set(nullptr);
  bf::Device::Set(nullptr);
  fs::remove_all(empty);
}

// A short scripted stretch of play through the headless device and the real clips: the
// coin, then the shop music under it, mixed without overflow.
TEST_F(SoundAssetTest, RealClipsMixThroughTheHeadlessDevice) {
  bf::HeadlessAudioDevice audio;
  bf::FakeDevice device;
  bf::AudioDevice::Set(&audio);
  bf::Device::Set(&device);
  AudioManager::ResetInstance();
  audio.SetCapture(true);

  AudioManager::Instance().PlayBgm(SoundId::BGM_SHOP, true);
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_GET_COIN);
  for (int f = 0; f < 60; ++f) {
    device.runSeconds = f / 60.0;
    audio.Advance(1.0 / 60.0);
  }
  // Each of the 60 steps is 735 frames at 44100 Hz, which makes 44100 stereo frames.
  EXPECT_EQ(audio.Captured().size(), 2u * 44100u);
  int16_t peak = 0;
  for (int16_t v : audio.Captured()) peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(v)));
  EXPECT_GT(peak, 1000);
  EXPECT_LT(peak, 32767);
  // The looping music keeps its voice, so a count of one means that the coin's voice was released
  // within the second.
  EXPECT_EQ(audio.ActiveVoices(), 1u) << "the coin has rung out, the music goes on";

  AudioManager::ResetInstance();
  bf::AudioDevice::Set(nullptr);
  bf::Device::Set(nullptr);
}

}  // namespace

namespace {
// The music ships compressed: each piece, decoded, is the synthesizer's rendering (the WAV the
// build keeps beside its assets) to within what the compression may change: the same length,
// and the difference at least 20 dB under the music.
TEST(CompressedMusic, EachPieceDecodesCloseToItsRendering) {
  namespace fs = std::filesystem;
  const fs::path wavs = fs::path(BF_BINARY_DIR) / "music-wav";
  int compared = 0;
  for (int i = 1; i < SoundId::NUM; ++i) {
    const auto id = static_cast<SoundId::ID>(i);
    if (KindOf(id) != Kind::MUSIC) continue;
    const std::string path = SoundId::GetResourcePath(id);
    const std::string name = path.substr(path.rfind('/') + 1);
    bf::AudioClip wav, ogg;
    std::string why;
    ASSERT_TRUE(bf::LoadWavFile((wavs / (name + ".wav")).string(), wav, &why)) << name << ": " << why;
    const std::string file = bf::DefaultAssetRoot() + "/" + path + ".ogg";
    ASSERT_TRUE(bf::DecodeOggFile(file, ogg.channels, ogg.sampleRate, ogg.samples, &why)) << file << ": " << why;
    EXPECT_EQ(ogg.sampleRate, wav.sampleRate) << name;
    EXPECT_EQ(ogg.channels, wav.channels) << name;
    ASSERT_EQ(ogg.samples.size(), wav.samples.size()) << name << " changed its length";
    double signal = 0, error = 0;
    for (size_t k = 0; k < wav.samples.size(); ++k) {
      const double w = wav.samples[k], d = static_cast<double>(ogg.samples[k]) - w;
      signal += w * w;
      error += d * d;
    }
    const double snrDb = 10.0 * std::log10(signal / std::max(error, 1.0));
    EXPECT_GE(snrDb, 20.0) << name << " is damaged by its compression";
    ++compared;
  }
  EXPECT_GT(compared, 0);
}
}  // namespace
