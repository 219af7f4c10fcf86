#include "engine/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/Log.h"

namespace bf {
namespace {
std::atomic<FileSystem*> gOverride{nullptr};
std::atomic<void (*)()> gSwitchHook{nullptr};

// Flushes the folder entry so that a rename survives a power loss.
void SyncParentDir(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
// Test hook for the kill test (scripts/killtest.sh): BF_SLOW_SAVE_MS=N makes every write wait
// N milliseconds after the bytes are written, again after they are flushed, and before every
// rename, so a kill lands inside a save often enough to prove that no step loses the last good
// file. The saves' file work runs on the save writer's thread, so it is that thread that
// waits, not the game. Unset (the normal case) it costs one environment look-up per process.
void SlowSaveStep() {
  static const long ms = [] {
    const char* v = std::getenv("BF_SLOW_SAVE_MS");
    long n = v ? std::strtol(v, nullptr, 10) : 0;
    return n > 0 ? std::min(n, 10000L) : 0L;
  }();
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A full or read-only disk refuses every change until it is fixed; the game saves often, so
// only the first refusal is logged, and the first change that works again says so. Only a
// new file or a rename proves the folder takes changes again: a read-only folder still lets
// an existing file (a temporary save left by a crash) be rewritten. The saves write from the
// save writer's thread and the screenshots from the game's: the flag is atomic, and the one
// change of state (failing to working or back) is the one that logs.
std::atomic<bool> gWritesFailing{false};

void ChangeWorked(const std::string& path) {
  if (gWritesFailing.exchange(false)) Log::Line("file: writing works again (" + path + ")");
}

void LogRefusal(const std::string& text) {
  if (!gWritesFailing.exchange(true)) Log::Line(text + " (refused writes after this one are not logged)");
}
}  // namespace

FileSystem& FileSystem::Get() {
  // Never destroyed: the save writer may still write through it while the process exits.
  static DiskFileSystem& disk = *new DiskFileSystem();
  FileSystem* over = gOverride.load();
  return over ? *over : disk;
}

void FileSystem::Set(FileSystem* fs) {
  if (auto hook = gSwitchHook.load()) hook();
  gOverride.store(fs);
}

void FileSystem::SetSwitchHook(void (*hook)()) { gSwitchHook.store(hook); }

bool DiskFileSystem::Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<uint8_t>> FileSystem::ReadPrefix(const std::string& path, size_t maxBytes) {
  auto bytes = ReadAll(path);
  if (bytes && bytes->size() > maxBytes) bytes->resize(maxBytes);
  return bytes;
}

std::optional<std::vector<uint8_t>> DiskFileSystem::ReadAll(const std::string& path) {
  return ReadPrefix(path, SIZE_MAX);
}

std::optional<std::vector<uint8_t>> DiskFileSystem::ReadPrefix(const std::string& path, size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<uint8_t> out;
  uint8_t buf[65536];
  while (out.size() < maxBytes) {
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, maxBytes - out.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return out;
}

bool DiskFileSystem::WriteAll(const std::string& path, std::span<const uint8_t> bytes) {
  const bool existed = ::access(path.c_str(), F_OK) == 0;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogRefusal("file: cannot create " + path + ": " + std::strerror(errno));
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      LogRefusal("file: cannot write " + path + ": " + std::strerror(errno));
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  SlowSaveStep();
  if (::fsync(fd) != 0) {
    LogRefusal("file: cannot flush " + path + ": " + std::strerror(errno));
    ::close(fd);
    return false;
  }
  SlowSaveStep();
  if (::close(fd) != 0) {
    LogRefusal("file: cannot close " + path + ": " + std::strerror(errno));
    return false;
  }
  if (!existed) ChangeWorked(path);
  return true;
}

bool DiskFileSystem::Remove(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  LogRefusal("file: cannot delete " + path + ": " + std::strerror(errno));
  return false;
}

bool DiskFileSystem::Rename(const std::string& from, const std::string& to) {
  SlowSaveStep();
  if (::rename(from.c_str(), to.c_str()) != 0) {
    LogRefusal("file: cannot rename " + from + " to " + to + ": " + std::strerror(errno));
    return false;
  }
  SyncParentDir(to);
  ChangeWorked(to);
  return true;
}

bool DiskFileSystem::MakeDirs(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) {
    Log::Line("file: cannot create folder " + path + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace bf
