/*
 * Overlays an in-memory copy of one folder on a disk file service. Calls for paths outside the
 * folder go to the disk service; inside it, two records decide: the contents written so far and
 * the names removed. One mutex guards both records, and a write, removal or rename updates them
 * together, so a path is not in both at once.
 */
#include "engine/ShadowFileSystem.h"

namespace bf {

ShadowFileSystem::ShadowFileSystem(FileSystem& disk, std::string folder) : mDisk(disk), mFolder(std::move(folder)) {
  while (mFolder.size() > 1 && mFolder.back() == '/') mFolder.pop_back();
  // The closing slash makes the prefix test end at a folder boundary: "saves" is kept as "saves/",
  // which "saves2/a" does not match.
  mFolder += '/';
}

bool ShadowFileSystem::Shadowed(const std::string& path) const { return path.rfind(mFolder, 0) == 0; }

// The caller must hold mMutex. Written contents win over the disk, and a removed name hides the
// file that the disk still has.
std::optional<std::vector<uint8_t>> ShadowFileSystem::ReadLocked(const std::string& path, size_t maxBytes) {
  if (auto it = mFiles.find(path); it != mFiles.end()) {
    const size_t n = std::min(maxBytes, it->second.size());
    return std::vector<uint8_t>(it->second.begin(), it->second.begin() + static_cast<std::ptrdiff_t>(n));
  }
  if (mGone.count(path)) return std::nullopt;
  return mDisk.ReadPrefix(path, maxBytes);
}

bool ShadowFileSystem::Exists(const std::string& path) {
  if (!Shadowed(path)) return mDisk.Exists(path);
  std::lock_guard<std::mutex> lock(mMutex);
  if (mFiles.count(path)) return true;
  return !mGone.count(path) && mDisk.Exists(path);
}

std::optional<std::vector<uint8_t>> ShadowFileSystem::ReadAll(const std::string& path) {
  return ReadPrefix(path, SIZE_MAX);
}

std::optional<std::vector<uint8_t>> ShadowFileSystem::ReadPrefix(const std::string& path, size_t maxBytes) {
  if (!Shadowed(path)) return mDisk.ReadPrefix(path, maxBytes);
  std::lock_guard<std::mutex> lock(mMutex);
  return ReadLocked(path, maxBytes);
}

bool ShadowFileSystem::WriteAll(const std::string& path, std::span<const uint8_t> bytes) {
  if (!Shadowed(path)) return mDisk.WriteAll(path, bytes);
  std::lock_guard<std::mutex> lock(mMutex);
  mFiles[path].assign(bytes.begin(), bytes.end());
  mGone.erase(path);
  return true;
}

bool ShadowFileSystem::Remove(const std::string& path) {
  if (!Shadowed(path)) return mDisk.Remove(path);
  std::lock_guard<std::mutex> lock(mMutex);
  mFiles.erase(path);
  // Without this entry the next read would fall through to the untouched file on the disk.
  mGone.insert(path);
  return true;
}

bool ShadowFileSystem::Rename(const std::string& from, const std::string& to) {
  if (!Shadowed(from) && !Shadowed(to)) return mDisk.Rename(from, to);
  if (!Shadowed(to)) return false;  // nothing leaves the folder for the disk
  std::lock_guard<std::mutex> lock(mMutex);
  // ReadAll would lock mMutex a second time, which std::mutex does not allow on one thread.
  auto bytes = ReadLocked(from, SIZE_MAX);
  if (!bytes) return false;
  mFiles[to] = std::move(*bytes);
  mGone.erase(to);
  mFiles.erase(from);
  mGone.insert(from);
  return true;
}

bool ShadowFileSystem::MakeDirs(const std::string& path) {
  // Folders under the shadowed one exist for this service as soon as they are asked for.
  if (Shadowed(path + "/")) return true;
  return mDisk.MakeDirs(path);
}

}  // namespace bf
