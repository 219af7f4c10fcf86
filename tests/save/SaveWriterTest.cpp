#include "save/SaveWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "GateFileSystem.h"
#include "ProbeRecord.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "flow/MainSceneManager.h"
#include "save/Global.h"
#include "save/PlayerSaveData.h"
#include "save/SaveFile.h"
#include "save/SaveTool.h"

namespace {

const std::string kA = "/data/brambleflit__a.bytes";
const std::string kB = "/data/brambleflit__b.bytes";
const std::string kC = "/data/brambleflit__c.bytes";
std::string Bk(const std::string& main) { return main.substr(0, main.size() - 6) + "_bk.bytes"; }
std::string Tmp(const std::string& main) { return main + std::string(SaveFile::TEMP_SUFFIX); }

std::vector<uint8_t> Bytes(int32_t n) {
  ProbeRecord r;
  r.mCount = n;
  r.mName = "save " + std::to_string(n);
  return SaveFormat::Write(r);
}

// The version a file holds; -1 when there is none.
int32_t VersionIn(const std::map<std::string, std::vector<uint8_t>>& files, const std::string& path) {
  auto it = files.find(path);
  if (it == files.end()) return -1;
  ProbeRecord r;
  std::string error;
  return SaveFormat::Read(it->second, r, error) ? r.mCount : -2;
}

SaveWriter::Ticket Queue(const std::string& main, int32_t n, SaveWriter::Ticket after = nullptr) {
  return SaveWriter::Get().Queue(main, Bk(main), Bytes(n), SaveSchema::Of<ProbeRecord>(), false, std::move(after));
}

class SaveWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { SaveWriter::Get().SetSynchronous(false); }
  void TearDown() override {
    fs.Release();
    SaveWriter::Get().Flush();
    SaveWriter::Get().SetCompletedHook(nullptr);
  }

  template <class F>
  void WhileHeld(F call) {
    RunWhileHeld(fs, call);
  }

  GateFileSystem fs;
  ScopedFileSystem scope{fs};
  bf::LogCapture log;
};

// The saves land in the order they were asked; a queued save of a file that has not started
// takes the newer bytes, and the backup still gets a completed save (the one in the main file).
TEST_F(SaveWriterTest, SavesLandInOrderAndAQueuedSaveTakesTheNewerBytes) {
  if (!BF_SAVE_THREAD) GTEST_SKIP() << "built without the save thread: nothing is ever queued";
  fs.files[kA] = Bytes(0);
  fs.Hold();
  auto a1 = Queue(kA, 1);
  fs.WaitUntilHeld();  // a1 is at work: what follows waits in the queue
  auto b1 = Queue(kB, 1);
  auto a2 = Queue(kA, 2);
  auto a3 = Queue(kA, 3);
  auto b2 = Queue(kB, 2);
  auto c1 = Queue(kC, 1);
  fs.Release();
  SaveWriter::Get().Flush();

  EXPECT_EQ(fs.writes, (std::vector<std::string>{Tmp(kA), Tmp(kB), Tmp(kA), Tmp(kC)}));
  EXPECT_EQ(a3, a2) << "the newer save of a took the queued one's place";
  EXPECT_EQ(b2, b1);
  for (const auto& t : {a1, a2, b1, c1}) EXPECT_TRUE(SaveWriter::Get().Wait(t));
  auto files = fs.Files();
  EXPECT_EQ(VersionIn(files, kA), 3);
  EXPECT_EQ(VersionIn(files, Bk(kA)), 1) << "the backup holds the save completed before";
  EXPECT_EQ(VersionIn(files, kB), 2);
  EXPECT_EQ(VersionIn(files, Bk(kB)), -1);
  EXPECT_EQ(VersionIn(files, kC), 1);
  EXPECT_EQ(files.count(Tmp(kA)), 0u);
}

