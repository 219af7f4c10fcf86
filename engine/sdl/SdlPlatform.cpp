#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "engine/Assets.h"
#include "engine/Log.h"

// POSIX leaves this declaration to the program. Passing it on gives the child the game's own
// environment, which xdg-open needs to find the desktop session.
extern char** environ;

namespace bf {

bool DesktopDevice::OpenUrl(const std::string& url) {
  // Only web addresses and the game's own pages (a file:// address of an existing .html file)
  // go to the browser; anything else could name a local program or file.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && !IsExistingPageFileUrl(url)) {
    Log::Line("device: refusing to open a non-web address: " + url);
    return false;
  }
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    Log::Line("device: cannot start xdg-open for " + url);
    return false;
  }
  // xdg-open hands the address to the browser and exits; reap it without blocking the game.
  int status = 0;
  waitpid(pid, &status, WNOHANG);
  return true;
}

// Tears down in reverse order of dependence: the texture belongs to the renderer and the renderer
// to the window, and pads are closed while their subsystem still runs. Null checks let it follow
// an Open that stopped halfway.
SdlPlatform::~SdlPlatform() {
  if (mTexture) SDL_DestroyTexture(mTexture);
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  if (mWindow) SDL_DestroyWindow(mWindow);
  for (void* pad : mPads) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
  if (mPadsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  // A null window means video was never started here or Open has already given it back, so
  // quitting again would upset SDL's count of subsystem users.
  if (mWindow) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlPlatform::Open(Engine& engine, const SdlOptions& options) {
  // Touches arrive as finger events only; the mouse is pointer 0.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  mFrameLimit = options.frames > 0 ? options.frames : 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Line(std::string("sdl: cannot start video: ") + SDL_GetError());
    return false;
  }
  mWindowed = InitialPlacement(engine, options);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  mWindow = SDL_CreateWindow("Brambleflit", mWindowed.hasPosition ? mWindowed.x : SDL_WINDOWPOS_CENTERED,
                             mWindowed.hasPosition ? mWindowed.y : SDL_WINDOWPOS_CENTERED, mWindowed.width,
                             mWindowed.height, flags);
  if (!mWindow) {
    Log::Line(std::string("sdl: cannot open the window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  SDL_SetWindowMinimumSize(mWindow, engine.CanvasWidth(), engine.CanvasHeight());
  TrackPlacement();
  // Game pads are optional: without the subsystem the game is played with keys and touches.
  // Pads plugged in now or later arrive as device-added events.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) mPadsStarted = true;
  else Log::Line(std::string("sdl: no game pad support: ") + SDL_GetError());
  mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
  if (!mRenderer) {
    Log::Line(std::string("sdl: cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  mTexture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                               engine.CanvasWidth(), engine.CanvasHeight());
  if (!mTexture) {
    Log::Line(std::string("sdl: cannot create the screen texture: ") + SDL_GetError());
    return false;
  }
  SDL_GetRendererOutputSize(mRenderer, &mDrawW, &mDrawH);
  engine.SetScreenSize(mDrawW, mDrawH);
  SDL_StopTextInput();
  return true;
}

void SdlPlatform::ToggleFullscreen() {
  Uint32 f = SDL_GetWindowFlags(mWindow);
  // The desktop flag includes the plain fullscreen bit, so the test holds for either kind of
  // fullscreen, and 0 returns to a window.
  SDL_SetWindowFullscreen(mWindow, (f & SDL_WINDOW_FULLSCREEN_DESKTOP) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Undoes Present's letterboxing and moves the origin to the canvas centre with y pointing up. With
// a 180x320 canvas in a 600x1000 drawable of equal window size, the scale is 3 and the margins are
// 30 and 20; window point (30, 20) becomes canvas (0, 0) from the top left, returned as (-90,
// 160).
Vec2 SdlPlatform::WindowToCanvas(const Engine& engine, float wx, float wy) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(mWindow, &ww, &wh);
  // Window units to drawable pixels (they differ on high-density screens).
  float px = ww > 0 ? wx * mDrawW / ww : wx, py = wh > 0 ? wy * mDrawH / wh : wy;
  int cw = engine.CanvasWidth(), ch = engine.CanvasHeight();
  // Integer division rounds down to a whole factor. The floor of 1 covers a drawable smaller than
  // the canvas; the margins then turn negative and the picture's edges fall outside. The formula
  // has to stay the same as in Present, or touches land beside what is drawn.
  int scale = std::max(1, std::min(mDrawW / cw, mDrawH / ch));
  float ox = (mDrawW - cw * scale) * 0.5f, oy = (mDrawH - ch * scale) * 0.5f;
  float cx = (px - ox) / scale, cy = (py - oy) / scale;
  return {cx - cw * 0.5f, ch * 0.5f - cy};
}

// Takes the canvas size from the texture, so no engine is needed. Without a texture the query
// leaves both sizes 0 and the answer is 1.
int SdlPlatform::PresentScale() const {
  int w = 0, h = 0;
  SDL_QueryTexture(mTexture, nullptr, nullptr, &w, &h);
  return w > 0 && h > 0 ? std::max(1, std::min(mDrawW / w, mDrawH / h)) : 1;
}

void SdlPlatform::Present(const Engine& engine) {
  const Framebuffer& fb = engine.FrameBufferRef();
  // A still screen costs nothing: the same pixels as the frame on the screen are neither
  // uploaded nor presented (the software drivers spend most of a frame doing both).
  const size_t bytes = static_cast<size_t>(fb.Width()) * fb.Height() * 4;
  const bool same = mShown.size() == bytes && std::memcmp(mShown.data(), fb.Pixels(), bytes) == 0;
  if (same && !mRepaint) return;
  if (same) ++mRepaints;
  mShown.assign(fb.Pixels(), fb.Pixels() + bytes);
  mRepaint = false;
  SDL_UpdateTexture(mTexture, nullptr, fb.Pixels(), fb.Width() * 4);
  SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
  SDL_RenderClear(mRenderer);
  int scale = std::max(1, std::min(mDrawW / fb.Width(), mDrawH / fb.Height()));
  SDL_Rect dst{(mDrawW - fb.Width() * scale) / 2, (mDrawH - fb.Height() * scale) / 2, fb.Width() * scale,
               fb.Height() * scale};
  SDL_RenderCopy(mRenderer, mTexture, nullptr, &dst);
  if (mReadBack) {
    mWindowPixels.width = mDrawW;
    mWindowPixels.height = mDrawH;
    mWindowPixels.pixels.assign(static_cast<size_t>(mDrawW) * mDrawH * 4, 0);
    if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_ABGR8888, mWindowPixels.pixels.data(), mDrawW * 4) != 0)
      Log::Line(std::string("sdl: cannot read the window back: ") + SDL_GetError());
  }
  SDL_RenderPresent(mRenderer);
  ++mPresented;
}

void SdlPlatform::HandlePause(Engine& engine, bool paused) {
  // Acts on changes alone, so a minimise followed by a hide tells the engine and onPause once.
  if (paused == mPaused) return;
  mPaused = paused;
  engine.NotifyPause(paused);
  if (onPause) onPause(paused);
}

// Returns false and leaves out untouched for a key with no meaning here, so callers must check the
// result before using it.
static bool MapKey(SDL_Keycode k, Key& out) {
  switch (k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: out = Key::Back; return true;
    case SDLK_LEFT: case SDLK_a: out = Key::Left; return true;
    case SDLK_RIGHT: case SDLK_d: out = Key::Right; return true;
    case SDLK_UP: case SDLK_w: out = Key::Up; return true;
    case SDLK_DOWN: case SDLK_s: out = Key::Down; return true;
    case SDLK_RETURN: case SDLK_SPACE: case SDLK_KP_ENTER: out = Key::Confirm; return true;
    case SDLK_TAB: out = Key::Tab; return true;
    case SDLK_PAGEUP: out = Key::PageUp; return true;
    case SDLK_PAGEDOWN: out = Key::PageDown; return true;
    default: return false;
  }
}

// Game pad buttons as the keys they stand for.
static bool MapPadButton(Uint8 b, Key& out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = Key::Left; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = Key::Right; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = Key::Up; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = Key::Down; return true;
    case SDL_CONTROLLER_BUTTON_A: out = Key::Confirm; return true;
    case SDL_CONTROLLER_BUTTON_B: case SDL_CONTROLLER_BUTTON_BACK: out = Key::Back; return true;
    case SDL_CONTROLLER_BUTTON_X: case SDL_CONTROLLER_BUTTON_Y: out = Key::Tab; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = Key::PageUp; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = Key::PageDown; return true;
    default: return false;
  }
}

void SdlPlatform::OpenPad(int deviceIndex) {
  // The index counts the devices present at this moment. Plain joysticks without a known
  // controller mapping are passed over.
  if (!SDL_IsGameController(deviceIndex)) return;
  // SDL sends button and axis events just for opened controllers, so the handle is kept in mPads
  // until ClosePad or the destructor closes it.
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    Log::Line(std::string("sdl: cannot open the game pad: ") + SDL_GetError());
    return;
  }
  const char* name = SDL_GameControllerName(pad);
  Log::Line(std::string("sdl: game pad connected: ") + (name ? name : "unnamed"));
  mPads.push_back(pad);
}

// Removal events carry the instance id, unlike added events with their device index, so the pad is
// found by comparing ids.
void SdlPlatform::ClosePad(Engine& engine, int instanceId) {
  for (auto it = mPads.begin(); it != mPads.end(); ++it) {
    SDL_Joystick* joy = SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(*it));
    if (joy && SDL_JoystickInstanceID(joy) == instanceId) {
      SDL_GameControllerClose(static_cast<SDL_GameController*>(*it));
      // Erasing invalidates the iterator; the loop must be left by the return below.
      mPads.erase(it);
      Log::Line("sdl: game pad disconnected");
      // A pad pulled out while its stick was held lets go of the direction.
      if (mStickDir < 0) engine.SetKeyHeld(Key::Left, false);
      if (mStickDir > 0) engine.SetKeyHeld(Key::Right, false);
      mStickDir = 0;
      return;
    }
  }
}

void SdlPlatform::StickMoved(Engine& engine, int value) {
  // Past a third of the way either side the stick holds that direction.
  constexpr int kDeadZone = 32767 / 3;
  // The threshold is 10922: a value of 10922 still counts as centred, 10923 holds right and -10923
  // holds left.
  int dir = value < -kDeadZone ? -1 : value > kDeadZone ? 1 : 0;
  if (dir == mStickDir) return;
  // The old direction is released before the new one is pressed, so a flick from left to right
  // never holds both keys.
  if (mStickDir < 0) engine.SetKeyHeld(Key::Left, false);
  if (mStickDir > 0) engine.SetKeyHeld(Key::Right, false);
  if (dir < 0) engine.SetKeyHeld(Key::Left, true);
  if (dir > 0) engine.SetKeyHeld(Key::Right, true);
  mStickDir = dir;
}

bool SdlPlatform::Pump(Engine& engine, float deltaTime) {
  SDL_Event e;
  // Where the window ends up after this batch of events (-1: no news). Only the end counts: a
  // new window is shown, hidden and shown again at once, which is no trip to the background.
  int goPaused = -1;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: mQuit = true; break;
      case SDL_APP_WILLENTERBACKGROUND: goPaused = 1; break;
      case SDL_APP_DIDENTERFOREGROUND: goPaused = 0; break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED: case SDL_WINDOWEVENT_HIDDEN: goPaused = 1; break;
          // Restored or shown is the resume; exposed or focused also means it is on screen again.
          // Each of them (but the focus) also means the window needs its picture again.
          case SDL_WINDOWEVENT_RESTORED: case SDL_WINDOWEVENT_SHOWN: case SDL_WINDOWEVENT_EXPOSED:
            mRepaint = true;
            goPaused = 0;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: goPaused = 0; break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            mRepaint = true;
            SDL_GetRendererOutputSize(mRenderer, &mDrawW, &mDrawH);
            engine.SetScreenSize(mDrawW, mDrawH);
            TrackPlacement();
            break;
          case SDL_WINDOWEVENT_MOVED: TrackPlacement(); break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          engine.QueueTouch({0, TouchPhase::Down, WindowToCanvas(engine, e.button.x, e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.state & SDL_BUTTON_LMASK)
          engine.QueueTouch({0, TouchPhase::Move, WindowToCanvas(engine, e.motion.x, e.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          engine.QueueTouch({0, TouchPhase::Up, WindowToCanvas(engine, e.button.x, e.button.y)});
        break;
      case SDL_MOUSEWHEEL: {
        // The wheel scrolls what lies under the mouse pointer.
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        float notches = static_cast<float>(e.wheel.y);
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches != 0) engine.QueueWheel(WindowToCanvas(engine, static_cast<float>(mx), static_cast<float>(my)), notches);
        break;
      }
      case SDL_FINGERDOWN: case SDL_FINGERMOTION: case SDL_FINGERUP: {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(mWindow, &ww, &wh);
        Vec2 p = WindowToCanvas(engine, e.tfinger.x * ww, e.tfinger.y * wh);
        TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::Down : e.type == SDL_FINGERUP ? TouchPhase::Up : TouchPhase::Move;
        engine.QueueTouch({1 + static_cast<int>(e.tfinger.fingerId & 0xFFFF), ph, p});
        break;
      }
      case SDL_KEYDOWN: {
        SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_F11 || (k == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
          if (!e.key.repeat) ToggleFullscreen();
          break;
        }
        if (mTextInput && k == SDLK_BACKSPACE) { engine.QueueBackspace(); break; }
        if (mTextInput && (k == SDLK_RETURN || k == SDLK_KP_ENTER)) { engine.QueueTextConfirm(); break; }
        Key key;
        if (MapKey(k, key) && !(mTextInput && key != Key::Back)) engine.SetKeyHeld(key, true);
        break;
      }
      case SDL_KEYUP: {
        Key key;
        if (MapKey(e.key.keysym.sym, key)) engine.SetKeyHeld(key, false);
        break;
      }
      case SDL_CONTROLLERDEVICEADDED: OpenPad(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: ClosePad(engine, e.cdevice.which); break;
      case SDL_CONTROLLERBUTTONDOWN: case SDL_CONTROLLERBUTTONUP: {
        Key key;
        if (MapPadButton(e.cbutton.button, key)) engine.SetKeyHeld(key, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      }
      case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) StickMoved(engine, e.caxis.value);
        break;
      case SDL_TEXTINPUT:
        if (mTextInput) engine.QueueText(e.text.text);
        break;
      default: break;
    }
  }
  if (goPaused >= 0) HandlePause(engine, goPaused == 1);
  if (mQuit || Device::Get().QuitRequested()) return false;
  // In the background the game is held, as a phone holds an app: no frames until it is back.
  if (mPaused) return true;
  engine.Frame(deltaTime);
  ++mFramesRun;
  bool wantText = engine.TextInputActive();
  if (wantText != mTextInput) {
    mTextInput = wantText;
    if (wantText) SDL_StartTextInput(); else SDL_StopTextInput();
  }
  Present(engine);
  return true;
}

void SdlPlatform::Run(Engine& engine) {
  const Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  float dt = 1.0f / 60.0f;
  while (Pump(engine, dt)) {
    if (mFrameLimit > 0 && mFramesRun >= mFrameLimit) break;
    // Hold the target frame rate when vsync does not (or the window is hidden).
    int fps = engine.targetFrameRate > 0 ? engine.targetFrameRate : 60;
    double frame = 1.0 / fps;
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / freq;
    if (spent < frame) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000.0));
    Uint64 now = SDL_GetPerformanceCounter();
    // Like most engines, a long stall (dragging the window, a breakpoint) counts as at most 1/3 s.
    dt = static_cast<float>(std::min(static_cast<double>(now - last) / freq, 1.0 / 3.0));
    last = now;
  }
}

}  // namespace bf
