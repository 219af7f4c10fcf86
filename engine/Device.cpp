/*
 * Supplies the default device services from the C and C++ libraries and the environment, and holds
 * the installed device. Device::Get answers with the installed device or a built-in fallback, so
 * callers need no null check. State set on one, such as the data folder or a language override,
 * does not carry over to the other.
 */
#include "engine/Device.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace bf {
namespace {
Device* gDevice = nullptr;
// Taken while globals are initialised, so the run time counts from program start, not from the
// first call.
const auto kStart = std::chrono::steady_clock::now();

DateTime FromTm(const std::tm& t) {
  // std::tm counts years from 1900 and months from 0: 126 and 0 mean January 2026.
  return DateTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}
}  // namespace

Device& Device::Get() {
  static Device fallback;
  return gDevice ? *gDevice : fallback;
}
void Device::Set(Device* device) { gDevice = device; }

std::string Device::SystemLanguage() {
  return mLanguageOverride.empty() ? LanguageFromEnvironment() : mLanguageOverride;
}

double Device::RunSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

DateTime Device::LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return FromTm(t);
}

DateTime Device::UtcNow() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  gmtime_r(&now, &t);
  return FromTm(t);
}

int64_t Device::UnixSeconds() { return static_cast<int64_t>(std::time(nullptr)); }

bool Device::OpenUrl(const std::string& url) {
  Log::Line("device: no browser on this platform for " + url);
  return false;
}

std::string Device::PageUrl(const std::string& page) { return LocalPageFileUrl(page); }

bool Device::Share(const std::string&, const std::string&, const std::string&) {
  Log::Line("device: no share sheet on this platform");
  return false;
}

std::string LanguageFromEnvironment() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset.
    if (!v || !*v) continue;
    std::string s(v);
    // LANGUAGE may be a list "ja:en"; the first entry decides.
    s = s.substr(0, s.find(':'));
    if (s == "C" || s == "POSIX") return "en";
    // "pt_BR.UTF-8" gives "pt"; without a separator the whole string stays.
    size_t end = s.find_first_of("_.@-");
    return s.substr(0, end);
  }
  return "en";
}

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative path here is ignored and HOME is tried next.
  if (xdg && *xdg == '/') return std::string(xdg) + "/brambleflit";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/brambleflit";
  return "./brambleflit-data";
}

}  // namespace bf
