// The sound synthesizer, run as the build runs it: a source file in, a WAV file (or an error
// message and a failing exit code) out.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Audio.h"

namespace {

namespace fs = std::filesystem;

// An exit code of -1 means the program did not end normally. The clip and bytes are filled only
// after exit code 0.
struct Result {
  int exitCode = -1;
  std::string error;
  bf::AudioClip clip;
  std::string bytes;
};

class SfxSynthTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mDir = fs::temp_directory_path() / ("bf_sfxsynth_" + std::to_string(::getpid()));
    fs::create_directories(mDir);
  }
  void TearDown() override { fs::remove_all(mDir); }

  // Writes the text to a file, runs the real program on it through the shell and collects what it
  // left behind. The extension of fileName matters, since the program accepts .sfx and .tune
  // sources.
  Result Synth(const std::string& fileName, const std::string& text) {
    const fs::path in = mDir / fileName, out = mDir / "out.wav", err = mDir / "err.txt";
    // A test may call this several times with the same output path; without the removal, a failed
    // run could appear to have written the earlier file.
    fs::remove(out);
    // The temporary stream closes at the end of this statement, so the whole source is on disk
    // before the program starts.
    std::ofstream(in, std::ios::binary) << text;
    const std::string cmd = "'" BF_BINARY_DIR "/bin/sfxsynth' --quiet '" + in.string() + "' '" + out.string() +
                            "' 2>'" + err.string() + "'";
    Result r;
    const int status = std::system(cmd.c_str());
    // system returns a wait status, not the exit code itself; a shell that cannot find the program
    // yields 127 here.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream e(err);
    std::stringstream es;
    es << e.rdbuf();
    r.error = es.str();
    if (r.exitCode == 0) {
      std::ifstream o(out, std::ios::binary);
      std::stringstream os;
      os << o.rdbuf();
      r.bytes = os.str();
      std::string why;
      // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
      // void.
      EXPECT_TRUE(bf::DecodeWav(r.bytes, r.clip, &why)) << why;
    }
    return r;
  }

  fs::path mDir;
};

// One voice at 60 beats a minute, looping, so the clip lasts exactly as many seconds as the
// notes have beats.
std::string OneVoice(const std::string& notes) {
  // The low rate keeps the clips small and gives 1000 frames a beat, so lengths can be compared
  // exactly.
  return "tempo = 60\nrate = 1000\nloop = 1\nvoice a square gain=0.5\na: " + notes + "\n";
}

struct LengthCase {
  const char* notes;
  double beats;
};

class SfxSynthLengthTest : public SfxSynthTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(SfxSynthLengthTest, NotesLastTheirWrittenLength) {
  Result r = Synth("t.tune", OneVoice(GetParam().notes));
  ASSERT_EQ(r.exitCode, 0) << r.error;
  EXPECT_EQ(r.clip.sampleRate, 1000);
  EXPECT_EQ(r.clip.channels, 2);
  // A dotted quarter, "c4.", is 1.5 beats and must give 1500 frames.
  EXPECT_EQ(r.clip.Frames(), static_cast<size_t>(std::lround(GetParam().beats * 1000))) << GetParam().notes;
}

// Lengths are in quarter-note beats. In "[c8 [d16]2]3" one outer pass is 0.5 + 2 * 0.25 = 1 beat,
// and three passes make 3. Bars and octave signs take no time, so "o4 c1 > c1 < c1" is three whole
// notes, 12 beats.
INSTANTIATE_TEST_SUITE_P(Scores, SfxSynthLengthTest,
                         ::testing::Values(LengthCase{"c4", 1}, LengthCase{"c4.", 1.5}, LengthCase{"c4..", 1.75},
                                           LengthCase{"c4&8", 1.5}, LengthCase{"c2&4.", 3.5},
                                           LengthCase{"l8 c d e f", 2}, LengthCase{"l4. c c", 3},
                                           LengthCase{"[c8]8", 4}, LengthCase{"[c8 [d16]2]3", 3},
                                           LengthCase{"r1 c4 | d+4 e-4", 7}, LengthCase{"o4 c1 > c1 < c1", 12},
                                           LengthCase{"c32 r32 c16", 0.5}));

