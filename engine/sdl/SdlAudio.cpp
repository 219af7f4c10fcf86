#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace bf {

class SdlSource;
class SdlMusicSource;

namespace {
constexpr int kStopFadeMs = 12;

// SDL_mixer, and the thirty-odd codec libraries it brings (a few of which fill tables as they
// load), is loaded with the sound output on its opening worker rather than with the program:
// the splash needs no sound, and the start-up does not wait for them.
struct MixerApi {
  int (*OpenAudio)(int, Uint16, int, int) = nullptr;
  int (*AllocateChannels)(int) = nullptr;
  void (*CloseAudio)() = nullptr;
  int (*FadeOutChannel)(int, int) = nullptr;
  void (*FreeChunk)(Mix_Chunk*) = nullptr;
  int (*GroupAvailable)(int) = nullptr;
  int (*HaltChannel)(int) = nullptr;
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
  void (*Pause)(int) = nullptr;
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
  int (*Playing)(int) = nullptr;
  void (*Resume)(int) = nullptr;
  int (*Volume)(int, int) = nullptr;
  Mix_Music* (*LoadMUS)(const char*) = nullptr;
  void (*FreeMusic)(Mix_Music*) = nullptr;
  int (*PlayMusic)(Mix_Music*, int) = nullptr;
  int (*HaltMusic)() = nullptr;
  int (*VolumeMusic)(int) = nullptr;
  int (*PlayingMusic)() = nullptr;
  void (*PauseMusic)() = nullptr;
  void (*ResumeMusic)() = nullptr;
};
MixerApi gMix;

// Loads the library once for the process; an empty string, or why it cannot be used.
std::string LoadMixer() {
  static std::mutex mutex;
  static void* library = nullptr;
  std::lock_guard<std::mutex> lock(mutex);
  if (library) return {};
  void* lib = nullptr;
  for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"})
    if ((lib = SDL_LoadObject(name)) != nullptr) break;
  if (!lib) return std::string("cannot load SDL2_mixer: ") + SDL_GetError();
  MixerApi api;
  std::string missing;
  auto get = [&](auto& fn, const char* symbol) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib, symbol));
    if (!fn) missing += missing.empty() ? symbol : std::string(", ") + symbol;
  };
  get(api.OpenAudio, "Mix_OpenAudio");
  get(api.AllocateChannels, "Mix_AllocateChannels");
  get(api.CloseAudio, "Mix_CloseAudio");
  get(api.FadeOutChannel, "Mix_FadeOutChannel");
  get(api.FreeChunk, "Mix_FreeChunk");
  get(api.GroupAvailable, "Mix_GroupAvailable");
  get(api.HaltChannel, "Mix_HaltChannel");
  get(api.LoadWAV_RW, "Mix_LoadWAV_RW");
  get(api.Pause, "Mix_Pause");
  get(api.PlayChannelTimed, "Mix_PlayChannelTimed");
  get(api.Playing, "Mix_Playing");
  get(api.Resume, "Mix_Resume");
  get(api.Volume, "Mix_Volume");
  get(api.LoadMUS, "Mix_LoadMUS");
  get(api.FreeMusic, "Mix_FreeMusic");
  get(api.PlayMusic, "Mix_PlayMusic");
  get(api.HaltMusic, "Mix_HaltMusic");
  get(api.VolumeMusic, "Mix_VolumeMusic");
  get(api.PlayingMusic, "Mix_PlayingMusic");
  get(api.PauseMusic, "Mix_PauseMusic");
  get(api.ResumeMusic, "Mix_ResumeMusic");
  if (!missing.empty()) {
    SDL_UnloadObject(lib);
    return "SDL2_mixer has no " + missing;
  }
  gMix = api;
  library = lib;  // kept for the life of the process
  return {};
}
}  // namespace

