#include "engine/web/WebAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Assets.h"
#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Queues a fetch of the clip's file from the page's server; the page (web_page.js) writes it into
// the in-memory file system as a WAV file and reports back with bf_web_clip_arrived.
EM_JS(void, bf_web_fetch_clip, (int id, const char* url, const char* fsPath, int urgent), {
  Module.bf.fetchClip(id, UTF8ToString(url), UTF8ToString(fsPath), urgent);
});
#else
// Outside a browser (a host build compiling this file for its tests) there is nothing to fetch.
static void bf_web_fetch_clip(int, const char*, const char*, int) {}
#endif

namespace bf {

namespace {
WebAudioDevice* gDevice = nullptr;
}

class WebSource;

struct WebAudioDevice::Shared {
  enum class State { NONE, FETCHING, READY, FAILED };
  struct Clip {
    std::string path;  // resource path
    State state = State::NONE;
    std::shared_ptr<const AudioClip> clip;
  };
  std::vector<Clip> clips;  // by id
  std::map<std::string, int> ids;
  struct Voice {
    const WebSource* owner = nullptr;
    std::shared_ptr<const AudioClip> clip;
    double pos = 0.0;
    bool loop = false;
  };
  std::vector<Voice> voices;
  std::vector<const WebSource*> waiting;  // sources whose Play waits for its clip
  std::vector<float> out;

  int IdOf(const std::string& path) {
    auto it = ids.find(path);
    if (it != ids.end()) return it->second;
    int id = static_cast<int>(clips.size());
    clips.push_back({path, State::NONE, nullptr});
    ids.emplace(path, id);
    return id;
  }
  void Request(int id, bool urgent) {
    Clip& c = clips[static_cast<size_t>(id)];
    if (c.state != State::NONE) return;
    c.state = State::FETCHING;
    const std::string file = AssetPath(c.path, ".wav");
    // The page lies beside its "assets" folder; the file system holds the same tree at the root.
    const std::string url = file.rfind('/', 0) == 0 ? file.substr(1) : file;
    bf_web_fetch_clip(id, url.c_str(), file.c_str(), urgent ? 1 : 0);
  }
  void RemoveVoices(const WebSource* owner) {
    voices.erase(std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.owner == owner; }),
                 voices.end());
    waiting.erase(std::remove(waiting.begin(), waiting.end(), owner), waiting.end());
  }
  void Arrived(int id, bool ok);
};

class WebSource : public AudioSource {
 public:
  WebSource(const std::string& path, std::shared_ptr<WebAudioDevice::Shared> shared)
      : AudioSource(path), mShared(std::move(shared)), mId(mShared->IdOf(path)) {
    mShared->Request(mId, false);
  }
  ~WebSource() override { mShared->RemoveVoices(this); }

  void Play() override {
    mShared->RemoveVoices(this);
    if (const auto& clip = Clip()) {
      mShared->voices.push_back({this, clip, 0.0, mLoop});
    } else if (State() != WebAudioDevice::Shared::State::FAILED) {
      mShared->waiting.push_back(this);
      mShared->Request(mId, true);
    }
  }
  void PlayOneShot() override {
    // A sound effect is only worth hearing at its moment: when its file is not here yet, skip.
    if (const auto& clip = Clip()) mShared->voices.push_back({this, clip, 0.0, false});
  }
  void Stop() override { mShared->RemoveVoices(this); }
  bool IsPlaying() const override {
    for (const auto& v : mShared->voices)
      if (v.owner == this) return true;
    return std::find(mShared->waiting.begin(), mShared->waiting.end(), this) != mShared->waiting.end();
  }
  int Id() const { return mId; }
  void StartNow() {
    if (const auto& clip = Clip()) mShared->voices.push_back({this, clip, 0.0, mLoop});
  }

 private:
  const std::shared_ptr<const AudioClip>& Clip() const { return mShared->clips[static_cast<size_t>(mId)].clip; }
  WebAudioDevice::Shared::State State() const { return mShared->clips[static_cast<size_t>(mId)].state; }
  std::shared_ptr<WebAudioDevice::Shared> mShared;
  int mId;
};

void WebAudioDevice::Shared::Arrived(int id, bool ok) {
  if (id < 0 || static_cast<size_t>(id) >= clips.size()) return;
  Clip& c = clips[static_cast<size_t>(id)];
  const std::string file = AssetPath(c.path, ".wav");
  if (ok) {
    auto decoded = std::make_shared<AudioClip>();
    std::string why;
    if (LoadWavFile(file, *decoded, &why) && decoded->Frames() > 0) {
      c.clip = decoded;
      c.state = State::READY;
    } else {
      Log::Format("audio: clip %s not loaded (%s); it stays silent", c.path.c_str(), why.c_str());
      c.state = State::FAILED;
    }
    // The decoded samples are all that is needed: the file's copy in memory goes.
    std::remove(file.c_str());
  } else {
    Log::Format("audio: clip %s could not be fetched; it stays silent", c.path.c_str());
    c.state = State::FAILED;
  }
  // Plays that waited for this clip start now (or give up with it).
  std::vector<const WebSource*> starting;
  for (auto it = waiting.begin(); it != waiting.end();) {
    if ((*it)->Id() == id) {
      starting.push_back(*it);
      it = waiting.erase(it);
    } else {
      ++it;
    }
  }
  for (const WebSource* s : starting) const_cast<WebSource*>(s)->StartNow();
}

WebAudioDevice::WebAudioDevice() : mShared(std::make_shared<Shared>()) {
  mShared->voices.reserve(64);
  mShared->waiting.reserve(16);
  gDevice = this;
}

WebAudioDevice::~WebAudioDevice() {
  if (gDevice == this) gDevice = nullptr;
}

std::unique_ptr<AudioSource> WebAudioDevice::CreateSource(const std::string& resourcePath) {
  return std::make_unique<WebSource>(resourcePath, mShared);
}

void WebAudioDevice::Prefetch(const std::string& resourcePath) { mShared->Request(mShared->IdOf(resourcePath), false); }

int WebAudioDevice::ClipId(const std::string& resourcePath) { return mShared->IdOf(resourcePath); }

void WebAudioDevice::ClipArrived(int id, bool ok) { mShared->Arrived(id, ok); }

size_t WebAudioDevice::ActiveVoices() const { return mShared->voices.size(); }

const float* WebAudioDevice::Mix(size_t frames) {
  Shared& s = *mShared;
  s.out.assign(frames * 2, 0.0f);
  for (auto& v : s.voices) MixClip(*v.clip, v.pos, v.loop, v.owner->GetVolume() / 32768.0f, kSampleRate, s.out.data(), frames);
  s.voices.erase(std::remove_if(s.voices.begin(), s.voices.end(),
                                [](const Shared::Voice& v) {
                                  return !v.loop && v.pos >= static_cast<double>(v.clip->Frames());
                                }),
                 s.voices.end());
  for (float& a : s.out) a = std::clamp(a, -1.0f, 1.0f);
  return s.out.data();
}

}  // namespace bf

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE void bf_web_clip_arrived(int id, int ok) {
  if (bf::gDevice) bf::gDevice->ClipArrived(id, ok != 0);
}
#endif
