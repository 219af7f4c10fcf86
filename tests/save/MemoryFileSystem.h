#pragma once
// A file system in memory for the save tests: counts the operations and can make one of them
// fail (a full disk, a refused rename) or stop the world at it (a crash: the operation and
// everything after it does nothing, a write in progress leaves half its bytes behind).
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/FileSystem.h"

class MemoryFileSystem : public bf::FileSystem {
 public:
  enum class Mode { NONE, FAIL_ONE, CRASH };

  std::map<std::string, std::vector<uint8_t>> files;
  int operations = 0;  // operations performed so far (1-based numbering for failAt)
  int failAt = 0;
  Mode mode = Mode::NONE;

  void FailAt(int n, Mode m) {
    operations = 0;
    failAt = n;
    mode = m;
  }
  void Heal() { mode = Mode::NONE; }

  // Asking whether a file is there always answers truthfully and is not counted: a fault
  // hits reading, writing, deleting, renaming or making folders.
  bool Exists(const std::string& path) override { return files.count(path) != 0; }
  std::optional<std::vector<uint8_t>> ReadAll(const std::string& path) override {
    if (Refuse()) return std::nullopt;
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool WriteAll(const std::string& path, std::span<const uint8_t> bytes) override {
    bool crashingNow = mode == Mode::CRASH && operations + 1 == failAt;
    if (Refuse()) {
      if (crashingNow) files[path].assign(bytes.begin(), bytes.begin() + bytes.size() / 2);
      return false;
    }
    files[path].assign(bytes.begin(), bytes.end());
    return true;
  }
  bool Remove(const std::string& path) override {
    if (Refuse()) return false;
    files.erase(path);
    return true;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    if (Refuse()) return false;
    auto it = files.find(from);
    if (it == files.end()) return false;
    std::vector<uint8_t> bytes = std::move(it->second);
    files.erase(it);
    files[to] = std::move(bytes);
    return true;
  }
  bool MakeDirs(const std::string&) override { return !Refuse(); }

 private:
  // Counts the operation; true when it must fail.
  bool Refuse() {
    ++operations;
    if (mode == Mode::FAIL_ONE) return operations == failAt;
    if (mode == Mode::CRASH) return operations >= failAt;
    return false;
  }
};

// Installs a file system for the life of a test.
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(bf::FileSystem& fs) { bf::FileSystem::Set(&fs); }
  ~ScopedFileSystem() { bf::FileSystem::Set(nullptr); }
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;
};
