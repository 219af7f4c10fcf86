#pragma once
// One writer per data folder: an advisory lock (the kernel's flock) on a lock file in the
// folder, held for as long as the process runs. The kernel drops it when the process ends in
// any way (a kill too), so a lock file left behind never blocks the next start: only a live
// holder does. Read-only work (printing a save) needs no lock.
#include <string>

namespace bf {

class FolderLock {
 public:
  enum class State {
    NONE,         // not asked yet, or released
    HELD,         // this process holds the lock
    BUSY,         // another process holds it
    UNAVAILABLE,  // the lock file cannot be made (a read-only folder): nobody can be kept out
  };

  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Tries the lock on `lockFile` without waiting. UNAVAILABLE is logged with the reason.
  State Acquire(const std::string& lockFile);
  void Release();
  State GetState() const { return mState; }

 private:
  int mFd = -1;
  State mState = State::NONE;
};

}  // namespace bf
