#include "engine/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace bf {

FolderLock::State FolderLock::Acquire(const std::string& lockFile) {
  Release();
  // Close-on-exec: a program the game starts (the browser) must not inherit the lock.
  mFd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (mFd < 0) {
    Log::Line("lock: cannot open " + lockFile + ": " + std::strerror(errno));
    return mState = State::UNAVAILABLE;
  }
  int rc;
  do {
    rc = ::flock(mFd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return mState = State::HELD;
  const int why = errno;
  ::close(mFd);
  mFd = -1;
  if (why == EWOULDBLOCK) return mState = State::BUSY;
  Log::Line("lock: cannot lock " + lockFile + ": " + std::strerror(why));
  return mState = State::UNAVAILABLE;
}

void FolderLock::Release() {
  if (mFd >= 0) ::close(mFd);  // closing the only descriptor drops the lock
  mFd = -1;
  mState = State::NONE;
}

}  // namespace bf
