/*
 * Plays sounds without an output device: time moves on when the caller asks for it, and the voices
 * are then mixed in software into a stereo buffer that can be captured. Sources add voices to a
 * state shared with the device and record what was asked of them as events. Advance turns seconds
 * into whole frames, Mix adds up the voices and drops the finished ones, and the count of mixed
 * frames is the clock that stamps the events. Short clips are held decoded, while Ogg files are
 * read block by block during the mix.
 */
#include "engine/headless/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "engine/Log.h"
#include "engine/OggStream.h"

namespace bf {

class HeadlessSource;

// The device and its sources each hold this through a shared_ptr, so a source that outlives the
// device still has valid state to work on.
struct HeadlessAudioDevice::Shared {
  int sampleRate = 44100;
  ClipCache clips;
  std::vector<Event> events;
  // One play: of a decoded clip, or of a stream (an Ogg Vorbis file read a block at a time
  // into `block`, whose frame 0 is where `pos` counts from).
  struct Voice {
    // Not owning. Mix reads the volume through it, so a source must take its voices out before it
    // is destroyed.
    const HeadlessSource* owner = nullptr;
    std::shared_ptr<const AudioClip> clip;
    double pos = 0.0;  // in frames of the clip, or of the stream's block
    bool loop = false;
    std::unique_ptr<OggStream> stream;
    std::vector<int16_t> block;
    size_t blockFrames = 0;
    bool streamEnded = false;  // nothing more to read
    bool done = false;         // a play that does not loop has sounded to its end

    // A looping clip does not finish by itself; it stays until its source stops it, plays again or
    // is destroyed. For a stream, `done` is set by MixStream once the last frame read has been
    // passed.
    bool Finished() const {
      return stream ? done : !loop && pos >= static_cast<double>(clip->Frames());
    }
    void MixStream(float gain, int outRate, float* acc, size_t frames);
    // Moves the block on: its last frame becomes frame 0, then as much as fits is read.
    void Refill();
  };
  std::vector<Voice> voices;
  uint64_t mixedFrames = 0;
  double carry = 0.0;  // fraction of a frame not yet mixed
  bool capture = false;
  bool recordEvents = true;
  std::vector<int16_t> captured;
  std::vector<float> mixBuffer;  // kept between steps, so a step allocates nothing
  // Whether each streamed clip's file opens (asked once per path).
  std::map<std::string, bool> streamUsable;

  // Opens the file with a throwaway stream to see that it can be played. A failure is remembered
  // as well, so its log line appears once however many sources use the path.
  bool StreamUsable(const std::string& path, const std::string& file) {
    auto it = streamUsable.find(path);
    if (it != streamUsable.end()) return it->second;
    OggStream probe;
    std::string why;
    const bool ok = probe.Open(file, &why) && probe.Channels() > 0;
    if (!ok)
      Log::Format("audio: clip %s not loaded (%s: %s); it stays silent", path.c_str(), file.c_str(), why.c_str());
    streamUsable.emplace(path, ok);
    return ok;
  }

  double Now() const { return static_cast<double>(mixedFrames) / sampleRate; }
  void Record(Event::Kind kind, const HeadlessSource& s);
  void RemoveVoices(const HeadlessSource* owner) {
    voices.erase(std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.owner == owner; }),
                 voices.end());
  }
  void Mix(size_t frames);
};

class HeadlessSource : public AudioSource {
 public:
  HeadlessSource(const std::string& path, std::shared_ptr<HeadlessAudioDevice::Shared> shared)
      : AudioSource(path), mShared(std::move(shared)) {
    const std::string file = path.empty() ? std::string() : FindSoundFile(path);
    if (IsOggFile(file)) {
      if (mShared->StreamUsable(path, file)) mStreamFile = file;
    } else {
      mClip = mShared->clips.Load(path);
    }
    // Recorded after the loading above, because the event stores whether the source has a clip.
    mShared->Record(HeadlessAudioDevice::Event::CREATE, *this);
  }
  ~HeadlessSource() override { mShared->RemoveVoices(this); }

  void SetVolume(float volume) override {
    AudioSource::SetVolume(volume);
    mShared->Record(HeadlessAudioDevice::Event::VOLUME, *this);
  }
  void SetLoop(bool loop) override {
    AudioSource::SetLoop(loop);
    mShared->Record(HeadlessAudioDevice::Event::LOOP, *this);
  }
  // Restarts the sound: the source's earlier voices go, one-shots included. The loop flag is
  // copied into the new voice, so a later SetLoop affects the next Play and not this one, whereas
  // a volume change is heard from the next mix on.
  void Play() override {
    mShared->Record(HeadlessAudioDevice::Event::PLAY, *this);
    mShared->RemoveVoices(this);
    Start(mLoop);
  }
  // Leaves the voices already sounding in place, so repeated calls overlap.
  void PlayOneShot() override {
    mShared->Record(HeadlessAudioDevice::Event::PLAY_ONE_SHOT, *this);
    Start(false);
  }
  void Stop() override {
    mShared->Record(HeadlessAudioDevice::Event::STOP, *this);
    mShared->RemoveVoices(this);
  }
  bool IsPlaying() const override {
    for (const auto& v : mShared->voices)
      if (v.owner == this) return true;
    return false;
  }
  bool HasClip() const { return !mStreamFile.empty() || (mClip && mClip->Frames() > 0); }