// Octave steps inside a repeat act on every pass: "[c >]3" climbs three octaves, so its last
// note is two octaves above its first.
TEST_F(SfxSynthTest, RepeatsReplayOctaveSteps) {
  // At this tempo a quarter note fills one second, so second n holds note n counted from zero. A
  // sine crosses zero upwards once a cycle, which makes the count its frequency in hertz.
  auto pitchOfSecond = [&](const std::string& notes, int second) {
    Result r = Synth("p.tune", "tempo = 60\nrate = 8000\nloop = 1\nvoice a sine gain=0.5 attack=0.002 release=0.004 gate=1\na: " + notes + "\n");
    EXPECT_EQ(r.exitCode, 0) << r.error;
    // count rising zero crossings of the left channel within that second
    int crossings = 0;
    // Starting one frame into the second keeps i - 1 inside it, and above zero for the first note.
    // Frames are stereo, hence the factor 2.
    for (size_t i = static_cast<size_t>(second) * 8000 + 1; i < static_cast<size_t>(second + 1) * 8000; ++i)
      if (r.clip.samples[2 * (i - 1)] < 0 && r.clip.samples[2 * i] >= 0) ++crossings;
    return crossings;
  };
  const int first = pitchOfSecond("o3 [c4 >]3", 0);
  const int third = pitchOfSecond("o3 [c4 >]3", 2);
  EXPECT_NEAR(first, 131, 2);   // C3
  EXPECT_NEAR(third, 523, 2);   // C5
}

TEST_F(SfxSynthTest, LoopingTuneWrapsItsTailToTheStart) {
  // the only note starts half-way and rings past the end; in a loop its tail sounds at the start
  const std::string voice = "voice a triangle gain=0.5 release=0.4 gate=1\na: r2 c2\n";
  // At 240 beats a minute a half note lasts 0.5 s, so rest and note fill exactly 8000 frames and
  // the 0.4 s release falls wholly beyond them.
  Result loop = Synth("l.tune", "tempo = 240\nrate = 8000\nloop = 1\n" + voice);
  Result once = Synth("o.tune", "tempo = 240\nrate = 8000\nloop = 0\n" + voice);
  ASSERT_EQ(loop.exitCode, 0) << loop.error;
  ASSERT_EQ(once.exitCode, 0) << once.error;
  EXPECT_EQ(loop.clip.Frames(), 8000u);
  // The first 800 stereo frames, 0.1 s, lie within the written rest, so sound found there can only
  // be the wrapped tail.
  int early = 0;
  for (size_t i = 0; i < 2 * 800; ++i) early = std::max(early, std::abs(static_cast<int>(loop.clip.samples[i])));
  EXPECT_GT(early, 1000) << "the release should ring on at the start of the loop";
  EXPECT_GT(once.clip.Frames(), 8000u) << "a tune that does not loop keeps its tail at the end";
  EXPECT_LT(std::abs(once.clip.samples.back()), 50) << "and fades out";
}

