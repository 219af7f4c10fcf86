#include "engine/web/WebPlatform.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/web/WebAudio.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page side lives in web_page.js (Module.bf); these are the calls into it.
EM_JS(void, bf_web_js_setup, (int testMode), { Module.bf.setup(testMode); });
EM_JS(void, bf_web_js_present, (const uint8_t* pixels, int w, int h), { Module.bf.present(pixels, w, h); });
EM_JS(void, bf_web_js_audio, (const float* samples, int frames, int rate), { Module.bf.audio(samples, frames, rate); });
EM_JS(void, bf_web_js_text_input, (int on), { Module.bf.textInput(on); });
EM_JS(void, bf_web_js_mount, (const char* folder), { Module.bf.mount(UTF8ToString(folder)); });
EM_JS(void, bf_web_js_sync, (void), { Module.bf.sync(); });
EM_JS(void, bf_web_js_start_frames, (void), { Module.bf.startFrames(); });
EM_JS(int, bf_web_js_language, (char* buf, int size), {
  var lang = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
  stringToUTF8(lang, buf, size);
  return 0;
});
EM_JS(int, bf_web_js_open_url, (const char* url), {
  var w = window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
  return 1;
});
#else
// A host compile of this file (no browser): every call into the page does nothing.
static void bf_web_js_setup(int) {}
static void bf_web_js_present(const uint8_t*, int, int) {}
static void bf_web_js_audio(const float*, int, int) {}
static void bf_web_js_text_input(int) {}
static void bf_web_js_mount(const char*) {}
static void bf_web_js_sync() {}
static void bf_web_js_start_frames() {}
static int bf_web_js_language(char* buf, int size) {
  if (size > 2) { buf[0] = 'e'; buf[1] = 'n'; buf[2] = 0; }
  return 0;
}
static int bf_web_js_open_url(const char*) { return 0; }
#endif

namespace bf {

namespace {
WebPlatform* gPlatform = nullptr;
std::function<void(bool)> gStorageReady;
}  // namespace

std::string WebDevice::SystemLanguage() {
  if (!mLanguageOverride.empty()) return mLanguageOverride;
  char buf[64] = {};
  bf_web_js_language(buf, sizeof buf);
  std::string code(buf);
  // "ja-JP" -> "ja", as the desktop cuts "ja_JP.UTF-8".
  size_t cut = code.find_first_of("-_.");
  return cut == std::string::npos ? code : code.substr(0, cut);
}

std::string WebDevice::PageUrl(const std::string& page) { return std::string(kPagesFolder) + page; }

bool WebDevice::OpenUrl(const std::string& url) {
  // Only web addresses and the site's own pages (PageUrl): anything else (javascript:, data:,
  // file:) could run in the page.
  const bool ownPage = url.rfind(kPagesFolder, 0) == 0 && url.find_first_of(":\\") == std::string::npos &&
                       url.find("..") == std::string::npos;
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && !ownPage) {
    Log::Line("device: refusing to open a non-web address: " + url);
    return false;
  }
  return bf_web_js_open_url(url.c_str()) != 0;
}

void WebFileSystem::Touched(const std::string& path) {
  if (path.rfind(mFolder, 0) == 0) WebPlatform::RequestStorageWrite();
}

bool WebFileSystem::Rename(const std::string& from, const std::string& to) {
  bool ok = DiskFileSystem::Rename(from, to);
  if (ok) Touched(to);
  return ok;
}

bool WebFileSystem::Remove(const std::string& path) {
  bool ok = DiskFileSystem::Remove(path);
  if (ok) Touched(path);
  return ok;
}

bool WebFileSystem::WriteAll(const std::string& path, std::span<const uint8_t> bytes) {
  bool ok = DiskFileSystem::WriteAll(path, bytes);
  if (ok) Touched(path);
  return ok;
}

namespace {
bool gWriteWanted = false;
}

void WebPlatform::MountStorage(const std::string& dataFolder, std::function<void(bool)> ready) {
  gStorageReady = std::move(ready);
  bf_web_js_mount(dataFolder.c_str());
}