struct SdlAudioDevice::Shared {
  bool open = false;
  bool paused = false;
  bool startedSubsystem = false;
  // OpenOnFirstUse: the settings to open with once a source is made, and the worker doing it.
  bool openOnFirstUse = false;
  SdlAudioDevice::Settings firstUseSettings;
  std::thread opener;
  std::string openError;  // what the worker could not do, logged by the thread that waits
  // Counts the opens, so a source knows when the clip it holds belongs to an earlier one.
  uint64_t generation = 0;
  std::map<std::string, Mix_Chunk*> chunks;  // null for a clip that failed to load
  std::vector<const SdlSource*> owner;       // which source last started a play on each channel
  std::vector<uint64_t> started;             // when (in plays counted) each channel's play began
  std::vector<bool> looping;                 // whether each channel's play repeats
  uint64_t plays = 0;
  // The music channel: SDL_mixer streams one piece at a time from its file (its decoder runs in
  // the mixing callback), and which music source started it.
  std::map<std::string, Mix_Music*> musics;  // null for a piece that failed to open
  const SdlMusicSource* musicOwner = nullptr;

  ~Shared() { Ready(); }

  // Opens the output; an empty string or the reason it failed. Runs on the opening worker, so
  // it only notes what went wrong.
  std::string OpenNow(const SdlAudioDevice::Settings& s) {
    if (open) return {};
    if (std::string why = LoadMixer(); !why.empty()) return why;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
      if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
      startedSubsystem = true;
    }
    if (gMix.OpenAudio(s.frequency, AUDIO_S16SYS, s.channels, s.chunkSize) != 0) {
      std::string why = Mix_GetError();
      if (startedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
      startedSubsystem = false;
      return why;
    }
    int n = gMix.AllocateChannels(s.mixChannels > 0 ? s.mixChannels : 32);
    owner.assign(static_cast<size_t>(n), nullptr);
    started.assign(static_cast<size_t>(n), 0);
    looping.assign(static_cast<size_t>(n), false);
    ++generation;
    open = true;
    return {};
  }

  // A source is being made: starts the open asked for by OpenOnFirstUse.
  void FirstUse() {
    if (!openOnFirstUse) return;
    openOnFirstUse = false;
    opener = std::thread([this, s = firstUseSettings] { openError = OpenNow(s); });
  }

  // Waits for an open under way; true when the output is open.
  bool Ready() {
    if (opener.joinable()) {
      opener.join();
      if (!openError.empty()) Log::Format("audio: no sound output (%s); the game runs silent", openError.c_str());
      openError.clear();
    }
    return open;
  }

  Mix_Chunk* Load(const std::string& resourcePath) {
    auto found = chunks.find(resourcePath);
    if (found != chunks.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    if (resourcePath.empty()) {
      Log::Line("audio: no clip for an empty resource path");
    } else {
      const std::string file = FindSoundFile(resourcePath);
      chunk = gMix.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
      if (!chunk)
        Log::Format("audio: clip %s not loaded (%s: %s); it stays silent", resourcePath.c_str(), file.c_str(),
                    Mix_GetError());
    }
    chunks.emplace(resourcePath, chunk);
    return chunk;
  }

  // Opens a piece of music for streaming (reads its headers only), kept for the run.
  Mix_Music* LoadMusic(const std::string& resourcePath) {
    auto found = musics.find(resourcePath);
    if (found != musics.end()) return found->second;
    Mix_Music* music = nullptr;
    if (resourcePath.empty()) {
      Log::Line("audio: no clip for an empty resource path");
    } else {
      const std::string file = FindSoundFile(resourcePath);
      music = gMix.LoadMUS(file.c_str());
      if (!music)
        Log::Format("audio: clip %s not loaded (%s: %s); it stays silent", resourcePath.c_str(), file.c_str(),
                    Mix_GetError());
    }
    musics.emplace(resourcePath, music);
    return music;
  }

  // A channel for a new play: a free one, else the oldest play that does not repeat (so a burst
  // of effects never cuts the music), else the oldest play of all.
  int TakeChannel() {
    int ch = gMix.GroupAvailable(-1);
    if (ch >= 0) return ch;
    for (int pass = 0; pass < 2 && ch < 0; ++pass) {
      uint64_t oldest = UINT64_MAX;
      for (size_t i = 0; i < owner.size(); ++i) {
        if (pass == 0 && looping[i]) continue;
        if (started[i] < oldest) {
          oldest = started[i];
          ch = static_cast<int>(i);
        }
      }
    }
    if (ch >= 0) gMix.HaltChannel(ch);
    return ch;
  }

  bool Owns(int ch, const SdlSource* s) const {
    return ch >= 0 && static_cast<size_t>(ch) < owner.size() && owner[ch] == s && gMix.Playing(ch);
  }
};

class SdlSource : public AudioSource {
 public:
  SdlSource(const std::string& path, std::shared_ptr<SdlAudioDevice::Shared> shared)
      : AudioSource(path), mShared(std::move(shared)) {
    mShared->FirstUse();
  }
  ~SdlSource() override {
    Stop();
    if (mShared->Ready())
      for (auto& o : mShared->owner)
        if (o == this) o = nullptr;
  }

