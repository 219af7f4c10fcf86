#pragma once
// The game's own executable, run to its end through the shell from an app test.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

struct GameRun {
  int code;         // the exit code, -1 when it did not exit by itself
  std::string out;  // what it printed on the stream that was kept
};

// `redirect` picks the stream kept: "2>/dev/null" keeps standard output, "2>&1 >/dev/null"
// standard error.
inline GameRun RunGameCommand(const std::string& args, const std::string& redirect) {
  const std::string cmd = std::string(BF_BINARY_DIR) + "/bin/brambleflit " + args + " " + redirect;
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf;
  while (p && std::fgets(buf.data(), buf.size(), p)) out += buf.data();
  const int status = p ? ::pclose(p) : -1;
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// What the game printed on standard output, and its exit code.
inline GameRun RunGame(const std::string& args) { return RunGameCommand(args, "2>/dev/null"); }
// What the game printed on standard error, and its exit code.
inline GameRun RunGameStderr(const std::string& args) { return RunGameCommand(args, "2>&1 >/dev/null"); }
