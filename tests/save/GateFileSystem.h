#pragma once
// Memory files for the save writer's tests, with a gate that holds the writer in a write.
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "MemoryFileSystem.h"
#include "save/SaveWriter.h"

// Memory files whose writes can be held at a gate: the writer stops inside the temporary
// file's write until the test lets it go, so the test knows which saves wait behind it. Every
// operation takes a lock (the writer and the test thread both use it) and the temporary-file
// writes are recorded in order. Writes of the paths in `refused` fail, as on a full disk.
class GateFileSystem : public MemoryFileSystem {
 public:
  void Hold() {
    std::lock_guard<std::mutex> lock(mGate);
    mHeld = true;
  }
  void Release() {
    std::lock_guard<std::mutex> lock(mGate);
    mHeld = false;
    mGateChanged.notify_all();
  }
  // Waits until the writer stands at the gate.
  void WaitUntilHeld() {
    std::unique_lock<std::mutex> lock(mGate);
    mGateChanged.wait(lock, [this] { return mAtGate; });
  }

  bool Exists(const std::string& path) override {
    std::lock_guard<std::mutex> lock(mData);
    return MemoryFileSystem::Exists(path);
  }
  std::optional<std::vector<uint8_t>> ReadAll(const std::string& path) override {
    std::lock_guard<std::mutex> lock(mData);
    return MemoryFileSystem::ReadAll(path);
  }
  bool WriteAll(const std::string& path, std::span<const uint8_t> bytes) override {
    {
      std::unique_lock<std::mutex> lock(mGate);
      if (mHeld) {
        mAtGate = true;
        mGateChanged.notify_all();
        mGateChanged.wait(lock, [this] { return !mHeld; });
        mAtGate = false;
      }
    }
    std::lock_guard<std::mutex> lock(mData);
    writes.push_back(path);
    if (refused.count(path)) return false;
    return MemoryFileSystem::WriteAll(path, bytes);
  }
  bool Remove(const std::string& path) override {
    std::lock_guard<std::mutex> lock(mData);
    return MemoryFileSystem::Remove(path);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    std::lock_guard<std::mutex> lock(mData);
    return MemoryFileSystem::Rename(from, to);
  }
  bool MakeDirs(const std::string& path) override {
    std::lock_guard<std::mutex> lock(mData);
    return MemoryFileSystem::MakeDirs(path);
  }
  // A copy of the files as they are now (the writer may be at work).
  std::map<std::string, std::vector<uint8_t>> Files() {
    std::lock_guard<std::mutex> lock(mData);
    return files;
  }

  std::vector<std::string> writes;
  std::set<std::string> refused;

 private:
  std::mutex mGate, mData;
  std::condition_variable mGateChanged;
  bool mHeld = false, mAtGate = false;
};

// Runs `call` on a second thread while the writer is held at the gate, and lets the writer go
// once the call either waits for the writer or has returned without waiting: whatever `call`
// sees then tells whether it waited for the held saves.
template <class F>
void RunWhileHeld(GateFileSystem& fs, F call) {
  std::atomic<bool> returned{false};
  std::thread caller([&] {
    call();
    returned = true;
  });
  while (SaveWriter::Get().Waiting() == 0 && !returned) std::this_thread::yield();
  fs.Release();
  caller.join();
}
