#pragma once
// The file service of the device. Game code (saves, screenshots, logs) goes through it so
// tests can point it at a temporary folder or inject failures.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bf {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool Exists(const std::string& path) = 0;
  // Whole file, or nullopt when it does not exist or cannot be read.
  virtual std::optional<std::vector<uint8_t>> ReadAll(const std::string& path) = 0;
  // At most the first maxBytes of the file, so a caller can refuse an oversized file without
  // reading all of it (ask for one byte more than the largest size it accepts).
  virtual std::optional<std::vector<uint8_t>> ReadPrefix(const std::string& path, size_t maxBytes);
  // Creates or replaces the file and flushes it to the disk before returning true.
  virtual bool WriteAll(const std::string& path, std::span<const uint8_t> bytes) = 0;
  // True when the file is gone afterwards (also when it never existed).
  virtual bool Remove(const std::string& path) = 0;
  // Atomically replaces `to` with `from` (same folder).
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual bool MakeDirs(const std::string& path) = 0;

  // The service in use (the real disk unless a test installed another one).
  static FileSystem& Get();
  // Installs a replacement; nullptr restores the real disk. The caller keeps ownership. Work
  // that uses the service from another thread (the save writer) is finished first, on the
  // service it began with, through the switch hook.
  static void Set(FileSystem* fs);
  // Called by Set before every switch; set once by the save writer.
  static void SetSwitchHook(void (*hook)());
};

// The real disk (POSIX). Safe to use from several threads at once (the game's and the save
// writer's).
class DiskFileSystem : public FileSystem {
 public:
  bool Exists(const std::string& path) override;
  std::optional<std::vector<uint8_t>> ReadAll(const std::string& path) override;
  std::optional<std::vector<uint8_t>> ReadPrefix(const std::string& path, size_t maxBytes) override;
  bool WriteAll(const std::string& path, std::span<const uint8_t> bytes) override;
  bool Remove(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool MakeDirs(const std::string& path) override;
};

}  // namespace bf
