/*
 * Plays sound without a card: sources log their calls and add voices to a state block shared with
 * the device, and sound is mixed only when a caller asks for frames. Play and PlayOneShot start
 * voices at frame 0, and Mix renders them and drops the finished ones. The count of mixed frames
 * is also the clock that stamps the events. Sources share ownership of the state, so they can
 * outlive the device.
 */
#include "engine/headless/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/Log.h"

namespace bf {

class HeadlessSource;

struct HeadlessAudioDevice::Shared {
  int sampleRate = 44100;
  ClipCache clips;
  std::vector<Event> events;
  struct Voice {
    // Not owned. Mix reads the volume through it, so a source must take its voices out before it
    // dies.
    const HeadlessSource* owner = nullptr;
    std::shared_ptr<const AudioClip> clip;
    double pos = 0.0;  // in frames of the clip
    bool loop = false;
  };
  std::vector<Voice> voices;
  uint64_t mixedFrames = 0;
  double carry = 0.0;  // fraction of a frame not yet mixed
  bool capture = false;
  std::vector<int16_t> captured;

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
    // The clip has to be loaded before the event is recorded, because Record asks HasClip.
    mClip = mShared->clips.Load(path);
    mShared->Record(HeadlessAudioDevice::Event::CREATE, *this);
  }
  ~HeadlessSource() override { mShared->RemoveVoices(this); }

  // Mix asks the owner for its volume each time, so a change also reaches voices already sounding,
  // from the next mix on.
  void SetVolume(float volume) override {
    AudioSource::SetVolume(volume);
    mShared->Record(HeadlessAudioDevice::Event::VOLUME, *this);
  }
  // A voice copies the loop switch when Play makes it, so a change here affects the next Play and
  // not a sound already running.
  void SetLoop(bool loop) override {
    AudioSource::SetLoop(loop);
    mShared->Record(HeadlessAudioDevice::Event::LOOP, *this);
  }
  void Play() override {
    mShared->Record(HeadlessAudioDevice::Event::PLAY, *this);
    // Play restarts the source: its earlier voices go, one-shots included.
    mShared->RemoveVoices(this);
    if (HasClip()) mShared->voices.push_back({this, mClip, 0.0, mLoop});
  }
  // Leaves the source's other voices alone, so repeated one-shots overlap.
  void PlayOneShot() override {
    mShared->Record(HeadlessAudioDevice::Event::PLAY_ONE_SHOT, *this);
    if (HasClip()) mShared->voices.push_back({this, mClip, 0.0, false});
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
  bool HasClip() const { return mClip && mClip->Frames() > 0; }

 private:
  std::shared_ptr<HeadlessAudioDevice::Shared> mShared;
  std::shared_ptr<const AudioClip> mClip;
};

void HeadlessAudioDevice::Shared::Record(Event::Kind kind, const HeadlessSource& s) {
  Event e;
  e.kind = kind;
  e.path = s.ResourcePath();
  e.volume = s.GetVolume();
  e.loop = s.GetLoop();
  e.hasClip = s.HasClip();
  e.time = Now();
  events.push_back(std::move(e));
}

void HeadlessAudioDevice::Shared::Mix(size_t frames) {
  std::vector<float> acc(frames * 2, 0.0f);
  // The gain includes the 1/32768 that brings 16-bit samples to about -1..1; the capture below
  // scales them up again.
  for (auto& v : voices) MixClip(*v.clip, v.pos, v.loop, v.owner->GetVolume() / 32768.0f, sampleRate, acc.data(), frames);
  // Looping voices never end here; they stay until Stop, another Play or the end of their source.
  voices.erase(std::remove_if(voices.begin(), voices.end(),
                              [](const Voice& v) { return !v.loop && v.pos >= static_cast<double>(v.clip->Frames()); }),
               voices.end());
  mixedFrames += frames;
  if (capture) {
    captured.reserve(captured.size() + acc.size());
    for (float a : acc) {
      // Voices add up and can pass full scale: a sum of 1.5 gives 49150.5, which is held at 32767
      // so that it fits in 16 bits.
      float s = std::clamp(a * 32767.0f, -32768.0f, 32767.0f);
      captured.push_back(static_cast<int16_t>(std::lround(s)));
    }
  }
}

HeadlessAudioDevice::HeadlessAudioDevice(int sampleRate) : mShared(std::make_shared<Shared>()) {
  // Now divides by the rate, so zero or a negative value falls back to 44100.
  mShared->sampleRate = sampleRate > 0 ? sampleRate : 44100;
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

void HeadlessAudioDevice::Advance(double seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0.0)) return;
  double want = seconds * mShared->sampleRate + mShared->carry;
  // At 22050 Hz a step of 1/60 s wants 367.5 frames: 367 are mixed and 0.5 is carried, so the next
  // step mixes 368. The 1e-9 keeps a product that rounds to just under a whole number from losing
  // a frame.
  double whole = std::floor(want + 1e-9);
  // The 1e-9 can push the floor slightly above the wanted count, and the carry must not go
  // negative then.
  mShared->carry = std::max(0.0, want - whole);
  if (whole > 0) MixFrames(static_cast<size_t>(whole));
}

void HeadlessAudioDevice::MixFrames(size_t frames) { mShared->Mix(frames); }
double HeadlessAudioDevice::MixedSeconds() const { return mShared->Now(); }
size_t HeadlessAudioDevice::ActiveVoices() const { return mShared->voices.size(); }
int HeadlessAudioDevice::SampleRate() const { return mShared->sampleRate; }
void HeadlessAudioDevice::SetCapture(bool on) { mShared->capture = on; }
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
  // One test covers both a file that did not open and a write the stream reported as failed.
  if (!out) {
    Log::Format("audio: cannot write the sound capture to %s", filePath.c_str());
    return false;
  }
  return true;
}

}  // namespace bf
