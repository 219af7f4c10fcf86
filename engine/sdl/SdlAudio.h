#pragma once
// The desktop audio device over SDL2_mixer: music streamed on the music channel (below); for
// the other sounds one Mix_Chunk per clip (loaded on first use and kept
// for the run), every play on a mixer channel of its own, so one-shots sound on top of each other
// and a looping play repeats sample-exact. When every channel is busy a new play takes the channel
// of the oldest play that does not repeat, so a burst of effects never cuts the music.
//
// Use: after SDL_Init (with or without SDL_INIT_AUDIO; Open starts the audio subsystem itself)
//   static bf::SdlAudioDevice audio;
//   if (audio.Open()) bf::AudioDevice::Set(&audio);
// Without a usable sound card Open returns false and logs why; the game then stays silent.
//
// The game itself asks for OpenOnFirstUse instead: the output is opened on a worker thread when
// the first source is made (a splash without sound never waits for the sound card, nor for its
// closing at exit), and whatever needs the output waits for that open to finish. Clips are read
// when a source first plays.
#include <memory>
#include <string>

#include "engine/Audio.h"

namespace bf {

class SdlAudioDevice : public AudioDevice {
 public:
  struct Settings {
    int frequency = 44100;
    int channels = 2;        // output channels (stereo)
    int chunkSize = 1024;    // frames per mixer callback
    int mixChannels = 32;    // plays that can sound at once
  };

  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the sound output; false (and one log line) when there is none.
  bool Open(const Settings& settings);
  bool Open() { return Open(Settings{}); }
  // Opens the output on a worker thread once the first source is made; a failure is logged
  // like Open's and leaves the sources silent.
  void OpenOnFirstUse(const Settings& settings);
  void OpenOnFirstUse() { OpenOnFirstUse(Settings{}); }
  // Waits for an open under way.
  bool IsOpen() const;
  // Stops every play, frees the clips and closes the output; sources made earlier go silent.
  // Also done by the destructor.
  void Close();

  std::unique_ptr<AudioSource> CreateSource(const std::string& resourcePath) override;
  // Music streams on SDL_mixer's music channel from its (Ogg Vorbis) file: starting a piece
  // reads only its headers on the calling thread; the decoding runs in the mixing callback.
  std::unique_ptr<AudioSource> CreateMusicSource(const std::string& resourcePath) override;

  // Holds every play where it is while the app is in the background (plays started meanwhile
  // wait too) and lets them go on when it returns.
  void SetPaused(bool paused);
  bool IsPaused() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> mShared;
};

}  // namespace bf
