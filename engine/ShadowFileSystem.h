#pragma once
// A file service that never changes one folder on the disk: it reads the folder's files from
// the disk until they are written, and keeps every write, removal and rename under the folder
// in memory from then on, so a game that runs on it saves and loads as usual for the rest of
// the process and leaves the folder as it found it. Paths outside the folder go to the disk.
// Safe to use from several threads (the game's and the save writer's).
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/FileSystem.h"

namespace bf {

class ShadowFileSystem : public FileSystem {
 public:
  ShadowFileSystem(FileSystem& disk, std::string folder);

  bool Exists(const std::string& path) override;
  std::optional<std::vector<uint8_t>> ReadAll(const std::string& path) override;
  std::optional<std::vector<uint8_t>> ReadPrefix(const std::string& path, size_t maxBytes) override;
  bool WriteAll(const std::string& path, std::span<const uint8_t> bytes) override;
  bool Remove(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool MakeDirs(const std::string& path) override;

  // Whether the path lies under the shadowed folder.
  bool Shadowed(const std::string& path) const;

 private:
  std::optional<std::vector<uint8_t>> ReadLocked(const std::string& path, size_t maxBytes);

  FileSystem& mDisk;
  std::string mFolder;  // ends with '/'
  std::mutex mMutex;
  std::map<std::string, std::vector<uint8_t>> mFiles;  // written since the start
  std::set<std::string> mGone;                          // removed (or renamed away) since
};

}  // namespace bf