void WebPlatform::RequestStorageWrite() {
  // Several files change in one save (the temporary file, the backup, the main file): they go
  // to the storage together once the frame is done.
  gWriteWanted = true;
}

WebPlatform* WebPlatform::Current() { return gPlatform; }

void WebPlatform::Open(Engine& engine, WebAudioDevice* audio, bool testMode) {
  mEngine = &engine;
  mAudio = audio;
  mTestMode = testMode;
  gPlatform = this;
  bf_web_js_setup(testMode ? 1 : 0);
}

void WebPlatform::Run() {
  if (!mTestMode) bf_web_js_start_frames();
}

void WebPlatform::OneFrame(bool draw) {
  // Only the step whose frame is shown is drawn: a slow phone catching up runs two or three
  // steps in one display frame, and drawing the hidden ones would make it slower still.
  mEngine->drawEveryFrame = draw;
  mEngine->Frame(kFrameTime);
  if (mAudio && !mAudio->Paused()) {
    // 1/60 s of sound a step: the stream keeps pace with the game.
    const int frames = WebAudioDevice::kSampleRate / 60;
    bf_web_js_audio(mAudio->Mix(frames), frames, WebAudioDevice::kSampleRate);
  }
  bool wantText = mEngine->TextInputActive();
  if (wantText != mTextInput) {
    mTextInput = wantText;
    bf_web_js_text_input(wantText ? 1 : 0);
  }
  if (gWriteWanted) {
    gWriteWanted = false;
    bf_web_js_sync();
  }
}

void WebPlatform::Present() {
  const Framebuffer& fb = mEngine->FrameBufferRef();
  bf_web_js_present(fb.Pixels(), fb.Width(), fb.Height());
}

void WebPlatform::Step(int frames) {
  if (!mEngine || mPaused) return;
  for (int i = 0; i < frames; ++i) OneFrame(i == frames - 1);
  Present();
}

void WebPlatform::Tick(double nowMs) {
  if (!mEngine || mPaused) {
    mLastMs = -1;
    return;
  }
  if (mLastMs < 0) {
    // The first frame after a start or a return shows at once.
    mLastMs = nowMs - kFrameTime * 1000.0;
    mCarry = 0;
  }
  // Like the desktop, a long stall (a busy phone, a debugger) counts as at most 1/3 s.
  double elapsed = std::min((nowMs - mLastMs) / 1000.0, 1.0 / 3.0);
  mLastMs = nowMs;
  mCarry += elapsed;
  int steps = 0;
  // A display slightly faster than 60 Hz still gets a frame when it is nearly due.
  while (mCarry >= kFrameTime * 0.9 && steps < 20) {
    mCarry = std::max(0.0, mCarry - kFrameTime);
    ++steps;
  }
  for (int i = 0; i < steps; ++i) OneFrame(i == steps - 1);
  if (steps > 0) Present();
  if (Device::Get().QuitRequested()) Log::Line("web: the game asked to quit; a page stays open");
}

void WebPlatform::Touch(int pointer, int phase, float canvasX, float canvasY) {
  if (!mEngine || mStopped) return;
  const float cw = static_cast<float>(mEngine->CanvasWidth()), ch = static_cast<float>(mEngine->CanvasHeight());
  TouchPhase ph = phase == 0 ? TouchPhase::Down : phase == 1 ? TouchPhase::Move : TouchPhase::Up;
  mEngine->QueueTouch({pointer, ph, {canvasX - cw * 0.5f, ch * 0.5f - canvasY}});
}

void WebPlatform::KeyChange(int key, bool down) {
  if (!mEngine || mStopped || key < 0 || key >= static_cast<int>(Key::Count)) return;
  // While a name is typed only the back key acts as a key; letters go to the text.
  if (down && mTextInput && static_cast<Key>(key) != Key::Back) return;
  mEngine->SetKeyHeld(static_cast<Key>(key), down);
}

void WebPlatform::Wheel(float canvasX, float canvasY, float notches) {
  if (!mEngine || notches == 0) return;
  const float cw = static_cast<float>(mEngine->CanvasWidth()), ch = static_cast<float>(mEngine->CanvasHeight());
  mEngine->QueueWheel({canvasX - cw * 0.5f, ch * 0.5f - canvasY}, notches);
}

