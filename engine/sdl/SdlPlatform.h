#pragma once
// The SDL2 desktop back end: a resizable portrait window that shows the engine's framebuffer
// scaled by the largest whole factor (letterboxed), mouse and touch as touches, keys, and
// pause/resume when the window is minimised or hidden (no frames run while it is away).
#include <functional>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Png.h"
#include "engine/WindowSettings.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace bf {

struct SdlOptions {
  int windowWidth = 0;   // 0: three times the canvas
  int windowHeight = 0;
  bool fullscreen = false;
  // A size remembered from an earlier run: shrunk to the largest whole-pixel scale that fits
  // the screen when it no longer does (a size given on the command line is taken as it is).
  bool fitToScreen = false;
  // Where the window goes (a remembered place); without one the system centres it. Dropped
  // when it would put the window off the screen.
  bool hasPosition = false;
  int x = 0, y = 0;
  bool audio = true;
  // Run() ends after this many frames (0: until the window is closed), so a start-up can be
  // timed from outside the process.
  long frames = 0;
};

// Desktop device: the browser through xdg-open (argument vector, no shell).
class DesktopDevice : public Device {
 public:
  bool OpenUrl(const std::string& url) override;
};

class SdlPlatform {
 public:
  SdlPlatform() = default;
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Opens the window; false (logged) when no display is available.
  bool Open(Engine& engine, const SdlOptions& options);
  // Runs frames until the window is closed, the device asks to quit or the frame count of the
  // options has been presented.
  void Run(Engine& engine);
  // Frames presented to the window so far. A frame that shows the same pixels as the one on
  // the screen is not presented again (a still screen costs no upload and no present), unless
  // the window lost its picture (exposed, resized, shown again).
  long PresentedFrames() const { return mPresented; }
  // Of those, the presents of an unchanged frame because the window system asked for its
  // picture again (other windows, a resize): they come when they come, not when the game moves.
  long RepaintedFrames() const { return mRepaints; }
  // Frames the engine ran so far.
  long RunFrames() const { return mFramesRun; }
  // One pass: events, frame, present. False when the app should end.
  bool Pump(Engine& engine, float deltaTime);
  void ToggleFullscreen();
  // The window's size and place when not in fullscreen, and whether it is in fullscreen now:
  // what the next start should open with.
  WindowPlacement Placement() const;
  // Keeps a copy of the window's pixels as presented by the next frames (for tests).
  void SetReadBack(bool on) { mReadBack = on; }
  const RgbaImage& WindowPixels() const { return mWindowPixels; }
  int PresentScale() const;
  // Called with true when the app goes to the background and false when it returns, after the
  // engine has been told (the app holds its sound here).
  std::function<void(bool)> onPause;
  // Canvas coordinates of a window pixel.
  Vec2 WindowToCanvas(const Engine& engine, float wx, float wy) const;

 private:
  void Present(const Engine& engine);
  // The window's rectangle from the options (engine/sdl/SdlWindowPlacement.cpp).
  WindowPlacement InitialPlacement(const Engine& engine, const SdlOptions& options) const;
  // Notes the window's size and place while it is not in fullscreen.
  void TrackPlacement();
  WindowPlacement mWindowed;
  void HandlePause(Engine& engine, bool paused);
  void OpenPad(int deviceIndex);
  void ClosePad(Engine& engine, int instanceId);
  void StickMoved(Engine& engine, int value);
  std::vector<void*> mPads;  // SDL_GameController handles
  bool mPadsStarted = false;
  int mStickDir = 0;
  SDL_Window* mWindow = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  SDL_Texture* mTexture = nullptr;
  bool mPaused = false;
  bool mReadBack = false;
  RgbaImage mWindowPixels;
  bool mTextInput = false;
  bool mQuit = false;
  int mDrawW = 0, mDrawH = 0;
  long mFrameLimit = 0;
  long mPresented = 0;
  long mRepaints = 0;
  long mFramesRun = 0;
  // The pixels on the screen (the last presented frame), and whether the window needs them
  // again although the frame did not change.
  std::vector<uint8_t> mShown;
  bool mRepaint = true;
};

}  // namespace bf
