#pragma once
// The browser back end: the engine's framebuffer in a <canvas> (whole-pixel scaling where the
// screen allows, crisp scaling otherwise, centred), pointer events (touch or mouse, one finger at
// a time) as touches, the desktop's keys, the mixer's sound through Web Audio, pause and resume
// on page hide and show, and the data folder in the browser's persistent storage (IndexedDB),
// written back after every save.
//
// Frames follow the display (requestAnimationFrame) with the engine's fixed 1/60 s step: as many
// steps run as real time has passed, then the last one is drawn and shown. In test mode (the page's
// "?test" address) no frame runs by itself: the page's script steps the game a frame at a time,
// so a browser test can stop at the same moment as the headless back end.
#include <functional>
#include <string>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"

namespace bf {

class WebAudioDevice;

// The browser: language from navigator.language; web addresses open in a new tab.
class WebDevice : public Device {
 public:
  std::string SystemLanguage() override;
  bool OpenUrl(const std::string& url) override;
  // The game's pages lie in the site's pages/ folder beside index.html: a relative address,
  // so the site works from any host and path.
  std::string PageUrl(const std::string& page) override;
  static constexpr const char* kPagesFolder = "pages/";
};

// The disk of the browser: the in-memory file system under the storage mount. A change to a
// file under the data folder asks for the storage to be written back at the end of the frame.
class WebFileSystem : public DiskFileSystem {
 public:
  explicit WebFileSystem(std::string dataFolder) : mFolder(std::move(dataFolder)) {}
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;
  bool WriteAll(const std::string& path, std::span<const uint8_t> bytes) override;

 private:
  void Touched(const std::string& path);
  std::string mFolder;
};

class WebPlatform {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  // Mounts the persistent storage at `dataFolder` and loads what it holds, then calls `ready`
  // (with false when the browser gives no persistent storage: the page says so once and the
  // game plays on, saving only into memory).
  static void MountStorage(const std::string& dataFolder, std::function<void(bool)> ready);
  // Writes the data folder back to the browser's storage (one write at a time; a request made
  // meanwhile runs when the current one ends).
  static void RequestStorageWrite();

  // Sets up the canvas and the page's listeners; `audio` (optional) gets the mixer's output.
  void Open(Engine& engine, WebAudioDevice* audio, bool testMode);
  // Starts the frames (nothing in test mode: the page steps them).
  void Run();
  // Runs `frames` fixed steps and shows the last one.
  void Step(int frames);
  // One animation frame of the display at `nowMs` (the page's clock).
  void Tick(double nowMs);

  // From the page's listeners.
  void Touch(int pointer, int phase, float canvasX, float canvasY);
  void KeyChange(int key, bool down);
  void Wheel(float canvasX, float canvasY, float notches);
  void Text(const char* utf8);
  void Backspace();
  void TextConfirm();
  void Visibility(bool hidden);
  void Resize(int deviceW, int deviceH);
  // The page's saves panel is open: the game pauses as in the background (the pause save
  // runs, the storage is written back) until it closes, whatever the page's visibility does.
  void SetHeld(bool held);
  // The saves were replaced under the game (an import): pauses as above and stays stopped, no
  // frame, input or save any more, so that nothing in memory is written over the new files.
  // The page loads the game again once the storage is written back.
  void Stop();
  bool Stopped() const { return mStopped; }

  static WebPlatform* Current();
  Engine* GetEngine() { return mEngine; }
  bool Paused() const { return mPaused; }

 private:
  void OneFrame(bool draw);
  void Present();
  // Pauses or resumes when the reasons (hidden, held, stopped) say otherwise than now.
  void ApplyPause();
  Engine* mEngine = nullptr;
  WebAudioDevice* mAudio = nullptr;
  bool mTestMode = false;
  bool mPaused = false;
  bool mHidden = false;
  bool mHeld = false;
  bool mStopped = false;
  bool mTextInput = false;
  double mLastMs = -1;
  double mCarry = 0;
};

}  // namespace bf
