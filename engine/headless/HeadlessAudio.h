#pragma once
// An audio device that needs no sound card. It plays the same clips as the real back end (WAV
// files decoded once, Ogg Vorbis music streamed block by block while it is mixed), records every call made on its sources (for tests), and mixes what plays into a
// stereo 16-bit stream when it is advanced, so a scripted run's sound can be written to a WAV
// file and listened to. Time only moves when Advance is called (the headless loop calls it once
// per fixed step); a play that is never advanced keeps "playing".
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace bf {

class HeadlessAudioDevice : public AudioDevice {
 public:
  struct Event {
    enum Kind { CREATE, PLAY, PLAY_ONE_SHOT, STOP, VOLUME, LOOP };
    Kind kind = CREATE;
    std::string path;     // the source's resource path
    float volume = 0.0f;  // the source's volume after the call
    bool loop = false;    // the source's loop switch after the call
    bool hasClip = false; // whether the source has a clip that can sound
    double time = 0.0;    // seconds of audio mixed before the call
  };

  explicit HeadlessAudioDevice(int sampleRate = 44100);
  ~HeadlessAudioDevice() override;

  std::unique_ptr<AudioSource> CreateSource(const std::string& resourcePath) override;

  const std::vector<Event>& Events() const;
  void ClearEvents();
  // Calls of this kind on sources of this path ("" for every path).
  int Count(Event::Kind kind, const std::string& path = "") const;

  // Mixes the next `seconds` of sound (whole frames; the remainder carries to the next call).
  void Advance(double seconds);
  // Mixes exactly `frames` frames; appends them to the capture when it is on.
  void MixFrames(size_t frames);
  double MixedSeconds() const;
  // Plays still sounding, over all sources.
  size_t ActiveVoices() const;

  int SampleRate() const;
  // While on, every mixed frame is kept (interleaved stereo).
  void SetCapture(bool on);
  // Makes room for `seconds` of capture at once, so mixing them allocates nothing.
  void ReserveCapture(double seconds);
  // Whether calls on sources are kept as events (on by default, for tests; a long run turns it
  // off so that sounds played allocate nothing).
  void SetRecordEvents(bool on);
  const std::vector<int16_t>& Captured() const;
  void ClearCapture();
  // Writes the captured stream as a stereo 16-bit WAV file; false (and one log line) on failure.
  bool WriteCapture(const std::string& filePath) const;

  ClipCache& Clips();

  struct Shared;

 private:
  std::shared_ptr<Shared> mShared;
};

}  // namespace bf