// A save that follows another (the record file after the player file) never runs before it,
// not even by taking the place of an older queued save, and is skipped when that one fails.
TEST_F(SaveWriterTest, AFollowingSaveWaitsForItsSaveAndIsSkippedWhenThatOneFails) {
  if (!BF_SAVE_THREAD) GTEST_SKIP() << "built without the save thread: nothing is ever queued";
  fs.files[kB] = Bytes(0);
  fs.Hold();
  auto a1 = Queue(kA, 1);
  fs.WaitUntilHeld();
  auto b1 = Queue(kB, 1, a1);
  auto a2 = Queue(kA, 2);
  auto b2 = Queue(kB, 2, a2);
  EXPECT_NE(b2, b1) << "b2 follows a2, which is queued behind b1";
  fs.Release();
  SaveWriter::Get().Flush();
  EXPECT_EQ(fs.writes, (std::vector<std::string>{Tmp(kA), Tmp(kB), Tmp(kA), Tmp(kB)}));
  EXPECT_EQ(VersionIn(fs.Files(), kB), 2);
  // Two saves of b queued (the second follows a later save); a third of b goes into the newest,
  // never into the older one, which would be overwritten by the one behind it.
  fs.writes.clear();
  fs.Hold();
  Queue(kA, 4);
  fs.WaitUntilHeld();
  auto bOld = Queue(kB, 10);
  auto bFollowing = Queue(kB, 11, Queue(kC, 1));
  EXPECT_NE(bFollowing, bOld);
  EXPECT_EQ(Queue(kB, 12), bFollowing);
  fs.Release();
  SaveWriter::Get().Flush();
  EXPECT_EQ(VersionIn(fs.Files(), kB), 12);
  EXPECT_EQ(VersionIn(fs.Files(), Bk(kB)), 10);

  fs.writes.clear();
  fs.refused = {Tmp(kA)};
  bf::Log::SetStderr(false);
  auto a3 = Queue(kA, 3);
  auto b3 = Queue(kB, 3, a3);
  EXPECT_FALSE(SaveWriter::Get().Wait(a3));
  EXPECT_FALSE(SaveWriter::Get().Wait(b3));
  EXPECT_EQ(fs.writes, (std::vector<std::string>{Tmp(kA)})) << "b3 is not even begun";
  EXPECT_EQ(VersionIn(fs.Files(), kB), 12);
  EXPECT_EQ(VersionIn(fs.Files(), Bk(kB)), 10);
  bf::Log::SetStderr(true);
}

// Every reader of the save files waits for the queued saves: a file that so far exists only in
// the queue is found, with the queued bytes.
TEST_F(SaveWriterTest, EveryReadOfTheSaveFilesSeesTheQueuedSaves) {
  if (!BF_SAVE_THREAD) GTEST_SKIP() << "built without the save thread: nothing is ever queued";
  bf::FakeDevice device;
  device.SetDataFolder("/data");
  bf::Device::Set(&device);
  Global::ResetInstance();
  Global::Instance();
  const std::string player = Global::MakeSavePath("5", "player", "");
  PlayerSaveData record;
  record.mCoinNum = 77;
  struct Reader {
    const char* what;
    std::function<bool()> sawTheQueuedSave;
  };
  const Reader readers[] = {
      {"SaveFile::Load", [&] {
         PlayerSaveData loaded;
         return SaveFile::Load(player, loaded) && loaded.mCoinNum == 77;
       }},
      {"Global::IsExistPlayerSD", [&] { return Global::Instance().IsExistPlayerSD(5); }},
      {"the save tool's dump", [&] {
         std::ostringstream out, err;
         return DumpSaveFile(player, out, err) == 0 && out.str().find("\"mCoinNum\": 77") != std::string::npos;
       }},
  };
  for (const Reader& r : readers) {
    SCOPED_TRACE(r.what);
    fs.Remove(player);
    fs.Hold();
    Queue(kA, 1);  // the writer is busy on another file
    fs.WaitUntilHeld();
    SaveWriter::Get().Queue(player, Bk(player), SaveFormat::Write(record), SaveSchema::Of<PlayerSaveData>());
    bool saw = false;
    WhileHeld([&] { saw = r.sawTheQueuedSave(); });
    EXPECT_TRUE(saw);
  }
  Global::ResetInstance();
  bf::Device::Set(nullptr);
}

// Every way out waits for the queued saves: when the call returns, the file is on the disk.
TEST_F(SaveWriterTest, EveryWayOutReturnsOnlyOnceTheQueuedSavesLanded) {
  if (!BF_SAVE_THREAD) GTEST_SKIP() << "built without the save thread: nothing is ever queued";
  struct Exit {
    const char* what;
    std::function<void()> leave;
  };
  bf::FakeDevice device;
  device.SetDataFolder("/data");
  bf::Device::Set(&device);
  Global::ResetInstance();
  Global::Instance();  // made (and its files read) before the writer is held
  const Exit exits[] = {
      {"the pause into the background", [] {
         MainSceneManager scene;
         scene.OnApplicationPause(true);
       }},
      {"a switch of the file service", [this] { bf::FileSystem::Set(&fs); }},
      {"SaveWriter::Shutdown", [] { SaveWriter::Get().Shutdown(); }},
      {"SaveWriter::Flush", [] { SaveWriter::Get().Flush(); }},
      {"Global::ResetInstance", [] { Global::ResetInstance(); }},
  };
  int32_t version = 0;
  for (const Exit& e : exits) {
    SCOPED_TRACE(e.what);
    ++version;
    fs.Hold();
    Queue(kA, version);
    fs.WaitUntilHeld();
    int32_t onDiskAtReturn = -1;
    WhileHeld([&] {
      e.leave();
      onDiskAtReturn = VersionIn(fs.Files(), kA);
    });
    EXPECT_EQ(onDiskAtReturn, version);
  }
  bf::Device::Set(nullptr);
}

