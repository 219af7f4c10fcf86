#pragma once
// The desktop window's size, place and fullscreen state between runs. They are not part of
// the save records (whose layout is fixed): a small text file of their own in the user's
// configuration folder, read at start and written when the game closes.
#include <optional>
#include <string>

namespace bf {

struct WindowPlacement {
  int width = 0, height = 0;  // the window's size when not in fullscreen
  bool hasPosition = false;   // false: centred by the system
  int x = 0, y = 0;
  bool fullscreen = false;
};

// $XDG_CONFIG_HOME/brambleflit, else ~/.config/brambleflit.
std::string DefaultConfigFolder();
// The window settings file in that folder.
std::string DefaultWindowSettingsPath();

std::string FormatWindowPlacement(const WindowPlacement& p);
// False, with the reason, for a text that is not a whole, sane settings file.
bool ParseWindowPlacement(const std::string& text, WindowPlacement& out, std::string& error);

// The remembered placement; nothing when the file is absent (a first start) or damaged or
// unreadable (logged, with the reason: the game starts with its defaults and the next close
// writes the file afresh).
std::optional<WindowPlacement> LoadWindowPlacement(const std::string& path);
// Writes the file (a temporary file, then renamed over it), creating its folder; false, logged,
// when that failed.
bool SaveWindowPlacement(const std::string& path, const WindowPlacement& p);

// A size that does not fit the screen's usable area (screenW x screenH) becomes the largest
// whole-pixel multiple of the canvas that does (at least one); a position that would put the
// window off that area is dropped, so the system centres it.
WindowPlacement FitToScreen(WindowPlacement p, int screenX, int screenY, int screenW, int screenH, int canvasW,
                            int canvasH);

}  // namespace bf
