/*
 * Exercises WAV decoding and encoding, the clip cache and the silent audio device. Build turns a
 * WavLayout into the bytes of a file, and the two parameterised suites pass such bytes to
 * bf::DecodeWav, one expecting samples and the other an error text. The cache tests write real
 * files below a temporary asset root, which is global state, so the fixture puts the old root back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace {

// WAV stores numbers with the low byte first. Shifting gives that order on any host: 0x1234
// becomes 34 12.
void U16(std::string& b, uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8));
}
void U32(std::string& b, uint32_t v) {
  U16(b, static_cast<uint16_t>(v & 0xFFFF));
  U16(b, static_cast<uint16_t>(v >> 16));
}

// The defaults describe a valid 16-bit mono file, so a case sets just the fields it is about. A
// value of -1 asks Build to work the field out.
struct WavLayout {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 44100;
  uint16_t bits = 16;
  int blockAlign = -1;  // -1: the right value
  bool extensible = false;
  std::string before;  // chunks put between "fmt " and "data"
  std::string data;
  int dataSize = -1;   // -1: the real size
};

// The format chunk is assembled first because its size has to be written ahead of it.
std::string Build(const WavLayout& s) {
  std::string fmt;
  // 0xFFFE announces the extensible layout, in which the real format code moves into the
  // sub-format id further down.
  U16(fmt, s.extensible ? 0xFFFE : s.format);
  U16(fmt, s.channels);
  U32(fmt, s.rate);
  const uint16_t align = s.blockAlign >= 0 ? static_cast<uint16_t>(s.blockAlign)
                                           : static_cast<uint16_t>(s.channels * s.bits / 8);
  U32(fmt, s.rate * align);
  U16(fmt, align);
  U16(fmt, s.bits);
  if (s.extensible) {
    // Size of the extension that follows: 2 + 4 + 2 + 14 = 22 bytes.
    U16(fmt, 22);
    U16(fmt, s.bits);
    U32(fmt, 0);
    U16(fmt, s.format);
    fmt.append(14, '\0');  // rest of the sub-format id
  }
  std::string body = "WAVEfmt ";
  U32(body, static_cast<uint32_t>(fmt.size()));
  body += fmt + s.before + "data";
  U32(body, s.dataSize >= 0 ? static_cast<uint32_t>(s.dataSize) : static_cast<uint32_t>(s.data.size()));
  body += s.data;
  std::string out = "RIFF";
  // The RIFF size counts what comes after it, including "WAVE", but not the eight bytes of "RIFF"
  // and the size itself.
  U32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

std::string Samples16(std::initializer_list<int16_t> v) {
  std::string b;
  for (int16_t s : v) U16(b, static_cast<uint16_t>(s));
  return b;
}

struct GoodCase {
  const char* name;
  WavLayout layout;
  int channels;
  std::vector<int16_t> expected;
};

class WavDecodeGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(WavDecodeGood, GivesSixteenBitSamples) {
  bf::AudioClip clip;
  std::string why;
  ASSERT_TRUE(bf::DecodeWav(Build(GetParam().layout), clip, &why)) << why;
  EXPECT_EQ(clip.channels, GetParam().channels);
  EXPECT_EQ(clip.sampleRate, static_cast<int>(GetParam().layout.rate));
  EXPECT_EQ(clip.samples, GetParam().expected);
}

WavLayout Layout(uint16_t format, uint16_t channels, uint16_t bits, std::string data) {
  WavLayout s;
  s.format = format;
  s.channels = channels;
  s.bits = bits;
  s.data = std::move(data);
  return s;
}

// Copies the bit pattern with memcpy, since reading a float through an integer pointer is
// undefined in C++.
std::string Floats(std::initializer_list<float> v) {
  std::string b;
  for (float f : v) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    U32(b, u);
  }
  return b;
}

// Expected values follow from scaling to 16 bits. Unsigned 8-bit 0xff gives (255 - 128) * 256 =
// 32512, and 24 and 32 bits keep their top two bytes. Floats are multiplied by 32767, so 0.5 gives
// 16383.5, rounded to 16384, and 2.0 is clamped. Literals with zero bytes need an explicit length,
// or the string would end at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavDecodeGood,
    ::testing::Values(
        GoodCase{"Pcm16Mono", Layout(1, 1, 16, Samples16({0, 1000, -32768, 32767})), 1, {0, 1000, -32768, 32767}},
        GoodCase{"Pcm16Stereo", Layout(1, 2, 16, Samples16({1, -1, 2, -2})), 2, {1, -1, 2, -2}},
        GoodCase{"Pcm8", Layout(1, 1, 8, std::string("\x80\x00\xff", 3)), 1, {0, -32768, 32512}},
        GoodCase{"Pcm24", Layout(1, 1, 24, std::string("\x00\x34\x12\x00\x00\x80", 6)), 1, {0x1234, -32768}},
        GoodCase{"Pcm32", Layout(1, 1, 32, std::string("\x00\x00\x34\x12", 4)), 1, {0x1234}},
        GoodCase{"Float32", Layout(3, 1, 32, Floats({0.0f, 1.0f, -1.0f, 2.0f, 0.5f})), 1, {0, 32767, -32767, 32767, 16384}},
        GoodCase{"Extensible",
                 [] {
                   WavLayout s = Layout(1, 1, 16, Samples16({7, 8}));
                   s.extensible = true;
                   return s;
                 }(),
                 1,
                 {7, 8}},
        // an odd-sized chunk ahead of the data is padded to even length
        GoodCase{"SkipsOtherChunks",
                 [] {
                   WavLayout s = Layout(1, 1, 16, Samples16({5}));
                   // Eight header bytes, three of content and one of padding make 12. The literal
                   // is split because the hex escape would otherwise take in "abc" as further
                   // digits.
                   s.before = std::string("LIST\x03\x00\x00\x00" "abc\x00", 12);
                   return s;
                 }(),
                 1,
                 {5}},
        // a streamed file whose data size was never filled in: take the whole frames there are
        GoodCase{"DataSizeBeyondTheFile",
                 [] {
                   WavLayout s = Layout(1, 2, 16, Samples16({1, 2, 3}));
                   // Three samples are 6 bytes and a stereo frame takes 4, so one whole frame
                   // remains and the sample 3 is dropped.
                   s.dataSize = 1000;
                   return s;
                 }(),
                 2,
                 {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  std::string bytes;
  const char* reason;  // part of the error text
};

class WavDecodeBad : public ::testing::TestWithParam<BadCase> {};

// Looks for a part of the message, so the wording around it may change freely.
TEST_P(WavDecodeBad, RefusesWithAReason) {
  bf::AudioClip clip;
  std::string why;
  EXPECT_FALSE(bf::DecodeWav(GetParam().bytes, clip, &why));
  EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
}

// Removes the eight header bytes and the content. The chunk must be present, of even size and
// below 65536 bytes, as two size bytes are read and no padding is removed.
std::string Without(std::string wav, const std::string& chunk) {
  size_t at = wav.find(chunk);
  uint32_t size = static_cast<uint8_t>(wav[at + 4]) | (static_cast<uint8_t>(wav[at + 5]) << 8);
  wav.erase(at, 8 + size);
  return wav;
}

// The cuts follow the layout: 12 bytes of RIFF header, 8 of chunk header and 16 of format make 36,
// so "data" is gone. Cutting at 28 leaves half of the format content.
INSTANTIATE_TEST_SUITE_P(
    Corrupt, WavDecodeBad,
    ::testing::Values(BadCase{"Empty", "", "RIFF"}, BadCase{"NotWave", "RIFF\x04\x00\x00\x00OGGS", "RIFF"},
                      BadCase{"NoFormat", Without(Build(Layout(1, 1, 16, Samples16({1}))), "fmt "), "format chunk"},
                      BadCase{"NoData", Build(Layout(1, 1, 16, "")).substr(0, 36), "data chunk"},
                      BadCase{"TruncatedFormat", Build(Layout(1, 1, 16, "")).substr(0, 28), "format chunk"},
                      BadCase{"Adpcm", Build(Layout(2, 1, 4, "\x11\x22")), "sample format"},
                      BadCase{"NoChannels", Build(Layout(1, 0, 16, "")), "channel"},
                      BadCase{"TwelveBits", Build(Layout(1, 1, 12, "\x11\x22")), "sample size"},
                      BadCase{"FloatOfSixteenBits", Build(Layout(3, 1, 16, "\x11\x22")), "sample size"},
                      BadCase{"WrongBlockSize",
                              [] {
                                WavLayout s = Layout(1, 2, 16, Samples16({1, 2}));
                                // Two channels of 16 bits need 4 bytes per frame, so 3 contradicts
                                // the other fields.
                                s.blockAlign = 3;
                                return Build(s);
                              }(),
                              "block"},
                      BadCase{"ZeroRate",
                              [] {
                                WavLayout s = Layout(1, 1, 16, Samples16({1}));
                                s.rate = 0;
                                return Build(s);
                              }(),
                              "sample rate"}),
    [](const auto& info) { return std::string(info.param.name); });

// The samples include both 16-bit extremes, where a scaling or sign error would show. Six samples
// in two channels make three frames.
TEST(WavEncode, DecodesToTheSameClip) {
  bf::AudioClip clip;
  clip.sampleRate = 22050;
  clip.channels = 2;
  clip.samples = {0, -1, 32767, -32768, 12345, -12345};
  bf::AudioClip back;
  std::string why;
  ASSERT_TRUE(bf::DecodeWav(bf::EncodeWav(clip), back, &why)) << why;
  EXPECT_EQ(back.sampleRate, 22050);
  EXPECT_EQ(back.channels, 2);
  EXPECT_EQ(back.samples, clip.samples);
  EXPECT_EQ(back.Frames(), 3u);
}

// Gives each test its own asset root. The process id in the directory name keeps test runs in
// parallel processes apart.
class ClipCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mOldRoot = bf::AssetRoot();
    mDir = std::filesystem::temp_directory_path() / ("bf_clips_" + std::to_string(::getpid()));
    std::filesystem::create_directories(mDir / "Sounds");
    bf::SetAssetRoot(mDir.string());
  }
  void TearDown() override {
    bf::SetAssetRoot(mOldRoot);
    std::filesystem::remove_all(mDir);
  }
  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on file before a
    // Load follows.
    std::ofstream(mDir / "Sounds" / name, std::ios::binary) << bytes;
  }
  std::string mOldRoot;
  std::filesystem::path mDir;
};

TEST_F(ClipCacheTest, LoadsOnceAndKeeps) {
  bf::AudioClip c;
  c.samples = {1, 2, 3};
  Write("beep.wav", bf::EncodeWav(c));
  bf::ClipCache cache;
  auto a = cache.Load("Sounds/beep");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->samples, c.samples);
  // With the file gone, a second read would fail, so the same pointer can come only from the
  // cache.
  std::filesystem::remove(mDir / "Sounds" / "beep.wav");
  EXPECT_EQ(cache.Load("Sounds/beep"), a) << "kept for the run, not read again";
}

// Nine loads of three paths must leave three lines, so failures are remembered and not reported
// again in each round.
TEST_F(ClipCacheTest, MissingOrBrokenClipsLogOneLineEach) {
  Write("broken.wav", "RIFF....WAVEjunk");
  bf::ClipCache cache;
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cache.Load("Sounds/nothere"), nullptr);
    EXPECT_EQ(cache.Load("Sounds/broken"), nullptr);
    EXPECT_EQ(cache.Load(""), nullptr);
  }
  // Turned back on before the ASSERT, which leaves the function on failure and would otherwise
  // keep later tests quiet.
  bf::Log::SetStderr(true);
  ASSERT_EQ(cap.Lines().size(), 3u);
  EXPECT_TRUE(cap.Contains("Sounds/nothere"));
  EXPECT_TRUE(cap.Contains("cannot open"));
  EXPECT_TRUE(cap.Contains("Sounds/broken"));
}

TEST(SilentAudio, IsTheDeviceUntilABackEndInstallsOne) {
  // Drops whatever device is installed, so Get falls back to the silent one. Its sources clamp the
  // volume to 0 to 1 and keep the loop flag, but never count as playing.
  bf::AudioDevice::Set(nullptr);
  auto s = bf::AudioDevice::Get().CreateSource("Sounds/anything");
  ASSERT_NE(s, nullptr);
  s->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(s->GetVolume(), 1.0f);
  s->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(s->GetVolume(), 0.0f);
  s->SetLoop(true);
  s->Play();
  s->PlayOneShot();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(s->GetLoop());
  EXPECT_EQ(s->ResourcePath(), "Sounds/anything");
}

}  // namespace