 private:
  void Start(bool loop) {
    if (!HasClip()) return;
    HeadlessAudioDevice::Shared::Voice v;
    v.owner = this;
    v.loop = loop;
    if (!mStreamFile.empty()) {
      // Only the headers are read here; the music is decoded step by step as it is mixed.
      v.stream = std::make_unique<OggStream>();
      std::string why;
      if (!v.stream->Open(mStreamFile, &why)) {
        Log::Format("audio: cannot play %s (%s)", mResourcePath.c_str(), why.c_str());
        return;
      }
      v.block.resize(kBlockFrames * static_cast<size_t>(v.stream->Channels()));
    } else {
      // The decoded samples are shared between voices; each voice has its own position in them.
      v.clip = mClip;
    }
    mShared->voices.push_back(std::move(v));
  }

  static constexpr size_t kBlockFrames = 2048;
  std::shared_ptr<HeadlessAudioDevice::Shared> mShared;
  std::shared_ptr<const AudioClip> mClip;
  std::string mStreamFile;  // the Ogg Vorbis file this source streams, when it does
};

// The last frame is kept so that interpolation can run across the block boundary. With 2048 frames
// and pos 2047.5, frame 2047 moves to 0, pos becomes 0.5 and up to 2047 new frames follow it. The
// first call has nothing to keep and fills the block from its start.
void HeadlessAudioDevice::Shared::Voice::Refill() {
  const size_t ch = static_cast<size_t>(stream->Channels());
  const size_t capacity = block.size() / ch;
  size_t keep = 0;
  if (blockFrames > 0) {
    std::copy_n(block.begin() + static_cast<std::ptrdiff_t>((blockFrames - 1) * ch), ch, block.begin());
    pos -= static_cast<double>(blockFrames - 1);
    keep = 1;
  }
  size_t got = stream->Read(block.data() + keep * ch, capacity - keep);
  // When looping, the start of the stream is read in right behind the kept last frame, so the end
  // blends into the beginning without a gap. If that gives nothing either, the stream counts as
  // ended, which also stops the loop in MixStream.
  if (got == 0 && loop && stream->Rewind()) got = stream->Read(block.data() + keep * ch, capacity - keep);
  if (got == 0) streamEnded = true;
  blockFrames = keep + got;
}

// Resamples by linear interpolation and adds to `acc`, interleaved left and right. A 22050 Hz
// stream at 44100 Hz output moves 0.5 frames per step, so every second output frame lies halfway
// between two source frames. A mono stream feeds both sides.
void HeadlessAudioDevice::Shared::Voice::MixStream(float gain, int outRate, float* acc, size_t frames) {
  const size_t ch = static_cast<size_t>(stream->Channels());
  const size_t right = ch > 1 ? 1 : 0;
  const double step = static_cast<double>(stream->SampleRate()) / outRate;
  for (size_t f = 0; f < frames; ++f) {
    size_t i = static_cast<size_t>(pos);
    // Interpolation needs frame i and the one after it. `i` is worked out again because Refill
    // shifts `pos`.
    while (i + 1 >= blockFrames && !streamEnded) {
      Refill();
      i = static_cast<size_t>(pos);
    }
    if (i >= blockFrames) {
      done = true;
      return;
    }
    // On the very last frame there is no successor, so it is blended with itself.
    const size_t j = i + 1 < blockFrames ? i + 1 : i;
    const float t = static_cast<float>(pos - static_cast<double>(i));
    const int16_t* a = &block[i * ch];
    const int16_t* b = &block[j * ch];
    acc[2 * f] += (a[0] + t * (b[0] - a[0])) * gain;
    acc[2 * f + 1] += (a[right] + t * (b[right] - a[right])) * gain;
    pos += step;
  }
}

void HeadlessAudioDevice::Shared::Record(Event::Kind kind, const HeadlessSource& s) {
  if (!recordEvents) return;
  Event e;
  e.kind = kind;
  e.path = s.ResourcePath();
  e.volume = s.GetVolume();
  e.loop = s.GetLoop();
  e.hasClip = s.HasClip();
  e.time = Now();
  events.push_back(std::move(e));
}

