#pragma once
// The browser's sound: the engine mixes every playing clip into one stereo stream, a frame's
// worth at a time, and the page hands each piece to Web Audio (which a browser only starts after
// the first touch or key). Clips are fetched from the server on demand instead of being packed
// with the pictures, because the music alone is tens of megabytes: a sound effect asked for
// before its file arrived is skipped, a music or jingle play waits for it and starts from the
// top when it comes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

namespace bf {

class WebAudioDevice : public AudioDevice {
 public:
  static constexpr int kSampleRate = 44100;

  WebAudioDevice();
  ~WebAudioDevice() override;

  std::unique_ptr<AudioSource> CreateSource(const std::string& resourcePath) override;
  // Starts fetching a clip before anything plays it (the short sounds, at start).
  void Prefetch(const std::string& resourcePath);
  // The number the page knows the clip's file by.
  int ClipId(const std::string& resourcePath);
  // The page has written the clip's file (ok) or given up on it; called from the page.
  void ClipArrived(int id, bool ok);

  // Mixes the next `frames` frames; the interleaved stereo result stays valid until the next
  // call (no allocation once the buffer has grown to a frame's size).
  const float* Mix(size_t frames);
  // Held while the page is hidden: nothing is mixed or sent.
  void SetPaused(bool paused) { mPaused = paused; }
  bool Paused() const { return mPaused; }
  size_t ActiveVoices() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> mShared;
  bool mPaused = false;
};

}  // namespace bf