TEST_F(SfxSynthTest, EffectsAreNormalisedAndRepeatable) {
  const std::string text =
      "peak_db = -6\nrms_db = 0\n[layer]\nwave = square\nfreq = 440\nhold = 0.1\ndecay = 0.1\n"
      "[layer]\nwave = noise\nfreq = 8000\nat = 0.05\ndecay = 0.05\ngain = 0.3\n";
  Result a = Synth("a.sfx", text);
  Result b = Synth("a.sfx", text);
  ASSERT_EQ(a.exitCode, 0) << a.error;
  // Compares whole files, so the noise layer too must come out the same on each run.
  EXPECT_EQ(a.bytes, b.bytes);
  EXPECT_EQ(a.clip.channels, 1);
  EXPECT_EQ(a.clip.sampleRate, 44100);
  int peak = 0;
  for (int16_t v : a.clip.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
  // -6 dB is 10^(-6/20), about 0.501 of full scale. The 0 dB RMS ceiling cannot interfere, as RMS
  // is never above the peak.
  EXPECT_NEAR(peak / 32767.0, 0.501, 0.005);
  // the RMS ceiling wins over the peak when it is lower
  Result soft = Synth("s.sfx", "peak_db = -1\nrms_db = -30\n[layer]\nwave = square\nhold = 0.2\n");
  ASSERT_EQ(soft.exitCode, 0) << soft.error;
  double sumSq = 0;
  for (int16_t v : soft.clip.samples) sumSq += (v / 32767.0) * (v / 32767.0);
  // The peak setting alone would allow about 0.89 of full scale, but a square wave that loud is
  // far above -30 dB RMS, so the ceiling sets the level.
  EXPECT_NEAR(10 * std::log10(sumSq / soft.clip.samples.size()), -30.0, 0.5);
}

struct BadSource {
  const char* name;
  const char* file;
  const char* text;
  const char* message;  // part of the error
};

// Keeps the test list readable: a case prints as its name, not as raw bytes.
void PrintTo(const BadSource& b, std::ostream* os) { *os << b.name; }

class SfxSynthErrorTest : public SfxSynthTest, public ::testing::WithParamInterface<BadSource> {};

TEST_P(SfxSynthErrorTest, FailsTheBuildWithAClearMessage) {
  Result r = Synth(GetParam().file, GetParam().text);
  // Exactly 1 is the program's own refusal; a crash gives -1 and a program that was not found
  // gives 127, and neither may pass.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.error.find(GetParam().message), std::string::npos) << r.error;
  EXPECT_NE(r.error.find(GetParam().file), std::string::npos) << "names the file: " << r.error;
  // Synth removed any earlier output, so a file here would come from the failed run, and a build
  // could take it for a good one.
  EXPECT_FALSE(fs::exists(mDir / "out.wav"));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SfxSynthErrorTest,
    ::testing::Values(
        BadSource{"CloseWithoutOpen", "t.tune", "voice a square\na: c4 ]\n", "']' without '['"},
        BadSource{"OpenWithoutClose", "t.tune", "voice a square\na: [c4\n", "'[' without ']'"},
        BadSource{"StrayLetter", "t.tune", "voice a square\na: c4 x4\n", "unexpected 'x'"},
        BadSource{"ZeroLength", "t.tune", "voice a square\na: c0\n", "length must be"},
        BadSource{"MisspeltVoiceSetting", "t.tune", "voice a square gian=0.3\na: c4\n", "unknown setting 'gian'"},
        BadSource{"NotesForNoVoice", "t.tune", "voice a square\nb: c4\n", "unknown voice b"},
        BadSource{"UnevenLoop", "t.tune", "loop = 1\nvoice a square\nvoice b sine\na: c4\nb: c2\n", "voice a lasts"},
        BadSource{"MisspeltHead", "t.tune", "tempoo = 100\nvoice a square\na: c4\n", "unknown setting 'tempoo'"},
        BadSource{"UnknownWave", "e.sfx", "[layer]\nwave = cosine\n", "unknown wave 'cosine'"},
        BadSource{"NoLayer", "e.sfx", "freq = 440\n", "no [layer]"},
        BadSource{"NotANumber", "e.sfx", "[layer]\nfreq = high\n", "line 2: 'freq' needs a number"},
        BadSource{"KeyTwice", "e.sfx", "[layer]\nfreq = 1\nfreq = 2\n", "line 3: 'freq' given twice"},
        BadSource{"OtherExtension", "e.txt", "[layer]\n", ".sfx or .tune"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