// A refusing disk is logged once however many queued saves it refuses, and once more when
// saving works again.
TEST_F(SaveWriterTest, ARefusingDiskIsLoggedOncePerOutage) {
  bf::Log::SetStderr(false);
  ASSERT_TRUE(SaveWriter::Get().Wait(Queue(kA, 0)));  // saving works before the outage
  log.Clear();
  fs.refused = {Tmp(kA), Tmp(kB), Tmp(kC)};
  std::vector<SaveWriter::Ticket> tickets = {Queue(kA, 1), Queue(kB, 1), Queue(kC, 1), Queue(kA, 2)};
  SaveWriter::Get().Flush();
  for (const auto& t : tickets) EXPECT_FALSE(SaveWriter::Get().Wait(t));
  auto count = [&](const char* part) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.find(part) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count("not logged"), 1);
  fs.refused.clear();
  tickets = {Queue(kA, 3), Queue(kB, 3)};
  SaveWriter::Get().Flush();
  for (const auto& t : tickets) EXPECT_TRUE(SaveWriter::Get().Wait(t));
  EXPECT_EQ(count("saving works again"), 1);
  EXPECT_EQ(log.Lines().size(), 2u);
  bf::Log::SetStderr(true);
}

// The synchronous mode (the build without threads) does the work inside the call, on the
// caller's thread, and leaves the same files and outcomes as the writer thread.
TEST_F(SaveWriterTest, TheSynchronousModeLeavesTheSameFiles) {
  struct Run {
    std::map<std::string, std::vector<uint8_t>> files;
    std::vector<bool> outcomes;
    std::set<std::thread::id> hookThreads;
    bool doneAtOnce = true;
  };
  auto play = [&](bool synchronous) {
    Run run;
    SaveWriter::Get().SetSynchronous(synchronous);
    fs.files.clear();
    fs.files[kA] = Bytes(0);
    fs.refused = {Tmp(kC)};
    SaveWriter::Get().SetCompletedHook(
        [&run](const std::string&, bool) { run.hookThreads.insert(std::this_thread::get_id()); });
    std::vector<SaveWriter::Ticket> tickets;
    tickets.push_back(Queue(kA, 1));
    tickets.push_back(Queue(kB, 1, tickets.back()));
    tickets.push_back(Queue(kC, 1));
    tickets.push_back(Queue(kB, 2, tickets.back()));  // follows the refused save
    for (const auto& t : tickets) run.doneAtOnce = run.doneAtOnce && SaveWriter::Get().Done(t);
    for (const auto& t : tickets) run.outcomes.push_back(SaveWriter::Get().Wait(t));
    SaveWriter::Get().SetCompletedHook(nullptr);
    run.files = fs.Files();
    SaveWriter::Get().SetSynchronous(false);
    return run;
  };
  bf::Log::SetStderr(false);
  Run threaded = play(false);
  Run synchronous = play(true);
  bf::Log::SetStderr(true);
  EXPECT_EQ(synchronous.files, threaded.files);
  EXPECT_EQ(synchronous.outcomes, threaded.outcomes);
  EXPECT_EQ(synchronous.outcomes, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(VersionIn(synchronous.files, kA), 1);
  EXPECT_EQ(VersionIn(synchronous.files, Bk(kA)), 0);
  EXPECT_EQ(VersionIn(synchronous.files, kB), 1);
  EXPECT_TRUE(synchronous.doneAtOnce);
  EXPECT_EQ(synchronous.hookThreads, (std::set<std::thread::id>{std::this_thread::get_id()}));
  ASSERT_EQ(threaded.hookThreads.size(), 1u);
  if (BF_SAVE_THREAD) {
    EXPECT_NE(*threaded.hookThreads.begin(), std::this_thread::get_id()) << "the hook runs where the work ran";
  }
}

}  // namespace
