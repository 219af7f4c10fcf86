#pragma once
// The save writer: the file work of the saves (temporary file, flush, rotation into main and
// backup; see save/SaveFile.h) runs on one background thread, so a save costs the game thread
// only the encoding of the record.
//
// - Saves run one at a time, in the order they were asked. A save of a file that is still
//   waiting in the queue when a newer save of the same file comes takes the newer bytes
//   instead (the older bytes are never written). The rotation stays sound: the backup still
//   ends up holding the save that was in the main file before, a completed one.
// - A save may name an earlier one it depends on (the record file after the player file): it is
//   skipped, and counts as failed, when that one failed.
// - Every read of a save file waits for the queue first (Flush), so a load sees the bytes of the
//   saves asked before it. So does every way out of the game: the quit, the end of a headless
//   run, the pause into the background, Global::ResetInstance, a switch of the file service
//   (bf::FileSystem::Set) and the process exit (an atexit handler). A kill cannot wait; the
//   rotation leaves the main file or the backup holding the new or the previous save.
// - Built without threads (BF_SAVE_THREAD off, as for the web) or switched to synchronous
//   mode, the work runs inside Queue on the caller's thread, with the same results.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#if BF_SAVE_THREAD
#include <thread>
#endif

#include "save/SaveFormat.h"

class SaveWriter {
 public:
  struct Job;
  // One queued save; stays valid after the save is done, to read its outcome.
  using Ticket = std::shared_ptr<Job>;
  // Called after every save (done or failed), on the thread that did the work, with the main
  // path: a storage that needs its own flush (the browser's) hooks in here.
  using CompletedHook = std::function<void(const std::string& mainPath, bool ok)>;

  // The one writer of the process, made on first use.
  static SaveWriter& Get();

  // Queues the save of `bytes` as the new `mainPath` (previous main file to `backupPath`),
  // `schema` deciding whether the previous main file is good enough to become the backup.
  // `makeFolder` first makes the main file's folder. With `after`, the save is skipped when
  // that earlier save failed.
  Ticket Queue(std::string mainPath, std::string backupPath, std::vector<uint8_t> bytes, const SaveSchema& schema,
               bool makeFolder = false, Ticket after = nullptr);
  // Waits until the ticket's save is done; true when it landed.
  bool Wait(const Ticket& ticket);
  // True once the ticket's save is done (landed, failed or skipped).
  bool Done(const Ticket& ticket);
  // Waits until every queued save is done. From the writer's own thread it returns at once.
  void Flush();
  // Finishes the queued saves and stops the thread (a later save starts it again). Call it from
  // the thread that asks for the saves.
  void Shutdown();

  // Synchronous mode: Queue does the work itself before returning. Always on without
  // BF_SAVE_THREAD. Switching waits for the queue first.
  void SetSynchronous(bool on);
  bool Synchronous();
  void SetCompletedHook(CompletedHook hook);

  // How many threads wait in Flush or Wait right now (lets a test see that a caller is waiting).
  int Waiting();

  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

 private:
  SaveWriter();
  ~SaveWriter() = default;
  // Runs one job's file work and records its outcome (caller holds no lock).
  void Run(Job& job);
  void Finish(Job& job, bool ok);
  // The process exit: Shutdown, and every later save runs synchronously.
  void AtExit();
#if BF_SAVE_THREAD
  void ThreadMain();
  bool OnWriterThread() const;
#endif

  std::mutex mMutex;
  std::condition_variable mWake;  // the writer: a job came, or stop
  std::condition_variable mDone;  // the waiters: a job finished
  std::deque<Ticket> mQueue;      // waiting jobs, oldest first
  Ticket mRunning;                // the job the writer is working on
  uint64_t mNextSeq = 1;
  int mWaiting = 0;
  bool mSynchronous = false;
  bool mStopped = false;  // past the exit handler
  CompletedHook mHook;
#if BF_SAVE_THREAD
  std::thread mThread;
  bool mStop = false;  // the thread ends once the queue is empty
#endif
};

struct SaveWriter::Job {
  uint64_t seq = 0;  // queue order; a save that takes a later one's bytes keeps its own
  std::string mainPath, backupPath;
  std::vector<uint8_t> bytes;
  const SaveSchema* schema = nullptr;
  bool makeFolder = false;
  Ticket after;
  bool done = false;
  bool ok = false;
};
