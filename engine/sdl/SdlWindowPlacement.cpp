// Where the desktop window opens and what the next start should open with: the remembered
// size and place (engine/WindowSettings.h) fitted to the screens there are now.
#include <SDL.h>

#include "engine/Log.h"
#include "engine/sdl/SdlPlatform.h"

namespace bf {

WindowPlacement SdlPlatform::InitialPlacement(const Engine& engine, const SdlOptions& options) const {
  WindowPlacement p;
  p.width = options.windowWidth > 0 ? options.windowWidth : engine.CanvasWidth() * 3;
  p.height = options.windowHeight > 0 ? options.windowHeight : engine.CanvasHeight() * 3;
  p.hasPosition = options.hasPosition;
  p.x = options.x;
  p.y = options.y;
  p.fullscreen = options.fullscreen;
  if (!options.fitToScreen && !options.hasPosition) return p;
  // The screen the window was on (its top-left corner), else the first one.
  const int screens = SDL_GetNumVideoDisplays();
  int screen = 0;
  for (int i = 0; p.hasPosition && i < screens; ++i) {
    SDL_Rect r{};
    if (SDL_GetDisplayBounds(i, &r) == 0 && p.x >= r.x && p.y >= r.y && p.x < r.x + r.w && p.y < r.y + r.h) {
      screen = i;
      break;
    }
  }
  SDL_Rect area{};
  if (screens < 1 || SDL_GetDisplayUsableBounds(screen, &area) != 0) return p;
  WindowPlacement fitted = FitToScreen(p, area.x, area.y, area.w, area.h, engine.CanvasWidth(), engine.CanvasHeight());
  if (!options.fitToScreen) {
    // Only the place is checked; a size asked for on the command line stays.
    fitted.width = p.width;
    fitted.height = p.height;
  }
  if (fitted.width != p.width || fitted.height != p.height)
    Log::Line("window: the remembered " + std::to_string(p.width) + "x" + std::to_string(p.height) +
              " does not fit the screen; " + std::to_string(fitted.width) + "x" + std::to_string(fitted.height) +
              " instead");
  return fitted;
}

void SdlPlatform::TrackPlacement() {
  if (!mWindow || (SDL_GetWindowFlags(mWindow) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)))
    return;
  SDL_GetWindowSize(mWindow, &mWindowed.width, &mWindowed.height);
  SDL_GetWindowPosition(mWindow, &mWindowed.x, &mWindowed.y);
  mWindowed.hasPosition = true;
}

WindowPlacement SdlPlatform::Placement() const {
  WindowPlacement p = mWindowed;
  p.fullscreen = mWindow && (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  return p;
}

}  // namespace bf
