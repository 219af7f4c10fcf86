/*
 * Sends each log line to stderr, an optional file and the registered sinks, all under one mutex,
 * so lines from several threads do not mix. LogCapture is a sink that collects lines for later
 * searching.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>

namespace bf {
namespace {
struct LogState {
  std::mutex mutex;
  FILE* file = nullptr;
  bool toStderr = true;
  int nextId = 1;
  std::map<int, Log::Sink> sinks;
};
// Never destroyed: the save writer may still log while the process exits.
LogState& State() {
  static LogState& s = *new LogState();
  return s;
}
}  // namespace

// Sinks run in id order with the mutex held. It is not recursive, so a sink must not call Log
// itself.
void Log::Line(std::string_view text) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.toStderr) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file) {
    std::fwrite(text.data(), 1, text.size(), s.file);
    std::fputc('\n', s.file);
    // Flushed per line so that a crash of the process loses no finished line.
    std::fflush(s.file);
  }
  for (auto& [id, sink] : s.sinks) sink(text);
}

void Log::Format(const char* fmt, ...) {
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  // Text beyond 1023 bytes is cut off.
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  Line(buf);
}

bool Log::OpenFile(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "a");
  if (!f) {
    // Logged before the lock is taken, since Line locks the same mutex; a log file already open
    // stays in use.
    Line("log: cannot open log file " + path);
    return false;
  }
  {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = f;
  }
  return true;
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

void Log::SetStderr(bool on) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.toStderr = on;
}

int Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  // Ids are not reused, so removing an old id again cannot hit a newer sink.
  int id = s.nextId++;
  s.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.sinks.erase(id);
}

LogCapture::LogCapture() {
  mId = Log::AddSink([this](std::string_view line) { mLines.emplace_back(line); });
}
// RemoveSink waits for a Line in progress, so no sink call reaches the destroyed object.
LogCapture::~LogCapture() { Log::RemoveSink(mId); }
bool LogCapture::Contains(std::string_view part) const {
  for (const auto& l : mLines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace bf