void WebPlatform::Text(const char* utf8) {
  if (mEngine && mTextInput && utf8 && *utf8) mEngine->QueueText(utf8);
}
void WebPlatform::Backspace() {
  if (mEngine && mTextInput) mEngine->QueueBackspace();
}
void WebPlatform::TextConfirm() {
  if (mEngine && mTextInput) mEngine->QueueTextConfirm();
}

void WebPlatform::Visibility(bool hidden) {
  mHidden = hidden;
  ApplyPause();
}

void WebPlatform::SetHeld(bool held) {
  mHeld = held;
  ApplyPause();
}

void WebPlatform::Stop() {
  mStopped = true;
  ApplyPause();
}

void WebPlatform::ApplyPause() {
  const bool pause = mHidden || mHeld || mStopped;
  if (!mEngine || pause == mPaused) return;
  mPaused = pause;
  // The pause save runs here; the storage write follows at once, since a hidden page may be
  // closed without another frame.
  mEngine->NotifyPause(pause);
  if (mAudio) mAudio->SetPaused(pause);
  if (gWriteWanted) {
    gWriteWanted = false;
    bf_web_js_sync();
  }
  mLastMs = -1;
}

void WebPlatform::Resize(int deviceW, int deviceH) {
  if (mEngine && deviceW > 0 && deviceH > 0) mEngine->SetScreenSize(deviceW, deviceH);
}

}  // namespace bf

#ifdef __EMSCRIPTEN__
extern "C" {
EMSCRIPTEN_KEEPALIVE void bf_web_storage_ready(int ok) {
  auto ready = std::move(bf::gStorageReady);
  bf::gStorageReady = nullptr;
  if (ready) ready(ok != 0);
}
EMSCRIPTEN_KEEPALIVE void bf_web_tick(double nowMs) {
  if (bf::gPlatform) bf::gPlatform->Tick(nowMs);
}
EMSCRIPTEN_KEEPALIVE void bf_web_step(int frames) {
  if (bf::gPlatform) bf::gPlatform->Step(frames);
}
EMSCRIPTEN_KEEPALIVE void bf_web_touch(int pointer, int phase, float x, float y) {
  if (bf::gPlatform) bf::gPlatform->Touch(pointer, phase, x, y);
}
EMSCRIPTEN_KEEPALIVE void bf_web_key(int key, int down) {
  if (bf::gPlatform) bf::gPlatform->KeyChange(key, down != 0);
}
EMSCRIPTEN_KEEPALIVE void bf_web_wheel(float x, float y, float notches) {
  if (bf::gPlatform) bf::gPlatform->Wheel(x, y, notches);
}
EMSCRIPTEN_KEEPALIVE void bf_web_text(const char* utf8) {
  if (bf::gPlatform) bf::gPlatform->Text(utf8);
}
EMSCRIPTEN_KEEPALIVE void bf_web_backspace() {
  if (bf::gPlatform) bf::gPlatform->Backspace();
}
EMSCRIPTEN_KEEPALIVE void bf_web_text_confirm() {
  if (bf::gPlatform) bf::gPlatform->TextConfirm();
}
EMSCRIPTEN_KEEPALIVE void bf_web_visibility(int hidden) {
  if (bf::gPlatform) bf::gPlatform->Visibility(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE void bf_web_hold(int held) {
  if (bf::gPlatform) bf::gPlatform->SetHeld(held != 0);
}
EMSCRIPTEN_KEEPALIVE void bf_web_resize(int w, int h) {
  if (bf::gPlatform) bf::gPlatform->Resize(w, h);
}
EMSCRIPTEN_KEEPALIVE int bf_web_frame_count() {
  return bf::gPlatform && bf::gPlatform->GetEngine() ? bf::gPlatform->GetEngine()->FrameCount() : -1;
}
// The running scene's name, for the page's tests (valid until the next call).
EMSCRIPTEN_KEEPALIVE const char* bf_web_scene_name() {
  static std::string name;
  name = bf::gPlatform && bf::gPlatform->GetEngine() ? bf::gPlatform->GetEngine()->CurrentSceneName() : "";
  return name.c_str();
}
}
#endif
