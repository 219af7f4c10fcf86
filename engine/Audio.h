#pragma once
// Audio: playback sources created by an audio device, one source per clip. A clip is a file
// found by resource path ("Sounds/se_coin" -> <asset root>/Sounds/se_coin.wav): a WAV file is
// loaded the first time it is asked for and kept for the run; an Ogg Vorbis file (the music) is
// streamed, read a little at a time while it plays. A clip that is missing or unreadable logs
// one line and its sources play nothing.
//
// The back end installs its device with AudioDevice::Set; until then every source is silent.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bf {

// Decoded sound: interleaved 16-bit samples.
struct AudioClip {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;

  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

// Decodes a RIFF/WAVE file: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, 1 to 8
// channels, plain or extensible header; other chunks are skipped. Samples become 16-bit.
// Returns false and puts the reason into *error when the bytes are not such a file.
bool DecodeWav(const std::string& bytes, AudioClip& out, std::string* error);

// A 16-bit PCM WAV file holding the clip.
std::string EncodeWav(const AudioClip& clip);

// One playback source holding one clip.
class AudioSource {
 public:
  virtual ~AudioSource() = default;

  // 0 (silent) to 1 (the clip as recorded); values outside are clamped. Applies at once, also
  // to what is already playing.
  virtual void SetVolume(float volume) { mVolume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume); }
  float GetVolume() const { return mVolume; }
  // Whether Play() repeats the clip until stopped; takes effect at the next Play().
  virtual void SetLoop(bool loop) { mLoop = loop; }
  bool GetLoop() const { return mLoop; }

  // Plays the clip from its start; ends everything this source was playing.
  virtual void Play() {}
  // Plays the clip once on top; earlier plays of this source go on. Never loops.
  virtual void PlayOneShot() {}
  // Ends everything this source plays.
  virtual void Stop() {}
  // True while any play of this source is still sounding.
  virtual bool IsPlaying() const { return false; }

  const std::string& ResourcePath() const { return mResourcePath; }

 protected:
  explicit AudioSource(std::string resourcePath) : mResourcePath(std::move(resourcePath)) {}

  std::string mResourcePath;
  float mVolume = 1.0f;
  bool mLoop = false;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // A new source for the clip at resourcePath (never null; a missing clip gives a source that
  // plays nothing).
  virtual std::unique_ptr<AudioSource> CreateSource(const std::string& resourcePath) = 0;
  // A source for music: one piece at a time plays through such sources (starting one ends the
  // one before), so a back end may stream it through a channel of its own. By default a source
  // like any other.
  virtual std::unique_ptr<AudioSource> CreateMusicSource(const std::string& resourcePath) {
    return CreateSource(resourcePath);
  }

  // The installed device; a silent one until a back end installs its own.
  static AudioDevice& Get();
  // Installs the device (the caller keeps ownership); nullptr restores the silent one.
  static void Set(AudioDevice* device);
};

// The device used when there is no back end: sources keep their settings and play nothing.
class SilentAudioDevice : public AudioDevice {
 public:
  std::unique_ptr<AudioSource> CreateSource(const std::string& resourcePath) override;
};

// Clips by resource path, each loaded from its WAV file on first use and kept. A path that
// fails logs one line (once) and then stays empty.
class ClipCache {
 public:
  // The clip, or null when it is missing or cannot be decoded.
  std::shared_ptr<const AudioClip> Load(const std::string& resourcePath);
  size_t Size() const { return mClips.size(); }

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>> mClips;
};

// One play of a clip mixed into an interleaved stereo stream at `outRate`: `frames` frames are
// added to `acc`, each sample times `gain`, reading the clip from frame `pos` with linear
// interpolation (a mono clip feeds both sides) and moving `pos` on. A looping play wraps; one that
// does not stops adding at the clip's end. The headless and the browser mixers share it, so that
// both sound the same.
void MixClip(const AudioClip& clip, double& pos, bool loop, float gain, int outRate, float* acc, size_t frames);

// Reads and decodes the WAV file at a file-system path; false and *error when that fails.
bool LoadWavFile(const std::string& filePath, AudioClip& out, std::string* error);

// The file of a clip: "<asset root>/<resourcePath>.ogg" when there is one (music ships as Ogg
// Vorbis, played as a stream), else the ".wav" (effects, and any clip baked as a WAV).
std::string FindSoundFile(const std::string& resourcePath);
bool IsOggFile(const std::string& filePath);

}  // namespace bf
