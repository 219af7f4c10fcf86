/*
 * Turns a window placement into a few lines of text and back, and adapts it to the screen it is to
 * open on. Loading reads a bounded amount through the FileSystem service and refuses the whole
 * file when a line does not parse; saving formats the placement into a neighbouring file and
 * renames that into place. Both report trouble through the log and the return value, while an
 * absent file gives nothing without a log line. FitToScreen touches no file and works on its own
 * copy.
 */
#include "engine/WindowSettings.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace bf {
namespace {
constexpr size_t kMaxFileBytes = 4096;
constexpr int kMaxEdge = 16384;
constexpr int kMaxCoordinate = 100000;

// An empty text is refused first, because strtol would give 0 for it with `end` on the terminator.
// errno is cleared since strtol sets it on overflow but does not reset it. Trailing characters are
// refused too: "800x" stops at the "x". `out` changes only on success.
bool ParseInt(const std::string& s, int lo, int hi, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}
}  // namespace

std::string DefaultConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // An empty or relative XDG_CONFIG_HOME is passed over and HOME is tried next.
  if (xdg && *xdg == '/') return std::string(xdg) + "/brambleflit";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/brambleflit";
  return "./brambleflit-config";
}

std::string DefaultWindowSettingsPath() { return DefaultConfigFolder() + "/window"; }

std::string FormatWindowPlacement(const WindowPlacement& p) {
  std::ostringstream out;
  out << "# Brambleflit's window, written when the game closes\n";
  out << "size " << p.width << " " << p.height << "\n";
  if (p.hasPosition) out << "position " << p.x << " " << p.y << "\n";
  out << "fullscreen " << (p.fullscreen ? 1 : 0) << "\n";
  return out.str();
}

// Works on a local placement and copies it at the end, so a refused text leaves `out` as it was. A
// size line is required; position and fullscreen may be absent and then keep their defaults. A
// repeated key, an unknown key or a wrong number of words ends in "not understood".
bool ParseWindowPlacement(const std::string& text, WindowPlacement& out, std::string& error) {
  if (text.find('\0') != std::string::npos) {
    error = "not a text file";
    return false;
  }
  WindowPlacement p;
  bool size = false, fullscreen = false;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    const std::string where = "line " + std::to_string(number) + " \"" + line.substr(0, 40) + "\"";
    if (w.empty()) continue;
    if (w[0] == "size" && w.size() == 3 && !size) {
      if (!ParseInt(w[1], 1, kMaxEdge, p.width) || !ParseInt(w[2], 1, kMaxEdge, p.height)) {
        error = where + ": not a window size";
        return false;
      }
      size = true;
    } else if (w[0] == "position" && w.size() == 3 && !p.hasPosition) {
      if (!ParseInt(w[1], -kMaxCoordinate, kMaxCoordinate, p.x) ||
          !ParseInt(w[2], -kMaxCoordinate, kMaxCoordinate, p.y)) {
        error = where + ": not a window position";
        return false;
      }
      // Besides being part of the result, this marks the position as seen, so a second position
      // line is refused.
      p.hasPosition = true;
    } else if (w[0] == "fullscreen" && w.size() == 2 && !fullscreen && (w[1] == "0" || w[1] == "1")) {
      p.fullscreen = w[1] == "1";
      fullscreen = true;
    } else {
      error = where + ": not understood";
      return false;
    }
  }
  if (!size) {
    error = "no window size";
    return false;
  }
  out = p;
  return true;
}

std::optional<WindowPlacement> LoadWindowPlacement(const std::string& path) {
  FileSystem& fs = FileSystem::Get();
  if (!fs.Exists(path)) return std::nullopt;
  // One byte beyond the limit is asked for, to tell a file of exactly 4096 bytes, which is
  // accepted, from a longer one.
  auto bytes = fs.ReadPrefix(path, kMaxFileBytes + 1);
  std::string error;
  WindowPlacement p;
  if (!bytes) {
    error = "cannot be read";
  } else if (bytes->size() > kMaxFileBytes) {
    error = "is too large for a settings file";
  } else if (ParseWindowPlacement(std::string(bytes->begin(), bytes->end()), p, error)) {
    return p;
  }
  Log::Line("window settings: " + path + " ignored (" + error + "); the defaults are used and the file is written afresh at the next close");
  return std::nullopt;
}

bool SaveWindowPlacement(const std::string& path, const WindowPlacement& p) {
  FileSystem& fs = FileSystem::Get();
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0 && !fs.MakeDirs(path.substr(0, slash))) {
    Log::Line("window settings: cannot make the folder of " + path);
    return false;
  }
  const std::string text = FormatWindowPlacement(p);
  const std::string temp = path + ".tmp";
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // The former file is not written to directly, so a failed write of the new text leaves its
  // contents alone.
  if (!fs.WriteAll(temp, bytes) || !fs.Rename(temp, path)) {
    fs.Remove(temp);
    Log::Line("window settings: cannot write " + path);
    return false;
  }
  return true;
}

WindowPlacement FitToScreen(WindowPlacement p, int screenX, int screenY, int screenW, int screenH, int canvasW,
                            int canvasH) {
  if (screenW <= 0 || screenH <= 0 || canvasW <= 0 || canvasH <= 0) return p;
  if (p.width > screenW || p.height > screenH) {
    // Integer division gives whole multiples: a 320x180 canvas on a 1920x1040 area allows min(6,
    // 5) = 5, so 1600x900. A screen smaller than the canvas would give 0, which is raised to 1.
    const int scale = std::max(1, std::min(screenW / canvasW, screenH / canvasH));
    p.width = canvasW * scale;
    p.height = canvasH * scale;
  }
  // Checked after the resize, because the new size decides whether the window still fits: x = 400
  // with width 1600 ends at 2000, beyond a 1920 wide area starting at 0.
  if (p.hasPosition && (p.x < screenX || p.y < screenY || p.x + p.width > screenX + screenW ||
                        p.y + p.height > screenY + screenH))
    p.hasPosition = false;
  return p;
}

}  // namespace bf
