#include "save/SaveWriter.h"

#include <cstdlib>
#include <filesystem>

#include "engine/FileSystem.h"
#include "save/SaveFile.h"

namespace {

#if BF_SAVE_THREAD
// True on the writer's own thread: a wait from there would wait for itself.
thread_local bool tOnWriterThread = false;
#endif

void FinishBeforeSwitch() { SaveWriter::Get().Flush(); }

}  // namespace

SaveWriter& SaveWriter::Get() {
  // Never destroyed: a save asked for during the exit still finds it (and then runs
  // synchronously). The atexit handler finishes the queued saves and stops the thread before
  // the process's statics go; the file service and the log outlive it (both are never
  // destroyed either, see engine/FileSystem.cpp and engine/Log.cpp).
  static SaveWriter* writer = [] {
    auto* w = new SaveWriter();
    std::atexit([] { SaveWriter::Get().AtExit(); });
    bf::FileSystem::SetSwitchHook(&FinishBeforeSwitch);
    return w;
  }();
  return *writer;
}

SaveWriter::SaveWriter() {
#if !BF_SAVE_THREAD
  mSynchronous = true;
#endif
}

SaveWriter::Ticket SaveWriter::Queue(std::string mainPath, std::string backupPath, std::vector<uint8_t> bytes,
                                     const SaveSchema& schema, bool makeFolder, Ticket after) {
  auto job = std::make_shared<Job>();
  job->mainPath = std::move(mainPath);
  job->backupPath = std::move(backupPath);
  job->bytes = std::move(bytes);
  job->schema = &schema;
  job->makeFolder = makeFolder;
  job->after = std::move(after);
  std::unique_lock<std::mutex> lock(mMutex);
  job->seq = mNextSeq++;
  if (mSynchronous || mStopped) {
    lock.unlock();
    Run(*job);
    return job;
  }
#if BF_SAVE_THREAD
  // The newest queued save of the same file, not started yet, takes these bytes instead: the
  // file goes from what it holds now straight to the newest save, the backup getting what the
  // main file held, a completed save. Not when this save follows one queued behind that one:
  // it would then run before the save it waits for. (An older queued save of the same file
  // never takes them: the newer one behind it would then overwrite them.)
  Ticket* newest = nullptr;
  for (Ticket& queued : mQueue) {
    if (queued->mainPath == job->mainPath) newest = &queued;
  }
  if (newest && !(job->after && job->after->seq > (*newest)->seq)) {
    Job& queued = **newest;
    queued.backupPath = std::move(job->backupPath);
    queued.bytes = std::move(job->bytes);
    queued.schema = job->schema;
    queued.makeFolder = queued.makeFolder || job->makeFolder;
    queued.after = std::move(job->after);
    return *newest;
  }
  mQueue.push_back(job);
  if (!mThread.joinable()) mThread = std::thread(&SaveWriter::ThreadMain, this);
  mWake.notify_one();
#endif
  return job;
}

void SaveWriter::Run(Job& job) {
  bool skip;
  CompletedHook hook;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    // The save it follows is done: it was ahead in the queue (or ran synchronously).
    skip = job.after && !job.after->ok;
    hook = mHook;
  }
  bool ok = false;
  if (!skip) {
    bf::FileSystem& fs = bf::FileSystem::Get();
    if (job.makeFolder) {
      const std::string dir = std::filesystem::path(job.mainPath).parent_path().string();
      if (!dir.empty()) fs.MakeDirs(dir);
    }
    ok = SaveFile::WriteBytes(job.mainPath, job.backupPath, job.bytes, *job.schema);
    if (hook) hook(job.mainPath, ok);
  }
  Finish(job, ok);
}

void SaveWriter::Finish(Job& job, bool ok) {
  {
    std::lock_guard<std::mutex> lock(mMutex);
    job.done = true;
    job.ok = ok;
    job.after.reset();
    job.bytes = {};
    if (mRunning.get() == &job) mRunning.reset();
  }
  mDone.notify_all();
}

#if BF_SAVE_THREAD
void SaveWriter::ThreadMain() {
  tOnWriterThread = true;
  for (;;) {
    Ticket job;
    {
      std::unique_lock<std::mutex> lock(mMutex);
      mWake.wait(lock, [this] { return mStop || !mQueue.empty(); });
      if (mQueue.empty()) return;  // stopping, and nothing is left
      job = std::move(mQueue.front());
      mQueue.pop_front();
      mRunning = job;
    }
    Run(*job);
  }
}

bool SaveWriter::OnWriterThread() const { return tOnWriterThread; }
#endif

bool SaveWriter::Wait(const Ticket& ticket) {
  std::unique_lock<std::mutex> lock(mMutex);
#if BF_SAVE_THREAD
  if (OnWriterThread()) return ticket->done && ticket->ok;
#endif
  if (!ticket->done) {
    ++mWaiting;
    mDone.wait(lock, [&] { return ticket->done; });
    --mWaiting;
  }
  return ticket->ok;
}

bool SaveWriter::Done(const Ticket& ticket) {
  std::lock_guard<std::mutex> lock(mMutex);
  return ticket->done;
}

void SaveWriter::Flush() {
#if BF_SAVE_THREAD
  if (OnWriterThread()) return;
  std::unique_lock<std::mutex> lock(mMutex);
  auto idle = [this] { return mQueue.empty() && !mRunning; };
  if (idle()) return;
  ++mWaiting;
  mDone.wait(lock, idle);
  --mWaiting;
#endif
}

void SaveWriter::Shutdown() {
#if BF_SAVE_THREAD
  if (OnWriterThread()) return;
  Flush();
  std::thread thread;
  {
    std::lock_guard<std::mutex> lock(mMutex);
    mStop = true;
    thread = std::move(mThread);
  }
  mWake.notify_one();
  // The thread drains the queue before it ends.
  if (thread.joinable()) thread.join();
  std::lock_guard<std::mutex> lock(mMutex);
  mStop = false;
#endif
}

void SaveWriter::AtExit() {
  Shutdown();
  std::lock_guard<std::mutex> lock(mMutex);
  mStopped = true;
}

void SaveWriter::SetSynchronous(bool on) {
  Flush();
  std::lock_guard<std::mutex> lock(mMutex);
#if BF_SAVE_THREAD
  mSynchronous = on;
#else
  (void)on;
#endif
}

bool SaveWriter::Synchronous() {
  std::lock_guard<std::mutex> lock(mMutex);
  return mSynchronous || mStopped;
}

void SaveWriter::SetCompletedHook(CompletedHook hook) {
  std::lock_guard<std::mutex> lock(mMutex);
  mHook = std::move(hook);
}

int SaveWriter::Waiting() {
  std::lock_guard<std::mutex> lock(mMutex);
  return mWaiting;
}