// One step for all voices. The gain brings 16-bit samples to about -1..1 before the source's
// volume applies, and the voices are summed without a limit; clamping happens when samples are
// captured.
void HeadlessAudioDevice::Shared::Mix(size_t frames) {
  mixBuffer.assign(frames * 2, 0.0f);  // within the room of earlier steps: no allocation
  float* acc = mixBuffer.data();
  for (auto& v : voices) {
    const float gain = v.owner->GetVolume() / 32768.0f;
    if (v.stream)
      v.MixStream(gain, sampleRate, acc, frames);
    else
      MixClip(*v.clip, v.pos, v.loop, gain, sampleRate, acc, frames);
  }
  // Removed after the mixing, so the final frames of a sound are still part of this step.
  voices.erase(std::remove_if(voices.begin(), voices.end(), [](const Voice& v) { return v.Finished(); }), voices.end());
  mixedFrames += frames;
  if (capture) {
    // Runs that know their length reserve it up front (ReserveCapture: no allocation while
    // they play); others grow by doubling, not by one frame's worth at a time.
    if (captured.capacity() < captured.size() + mixBuffer.size())
      captured.reserve(std::max(2 * captured.capacity(), captured.size() + mixBuffer.size()));
    for (float a : mixBuffer) {
      // Loud sums must be clamped before the cast: 1.5 would become about 49150, which int16_t
      // cannot hold.
      float s = std::clamp(a * 32767.0f, -32768.0f, 32767.0f);
      captured.push_back(static_cast<int16_t>(std::lround(s)));
    }
  }
}

HeadlessAudioDevice::HeadlessAudioDevice(int sampleRate) : mShared(std::make_shared<Shared>()) {
  mShared->sampleRate = sampleRate > 0 ? sampleRate : 44100;
  // Room set aside early, so ordinary steps need no allocation: 64 voices, and 8192 floats for
  // 4096 stereo frames.
  mShared->voices.reserve(64);
  mShared->mixBuffer.reserve(8192);
}

HeadlessAudioDevice::~HeadlessAudioDevice() = default;

std::unique_ptr<AudioSource> HeadlessAudioDevice::CreateSource(const std::string& resourcePath) {
  return std::make_unique<HeadlessSource>(resourcePath, mShared);
}

const std::vector<HeadlessAudioDevice::Event>& HeadlessAudioDevice::Events() const { return mShared->events; }
void HeadlessAudioDevice::ClearEvents() { mShared->events.clear(); }

int HeadlessAudioDevice::Count(Event::Kind kind, const std::string& path) const {
  int n = 0;
  for (const auto& e : mShared->events)
    if (e.kind == kind && (path.empty() || e.path == path)) ++n;
  return n;
}

// Carries the fraction of a frame over to the next call, so small steps do not drift. At 22050 Hz,
// 0.01 s is 220.5 frames: the first call mixes 220, the second 221. The form of the test also
// turns away NaN.
void HeadlessAudioDevice::Advance(double seconds) {
  if (!(seconds > 0.0)) return;
  double want = seconds * mShared->sampleRate + mShared->carry;
  // The small addition keeps a product such as 734.9999999999 from losing a frame to rounding. It
  // can put `whole` just above `want`, hence the lower bound of 0 on the carry.
  double whole = std::floor(want + 1e-9);
  mShared->carry = std::max(0.0, want - whole);
  if (whole > 0) MixFrames(static_cast<size_t>(whole));
}

void HeadlessAudioDevice::MixFrames(size_t frames) { mShared->Mix(frames); }
double HeadlessAudioDevice::MixedSeconds() const { return mShared->Now(); }
size_t HeadlessAudioDevice::ActiveVoices() const { return mShared->voices.size(); }
int HeadlessAudioDevice::SampleRate() const { return mShared->sampleRate; }
void HeadlessAudioDevice::SetCapture(bool on) { mShared->capture = on; }
void HeadlessAudioDevice::ReserveCapture(double seconds) {
  // Two samples per frame, with one frame spare for rounding. The reserve is the total capacity,
  // including anything already captured.
  if (seconds > 0) mShared->captured.reserve(static_cast<size_t>(seconds * mShared->sampleRate + 1.0) * 2);
}
void HeadlessAudioDevice::SetRecordEvents(bool on) { mShared->recordEvents = on; }
const std::vector<int16_t>& HeadlessAudioDevice::Captured() const { return mShared->captured; }
void HeadlessAudioDevice::ClearCapture() { mShared->captured.clear(); }
ClipCache& HeadlessAudioDevice::Clips() { return mShared->clips; }

bool HeadlessAudioDevice::WriteCapture(const std::string& filePath) const {
  AudioClip clip;
  clip.sampleRate = mShared->sampleRate;
  clip.channels = 2;
  clip.samples = mShared->captured;
  const std::string bytes = EncodeWav(clip);
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Catches a file that did not open as well as a write that failed, since both leave the stream
  // in a failed state.
  if (!out) {
    Log::Format("audio: cannot write the sound capture to %s", filePath.c_str());
    return false;
  }
  return true;
}

}  // namespace bf
