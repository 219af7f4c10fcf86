/*
 * Drives an audio device by hand, with no sound hardware, and compares the mixed samples with
 * values worked out beforehand. Each fixture points the asset root at a temporary folder of its
 * own, so a name such as "Sounds/step" is looked up among files the test put there. A test creates
 * a source, plays it, then calls MixFrames or Advance: device time moves by those calls, which
 * makes every captured frame predictable. The first fixture uses tiny WAV clips; the second holds
 * a streamed Ogg file against the same file decoded whole.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/OggStream.h"
#include "engine/headless/HeadlessAudio.h"

namespace {

using Event = bf::HeadlessAudioDevice::Event;

// Samples come out at their level scaled by 32767/32768: allow one step of rounding.
MATCHER_P(Near, expected, "") {
  // The sizes are compared first, so a missing or surplus frame fails the match and the loop can't
  // index past the end of `expected`.
  if (arg.size() != expected.size()) return false;
  for (size_t i = 0; i < arg.size(); ++i)
    if (std::abs(arg[i] - expected[i]) > 1) return false;
  return true;
}

// A device at 1000 frames a second over a folder of small hand-made clips.
class HeadlessAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mOldRoot = bf::AssetRoot();
    // The process id keeps test processes that run at the same time out of each other's folders.
    mDir = std::filesystem::temp_directory_path() / ("bf_headless_" + std::to_string(::getpid()));
    std::filesystem::create_directories(mDir / "Sounds");
    bf::SetAssetRoot(mDir.string());
    // "step": 4 frames of 1000, 2000, 3000, 4000 at the device rate
    Clip("step", 1000, 1, {1000, 2000, 3000, 4000});
    // "dc": 10 frames at a constant 8000
    Clip("dc", 1000, 1, std::vector<int16_t>(10, 8000));
    // "stereo": left 100, right -100 for 3 frames
    Clip("stereo", 1000, 2, {100, -100, 100, -100, 100, -100});
    // Capture is on before a test mixes anything, so the first captured frame is the first frame
    // mixed.
    audio.SetCapture(true);
  }
  void TearDown() override {
    bf::SetAssetRoot(mOldRoot);
    std::filesystem::remove_all(mDir);
  }
  // `samples` is interleaved: with two channels, {100, -100} is one frame, left then right. The
  // file gets a .wav ending, while sources ask for the name without it.
  void Clip(const std::string& name, int rate, int channels, std::vector<int16_t> samples) {
    bf::AudioClip c;
    c.sampleRate = rate;
    c.channels = channels;
    c.samples = std::move(samples);
    std::ofstream(mDir / "Sounds" / (name + ".wav"), std::ios::binary) << bf::EncodeWav(c);
  }
  // The left channel of the captured frames.
  std::vector<int> Left() const {
    std::vector<int> out;
    // Captured samples alternate left and right, even for a mono clip, so six frames give twelve
    // values and every second one is taken.
    for (size_t i = 0; i < audio.Captured().size(); i += 2) out.push_back(audio.Captured()[i]);
    return out;
  }

  bf::HeadlessAudioDevice audio{1000};
  std::string mOldRoot;
  std::filesystem::path mDir;
};

TEST_F(HeadlessAudioTest, PlaysAClipOnceThenFallsSilent) {
  auto s = audio.CreateSource("Sounds/step");
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  audio.MixFrames(6);
  EXPECT_THAT(Left(), Near(std::vector<int>{1000, 2000, 3000, 4000, 0, 0}));
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(HeadlessAudioTest, LoopingRepeatsWithoutAGap) {
  auto s = audio.CreateSource("Sounds/step");
  s->SetLoop(true);
  s->Play();
  audio.MixFrames(10);
  EXPECT_THAT(Left(), Near(std::vector<int>{1000, 2000, 3000, 4000, 1000, 2000, 3000, 4000, 1000, 2000}));
  EXPECT_TRUE(s->IsPlaying());
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(HeadlessAudioTest, PlayRestartsButOneShotsLayer) {
  auto s = audio.CreateSource("Sounds/step");
  s->Play();
  audio.MixFrames(2);
  s->Play();  // from the start again, the first play ends
  audio.MixFrames(2);
  s->PlayOneShot();  // on top: both sound
  audio.MixFrames(2);
  // In the last two frames the restarted play is at its 3000 and 4000 while the one-shot begins
  // with 1000 and 2000, so they add up to 4000 and 6000.
  EXPECT_THAT(Left(), Near(std::vector<int>{1000, 2000, 1000, 2000, 3000 + 1000, 4000 + 2000}));
  // The restarted play has used up its four frames; the one-shot has two left and is the voice
  // still counted.
  EXPECT_EQ(audio.ActiveVoices(), 1u);
  s->Stop();  // ends the one-shot too
  EXPECT_EQ(audio.ActiveVoices(), 0u);
}

TEST_F(HeadlessAudioTest, OneShotNeverLoops) {
  auto s = audio.CreateSource("Sounds/step");
  s->SetLoop(true);
  s->PlayOneShot();
  audio.MixFrames(8);
  EXPECT_THAT(Left(), Near(std::vector<int>{1000, 2000, 3000, 4000, 0, 0, 0, 0}));
}

TEST_F(HeadlessAudioTest, VolumeAppliesToWhatIsPlaying) {
  auto s = audio.CreateSource("Sounds/dc");
  s->PlayOneShot();
  audio.MixFrames(2);
  s->SetVolume(0.25f);
  audio.MixFrames(2);
  s->SetVolume(0.0f);
  audio.MixFrames(2);
  EXPECT_THAT(Left(), Near(std::vector<int>{8000, 8000, 2000, 2000, 0, 0}));
  // Six of the clip's ten frames have gone by, the last two of them unheard.
  EXPECT_TRUE(s->IsPlaying()) << "at volume 0 the clip still runs on";
}

TEST_F(HeadlessAudioTest, SourcesMixAndMonoFillsBothSides) {
  auto a = audio.CreateSource("Sounds/dc");
  auto b = audio.CreateSource("Sounds/stereo");
  a->Play();
  b->Play();
  audio.MixFrames(1);
  ASSERT_EQ(audio.Captured().size(), 2u);
  EXPECT_NEAR(audio.Captured()[0], 8100, 1);
  EXPECT_NEAR(audio.Captured()[1], 7900, 1);
}

TEST_F(HeadlessAudioTest, MixClampsInsteadOfWrapping) {
  // Two of these add up to 60000, beyond the 16-bit limit of 32767; wrapped round, the sum would
  // come out as -5536.
  Clip("loud", 1000, 1, std::vector<int16_t>(4, 30000));
  auto a = audio.CreateSource("Sounds/loud");
  auto b = audio.CreateSource("Sounds/loud");
  a->Play();
  b->Play();
  audio.MixFrames(1);
  EXPECT_EQ(audio.Captured()[0], 32767);
}

TEST_F(HeadlessAudioTest, ClipsAtAnotherRateKeepTheirLength) {
  bf::HeadlessAudioDevice fast(2000);  // twice the rate of the clip
  fast.SetCapture(true);
  auto s = fast.CreateSource("Sounds/step");
  s->Play();
  fast.MixFrames(9);
  std::vector<int> left;
  for (size_t i = 0; i < fast.Captured().size(); i += 2) left.push_back(fast.Captured()[i]);
  // Each clip frame lasts two device frames. The second of the pair lies halfway to the next clip
  // frame, (1000 + 2000) / 2 = 1500, and the last one has no successor, so 4000 is held. Four
  // frames become eight and the ninth is silent.
  EXPECT_THAT(left, Near(std::vector<int>{1000, 1500, 2000, 2500, 3000, 3500, 4000, 4000, 0}));
}

TEST_F(HeadlessAudioTest, AdvanceCarriesPartFrames) {
  bf::HeadlessAudioDevice dev(44100);
  dev.SetCapture(true);
  // A step is 44100 / 60 = 735 frames, but 1.0 / 60.0 has no exact binary form. Dropping the
  // fraction at each step could leave the total short after 60 steps.
  for (int i = 0; i < 60; ++i) dev.Advance(1.0 / 60.0);
  EXPECT_EQ(dev.Captured().size(), 2u * 44100u);
  EXPECT_DOUBLE_EQ(dev.MixedSeconds(), 1.0);
}

TEST_F(HeadlessAudioTest, RecordsEveryCall) {
  auto s = audio.CreateSource("Sounds/step");
  s->SetVolume(0.5f);
  s->SetLoop(true);
  // Three frames at 1000 a second put the next call at 0.003 s, so the test can tell that events
  // carry the device's time.
  audio.MixFrames(3);
  s->Play();
  s->PlayOneShot();
  s->Stop();
  const auto& e = audio.Events();
  ASSERT_EQ(e.size(), 6u);
  const Event::Kind kinds[] = {Event::CREATE, Event::VOLUME, Event::LOOP, Event::PLAY, Event::PLAY_ONE_SHOT, Event::STOP};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(e[i].kind, kinds[i]) << i;
    EXPECT_EQ(e[i].path, "Sounds/step");
    EXPECT_TRUE(e[i].hasClip);
  }
  // Event 3 is the PLAY: it carries the volume and loop setting in force when the call was made.
  EXPECT_FLOAT_EQ(e[3].volume, 0.5f);
  EXPECT_TRUE(e[3].loop);
  EXPECT_DOUBLE_EQ(e[3].time, 0.003);
  EXPECT_EQ(audio.Count(Event::PLAY, "Sounds/step"), 1);
  EXPECT_EQ(audio.Count(Event::PLAY, "Sounds/other"), 0);
}

TEST_F(HeadlessAudioTest, MissingClipLogsOnceAndPlaysNothing) {
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  auto a = audio.CreateSource("Sounds/absent");
  auto b = audio.CreateSource("Sounds/absent");
  bf::Log::SetStderr(true);
  a->SetLoop(true);
  a->Play();
  b->PlayOneShot();
  audio.MixFrames(4);
  EXPECT_EQ(cap.Lines().size(), 1u);
  EXPECT_TRUE(cap.Contains("Sounds/absent"));
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_THAT(Left(), Near(std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(audio.Events().back().hasClip);
  // Without a path, Count covers all sources; b's call was a one-shot, which is a different kind.
  EXPECT_EQ(audio.Count(Event::PLAY), 1) << "the call is still recorded";
}

TEST_F(HeadlessAudioTest, DroppingASourceEndsItsPlays) {
  {
    // The source lives only inside this block. Its looping play would not end by itself, so the
    // zero count below must come from the source's destruction.
    auto s = audio.CreateSource("Sounds/step");
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot();
  }
  EXPECT_EQ(audio.ActiveVoices(), 0u);
  audio.MixFrames(2);
  EXPECT_THAT(Left(), Near(std::vector<int>{0, 0}));
}

TEST_F(HeadlessAudioTest, CaptureWritesAPlayableFile) {
  auto s = audio.CreateSource("Sounds/stereo");
  s->Play();
  audio.MixFrames(5);
  const std::string file = (mDir / "capture.wav").string();
  ASSERT_TRUE(audio.WriteCapture(file));
  bf::AudioClip back;
  std::string why;
  ASSERT_TRUE(bf::LoadWavFile(file, back, &why)) << why;
  EXPECT_EQ(back.sampleRate, 1000);
  EXPECT_EQ(back.channels, 2);
  // Compared without tolerance: 16-bit samples must survive the file unchanged, including the two
  // silent frames after the three-frame clip.
  EXPECT_EQ(back.samples, audio.Captured());

  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  EXPECT_FALSE(audio.WriteCapture((mDir / "no" / "such" / "dir.wav").string()));
  bf::Log::SetStderr(true);
  EXPECT_EQ(cap.Lines().size(), 1u);
}

}  // namespace

namespace {

// Music ships as Ogg Vorbis and is streamed block by block while it is mixed: the stream must
// sound exactly like the whole file decoded at once, loop without a gap, end when it does not
// loop, and a broken file stays silent with one log line.
class HeadlessStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mOldRoot = bf::AssetRoot();
    mDir = std::filesystem::temp_directory_path() / ("bf_stream_" + std::to_string(::getpid()));
    std::filesystem::create_directories(mDir / "Sounds");
    bf::SetAssetRoot(mDir.string());
    // A real piece of the game's music.
    const auto source = std::filesystem::path(bf::DefaultAssetRoot()) / "Sounds" / "bgm_boss.ogg";
    // The asset root already points at the temporary folder, so the original is found through
    // DefaultAssetRoot. copy_file throws if the target exists, hence the need for TearDown to
    // clear the folder after each test.
    std::filesystem::copy_file(source, mDir / "Sounds" / "tune.ogg");
    std::string why;
    // A failed ASSERT here skips the test body, so tests can rely on `mWhole` being filled, stereo
    // and at the device's rate.
    ASSERT_TRUE(bf::DecodeOggFile((mDir / "Sounds" / "tune.ogg").string(), mChannels, mRate, mWhole, &why)) << why;
    ASSERT_EQ(mChannels, 2);
    ASSERT_EQ(mRate, 44100);
    audio.SetCapture(true);
  }
  void TearDown() override {
    bf::SetAssetRoot(mOldRoot);
    std::filesystem::remove_all(mDir);
  }
  // Two samples make a frame, which holds because SetUp insists on two channels.
  size_t Frames() const { return mWhole.size() / 2; }
  // Captured frame `f` matches frame `g` of the decoded file (one step of rounding allowed).
  ::testing::AssertionResult SameFrame(size_t f, size_t g) const {
    for (size_t c = 0; c < 2; ++c) {
      // Neither index is checked: the caller must have mixed more than `f` frames and keep `g`
      // below Frames().
      const int got = audio.Captured()[2 * f + c], want = mWhole[2 * g + c];
      if (std::abs(got - want) > 1)
        return ::testing::AssertionFailure() << "frame " << f << " channel " << c << ": " << got << " vs " << want;
    }
    return ::testing::AssertionSuccess();
  }

  bf::HeadlessAudioDevice audio{44100};
  std::string mOldRoot;
  std::filesystem::path mDir;
  int mChannels = 0, mRate = 0;
  std::vector<int16_t> mWhole;
};

TEST_F(HeadlessStreamTest, AStreamSoundsLikeTheWholeFileAndLoopsWithoutAGap) {
  auto s = audio.CreateMusicSource("Sounds/tune");
  s->SetLoop(true);
  s->Play();
  // In steps of a frame's length, as the game mixes: past the end and on into the second turn.
  const size_t total = Frames() + Frames() / 2;
  while (audio.Captured().size() / 2 < total) audio.Advance(1.0 / 60.0);
  // The modulo takes the reference back to the start at the seam: captured frame Frames() + 5 must
  // equal file frame 5. Frames mixed beyond `total` by the last step are not compared.
  for (size_t f = 0; f < total; ++f) ASSERT_TRUE(SameFrame(f, f % Frames()));
  EXPECT_TRUE(s->IsPlaying());
}

TEST_F(HeadlessStreamTest, AStreamThatDoesNotLoopEndsAndARestartBeginsAgain) {
  auto s = audio.CreateMusicSource("Sounds/tune");
  s->Play();
  audio.MixFrames(Frames() + 100);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(audio.ActiveVoices(), 0u);
  for (size_t f = Frames(); f < Frames() + 100; ++f) ASSERT_EQ(audio.Captured()[2 * f], 0) << f;
  // Empties the capture so that index 0 is the first frame after the restart.
  audio.ClearCapture();
  s->Play();
  s->Play();  // a restart: from the start, one play
  audio.MixFrames(1000);
  EXPECT_EQ(audio.ActiveVoices(), 1u);
  for (size_t f = 0; f < 1000; ++f) ASSERT_TRUE(SameFrame(f, f));
}

TEST_F(HeadlessStreamTest, ABrokenStreamLogsOnceAndPlaysNothing) {
  // "OggS" is the marker that opens an Ogg page, so the first four bytes look right and the rest
  // has to be rejected.
  std::ofstream(mDir / "Sounds" / "bad.ogg", std::ios::binary) << "OggS but not really";
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  auto a = audio.CreateMusicSource("Sounds/bad");
  // The same file through the other kind of source: both together may log just one line.
  auto b = audio.CreateSource("Sounds/bad");
  a->Play();
  b->Play();
  audio.MixFrames(10);
  bf::Log::SetStderr(true);
  EXPECT_EQ(cap.Lines().size(), 1u);
  EXPECT_EQ(audio.ActiveVoices(), 0u);
  EXPECT_FALSE(audio.Events().back().hasClip);
}

}  // namespace
