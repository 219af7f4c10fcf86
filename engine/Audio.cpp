/*
 * Reads and writes WAV data, finds and caches clips, holds the installed audio device and mixes a
 * play into a stereo buffer. ClipCache::Load picks the file with FindSoundFile, decodes it by its
 * extension and remembers the result, failures included. Decoders report failure by returning
 * false with a reason, and the cache turns that into one log line and a null clip. The installed
 * device is a plain pointer that is not owned here, so it must be replaced through
 * AudioDevice::Set before it is destroyed. Neither the cache nor that pointer is locked.
 */
#include "engine/Audio.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Assets.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/OggStream.h"

namespace bf {
namespace {

// Little-endian read; the caller must have checked that four bytes exist at this place. The casts
// to uint8_t keep bytes above 0x7F from spreading their sign into the higher bits.
uint32_t ReadU32(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
}

uint16_t ReadU16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

void PutU32(std::string& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string& b, uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>((v >> 8) & 0xFF));
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Clamping before scaling keeps the result within int16_t: 1.0 gives 32767, -1.0 gives -32767 and
// 0.5 gives 16384.
int16_t FloatToS16(float f) {
  if (!(f == f)) return 0;  // NaN
  if (f > 1.0f) f = 1.0f;
  if (f < -1.0f) f = -1.0f;
  long v = std::lround(f * 32767.0f);
  return static_cast<int16_t>(v);
}

class SilentSource : public AudioSource {
 public:
  explicit SilentSource(const std::string& path) : AudioSource(path) {}
};

SilentAudioDevice& DefaultDevice() {
  static SilentAudioDevice device;
  return device;
}

// A static inside a function is ready on first use, even when a back end installs itself during
// the start-up of other globals.
AudioDevice*& Current() {
  static AudioDevice* device = nullptr;
  return device;
}

}  // namespace

bool DecodeWav(const std::string& b, AudioClip& out, std::string* error) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    return Fail(error, "not a RIFF/WAVE file");

  bool haveFmt = false;
  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0;
  size_t dataAt = 0, dataSize = 0;
  bool haveData = false;

  size_t at = 12;
  // Each chunk is a four-byte id, a four-byte size and its body; fewer than eight bytes left over
  // end the walk.
  while (at + 8 <= b.size()) {
    std::string id = b.substr(at, 4);
    uint32_t size = ReadU32(b, at + 4);
    size_t body = at + 8;
    size_t avail = b.size() - body;
    if (id == "fmt ") {
      if (size < 16 || size > avail) return Fail(error, "truncated format chunk");
      format = ReadU16(b, body);
      channels = ReadU16(b, body + 2);
      rate = ReadU32(b, body + 4);
      blockAlign = ReadU16(b, body + 12);
      bits = ReadU16(b, body + 14);
      if (format == 0xFFFE) {  // extensible: the real format is the sub-format's first word
        if (size < 40) return Fail(error, "truncated extensible format chunk");
        format = ReadU16(b, body + 24);
      }
      haveFmt = true;
    } else if (id == "data") {
      // Some writers leave the size of a streamed data chunk unset; take what is there.
      dataAt = body;
      dataSize = size > avail ? avail : size;
      haveData = true;
      // The walk ends at the sample data, so the format chunk has to come before it.
      break;
    }
    if (size > avail) break;
    // The padding byte is not counted in the size: a body of 5 bytes at 20 puts the next chunk at
    // 26.
    at = body + size + (size & 1u);  // chunks are padded to even length
  }

  if (!haveFmt) return Fail(error, "no format chunk");
  if (!haveData) return Fail(error, "no data chunk");
  if (format != 1 && format != 3) return Fail(error, "unsupported sample format " + std::to_string(format));
  if (channels < 1 || channels > 8) return Fail(error, "unsupported channel count " + std::to_string(channels));
  if (rate < 1000 || rate > 384000) return Fail(error, "unsupported sample rate " + std::to_string(rate));
  const bool isFloat = format == 3;
  if ((isFloat && bits != 32) || (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32))
    return Fail(error, "unsupported sample size " + std::to_string(bits));
  const size_t bytesPerSample = bits / 8u;
  // This also makes the block size non-zero for the division below, and keeps each sample read
  // inside the data.
  if (blockAlign != bytesPerSample * channels) return Fail(error, "inconsistent block size");

  // An incomplete last frame is dropped: 1003 bytes of 16-bit stereo give 250 frames. The output
  // is first written after this point, so a failed decode leaves it as it was.
  const size_t frames = dataSize / blockAlign;
  out.sampleRate = static_cast<int>(rate);
  out.channels = channels;
  out.samples.assign(frames * channels, 0);
  for (size_t i = 0; i < frames * channels; ++i) {
    size_t p = dataAt + i * bytesPerSample;
    int16_t s = 0;
    switch (bits) {
      case 8:
        // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        s = static_cast<int16_t>((static_cast<int>(static_cast<uint8_t>(b[p])) - 128) * 256);
        break;
      case 16:
        s = static_cast<int16_t>(ReadU16(b, p));
        break;
      case 24:
        // Skips the lowest byte and keeps the upper 16 bits; the 32-bit integer case below skips
        // two.
        s = static_cast<int16_t>(ReadU16(b, p + 1));
        break;
      case 32:
        if (isFloat) {
          uint32_t u = ReadU32(b, p);
          float f;
          std::memcpy(&f, &u, sizeof f);
          s = FloatToS16(f);
        } else {
          s = static_cast<int16_t>(ReadU16(b, p + 2));
        }
        break;
    }
    out.samples[i] = s;
  }
  return true;
}