  void SetVolume(float volume) override {
    AudioSource::SetVolume(volume);
    if (!mShared->Ready()) return;
    for (size_t ch = 0; ch < mShared->owner.size(); ++ch)
      if (mShared->Owns(static_cast<int>(ch), this)) gMix.Volume(static_cast<int>(ch), MixVolume());
  }
  void Play() override {
    Stop();
    Start(mLoop ? -1 : 0);
  }
  void PlayOneShot() override { Start(0); }
  // Stopped plays fade out over a few milliseconds (a cut mid-wave clicks); they count as ended
  // at once and their channels free themselves.
  void Stop() override {
    if (!mShared->Ready()) return;
    for (size_t ch = 0; ch < mShared->owner.size(); ++ch) {
      if (!mShared->Owns(static_cast<int>(ch), this)) continue;
      if (gMix.FadeOutChannel(static_cast<int>(ch), kStopFadeMs) == 0) gMix.HaltChannel(static_cast<int>(ch));
      mShared->owner[ch] = nullptr;
      mShared->looping[ch] = false;
    }
  }
  bool IsPlaying() const override {
    if (!mShared->Ready()) return false;
    for (size_t ch = 0; ch < mShared->owner.size(); ++ch)
      if (mShared->Owns(static_cast<int>(ch), this)) return true;
    return false;
  }

 private:
  int MixVolume() const { return static_cast<int>(mVolume * MIX_MAX_VOLUME + 0.5f); }

  // The clip, read on the first play of this output (a clip of an earlier, closed one is gone).
  Mix_Chunk* Chunk() {
    if (mGeneration != mShared->generation) {
      mChunk = mShared->Load(mResourcePath);
      mGeneration = mShared->generation;
    }
    return mChunk;
  }

  void Start(int loops) {
    if (!mShared->Ready() || !Chunk()) return;
    int ch = mShared->TakeChannel();
    if (ch < 0 || static_cast<size_t>(ch) >= mShared->owner.size()) return;
    gMix.Volume(ch, MixVolume());
    if (gMix.PlayChannelTimed(ch, mChunk, loops, -1) < 0) {
      Log::Format("audio: cannot play %s: %s", mResourcePath.c_str(), Mix_GetError());
      return;
    }
    if (mShared->paused) gMix.Pause(ch);
    mShared->owner[ch] = this;
    mShared->started[ch] = ++mShared->plays;
    mShared->looping[ch] = loops != 0;
  }

  std::shared_ptr<SdlAudioDevice::Shared> mShared;
  Mix_Chunk* mChunk = nullptr;
  uint64_t mGeneration = 0;  // the open mChunk was read under; 0: none yet
};

// Music: played on SDL_mixer's music channel, streamed from its file as it sounds, so starting
// a piece reads no more than its headers. One piece sounds at a time; a new one ends the one
// before, whichever source started it.
class SdlMusicSource : public AudioSource {
 public:
  SdlMusicSource(const std::string& path, std::shared_ptr<SdlAudioDevice::Shared> shared)
      : AudioSource(path), mShared(std::move(shared)) {
    mShared->FirstUse();
  }
  ~SdlMusicSource() override {
    Stop();
    if (mShared->musicOwner == this) mShared->musicOwner = nullptr;
  }

