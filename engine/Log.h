#pragma once
// The debug log: plain text lines, one per event, no levels. Every line goes to stderr and,
// once a log file is opened, to that file too. Tests may add a sink to look at the lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bf {

class Log {
 public:
  // Writes one line (a trailing newline is added; embedded newlines are kept as they are).
  static void Line(std::string_view text);
  // printf-style convenience.
  static void Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

  // Opens (appends to) the log file; returns false and logs why when it cannot.
  static bool OpenFile(const std::string& path);
  static void CloseFile();

  // Mute stderr (used by tests that provoke many log lines on purpose).
  static void SetStderr(bool on);

  using Sink = std::function<void(std::string_view)>;
  // Adds a sink that receives every line; returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects the log lines written while it lives (for tests).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& Lines() const { return mLines; }
  bool Contains(std::string_view part) const;
  void Clear() { mLines.clear(); }

 private:
  int mId;
  std::vector<std::string> mLines;
};

}  // namespace bf