std::string EncodeWav(const AudioClip& clip) {
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  const uint16_t channels = static_cast<uint16_t>(clip.channels);
  std::string b;
  b.reserve(44 + dataBytes);
  b += "RIFF";
  // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
  // the data header, then the samples.
  PutU32(b, 36 + dataBytes);
  b += "WAVEfmt ";
  PutU32(b, 16);
  PutU16(b, 1);
  PutU16(b, channels);
  PutU32(b, static_cast<uint32_t>(clip.sampleRate));
  // Bytes per second: 44100 Hz stereo gives 176400.
  PutU32(b, static_cast<uint32_t>(clip.sampleRate) * channels * 2u);
  PutU16(b, static_cast<uint16_t>(channels * 2u));
  PutU16(b, 16);
  b += "data";
  PutU32(b, dataBytes);
  for (int16_t s : clip.samples) PutU16(b, static_cast<uint16_t>(s));
  return b;
}

bool LoadWavFile(const std::string& filePath, AudioClip& out, std::string* error) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) return Fail(error, "cannot open file");
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return Fail(error, "cannot read file");
  return DecodeWav(ss.str(), out, error);
}

bool IsOggFile(const std::string& filePath) {
  return filePath.size() >= 4 && filePath.compare(filePath.size() - 4, 4, ".ogg") == 0;
}

std::string FindSoundFile(const std::string& resourcePath) {
  std::string ogg = AssetPath(resourcePath, ".ogg");
  if (FileSystem::Get().Exists(ogg)) return ogg;
  return AssetPath(resourcePath, ".wav");
}

std::shared_ptr<const AudioClip> ClipCache::Load(const std::string& resourcePath) {
  auto found = mClips.find(resourcePath);
  if (found != mClips.end()) return found->second;

  std::shared_ptr<const AudioClip> clip;
  if (resourcePath.empty()) {
    Log::Line("audio: no clip for an empty resource path");
  } else {
    const std::string file = FindSoundFile(resourcePath);
    auto decoded = std::make_shared<AudioClip>();
    std::string why;
    if (IsOggFile(file) ? DecodeOggFile(file, decoded->channels, decoded->sampleRate, decoded->samples, &why)
                        : LoadWavFile(file, *decoded, &why)) {
      clip = decoded;
    } else {
      Log::Format("audio: clip %s not loaded (%s: %s); it stays silent", resourcePath.c_str(), file.c_str(),
                  why.c_str());
    }
  }
  // A null clip is stored too, so a bad path is neither tried nor logged again.
  mClips.emplace(resourcePath, clip);
  return clip;
}

std::unique_ptr<AudioSource> SilentAudioDevice::CreateSource(const std::string& resourcePath) {
  return std::make_unique<SilentSource>(resourcePath);
}

AudioDevice& AudioDevice::Get() {
  AudioDevice* d = Current();
  return d ? *d : DefaultDevice();
}

void AudioDevice::Set(AudioDevice* device) { Current() = device; }

// The position counts clip frames, not output frames, and carries over between calls. The caller
// provides 2 * frames floats, cleared before the first play is mixed; sums are not clamped here.
void MixClip(const AudioClip& c, double& pos, bool loop, float gain, int outRate, float* acc, size_t frames) {
  const size_t n = c.Frames();
  if (n == 0 || outRate <= 0) return;
  // A 22050 Hz clip in a 44100 Hz stream moves half a frame per output frame.
  const double step = static_cast<double>(c.sampleRate) / outRate;
  const size_t ch = static_cast<size_t>(c.channels);
  const size_t right = ch > 1 ? 1 : 0;
  for (size_t f = 0; f < frames; ++f) {
    if (pos >= static_cast<double>(n)) {
      if (!loop) break;
      // Keeps the fraction across the wrap, so the loop stays in time: 100.5 in a clip of 100
      // frames becomes 0.5.
      pos = std::fmod(pos, static_cast<double>(n));
    }
    const size_t i = static_cast<size_t>(pos);
    const float t = static_cast<float>(pos - static_cast<double>(i));
    size_t j = i + 1;
    // The last frame blends into the first when looping, else into itself, so nothing past the end
    // is read.
    if (j >= n) j = loop ? 0 : i;
    // Between samples 100 and 200, a fraction of 0.25 gives 125.
    float l = c.samples[i * ch] + t * (c.samples[j * ch] - c.samples[i * ch]);
    float r = c.samples[i * ch + right] + t * (c.samples[j * ch + right] - c.samples[i * ch + right]);
    acc[2 * f] += l * gain;
    acc[2 * f + 1] += r * gain;
    pos += step;
  }
}

}  // namespace bf