  void SetVolume(float volume) override {
    AudioSource::SetVolume(volume);
    if (Owns()) gMix.VolumeMusic(MixVolume());
  }
  void Play() override { Start(mLoop ? -1 : 1); }
  void PlayOneShot() override { Start(1); }
  // A halt, not a fade: a fading piece makes the next start wait for the fade's end.
  void Stop() override {
    if (!Owns()) return;
    gMix.HaltMusic();
    mShared->musicOwner = nullptr;
  }
  bool IsPlaying() const override { return Owns() && gMix.PlayingMusic(); }

 private:
  int MixVolume() const { return static_cast<int>(mVolume * MIX_MAX_VOLUME + 0.5f); }
  bool Owns() const { return mShared->Ready() && mShared->musicOwner == this; }

  void Start(int loops) {
    if (!mShared->Ready()) return;
    if (mGeneration != mShared->generation) {
      mMusic = mShared->LoadMusic(mResourcePath);
      mGeneration = mShared->generation;
    }
    if (!mMusic) return;
    gMix.HaltMusic();
    gMix.VolumeMusic(MixVolume());
    if (gMix.PlayMusic(mMusic, loops) < 0) {
      Log::Format("audio: cannot play %s: %s", mResourcePath.c_str(), Mix_GetError());
      mShared->musicOwner = nullptr;
      return;
    }
    if (mShared->paused) gMix.PauseMusic();
    mShared->musicOwner = this;
  }

  std::shared_ptr<SdlAudioDevice::Shared> mShared;
  Mix_Music* mMusic = nullptr;
  uint64_t mGeneration = 0;
};

SdlAudioDevice::SdlAudioDevice() : mShared(std::make_shared<Shared>()) {}

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open(const Settings& s) {
  mShared->openOnFirstUse = false;
  if (mShared->Ready()) return true;
  std::string why = mShared->OpenNow(s);
  if (!why.empty()) {
    Log::Format("audio: no sound output (%s); the game runs silent", why.c_str());
    return false;
  }
  return true;
}

void SdlAudioDevice::OpenOnFirstUse(const Settings& s) {
  if (mShared->Ready()) return;
  mShared->openOnFirstUse = true;
  mShared->firstUseSettings = s;
}

bool SdlAudioDevice::IsOpen() const { return mShared->Ready(); }

void SdlAudioDevice::Close() {
  mShared->openOnFirstUse = false;
  if (!mShared->Ready()) return;
  gMix.HaltChannel(-1);
  gMix.HaltMusic();
  mShared->musicOwner = nullptr;
  for (auto& [path, chunk] : mShared->chunks)
    if (chunk) gMix.FreeChunk(chunk);
  mShared->chunks.clear();
  for (auto& [path, music] : mShared->musics)
    if (music) gMix.FreeMusic(music);
  mShared->musics.clear();
  mShared->owner.clear();
  mShared->started.clear();
  mShared->looping.clear();
  gMix.CloseAudio();
  if (mShared->startedSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mShared->startedSubsystem = false;
  mShared->open = false;
  mShared->paused = false;
}

void SdlAudioDevice::SetPaused(bool paused) {
  if (!mShared->Ready() || paused == mShared->paused) return;
  mShared->paused = paused;
  if (paused) {
    gMix.Pause(-1);
    gMix.PauseMusic();
  } else {
    gMix.Resume(-1);
    gMix.ResumeMusic();
  }
}

bool SdlAudioDevice::IsPaused() const {
  mShared->Ready();
  return mShared->paused;
}

std::unique_ptr<AudioSource> SdlAudioDevice::CreateSource(const std::string& resourcePath) {
  return std::make_unique<SdlSource>(resourcePath, mShared);
}

std::unique_ptr<AudioSource> SdlAudioDevice::CreateMusicSource(const std::string& resourcePath) {
  return std::make_unique<SdlMusicSource>(resourcePath, mShared);
}

}  // namespace bf
