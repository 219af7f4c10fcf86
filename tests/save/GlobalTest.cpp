/*
 * Drives the Global singleton over memory files and a fake device, and checks what it keeps in
 * memory against what reaches the system, record and player files. The usual path is to prepare
 * files or a slot, save through Global, then build a new instance that must find its state in the
 * files. The two fault tests repeat one save, breaking a later file operation in each run, to pin
 * the order of player file before record file. The device language and folder must be in place
 * before the instance is built, since it reads both while starting.
 */
#include "save/Global.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "MemoryFileSystem.h"
#include "data/JobId.h"
#include "data/JobParamData.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "save/SaveFile.h"
#include "services/AudioManager.h"

namespace {

// The paths are spelled out here instead of being asked from Global, so a changed file name fails
// the tests; players' existing saves would no longer be found under a new name.
const std::string kFolder = "/data";
const std::string kSystem = kFolder + "/brambleflit__system.bytes";
const std::string kSystemBk = kFolder + "/brambleflit__system_bk.bytes";
const std::string kRecord = kFolder + "/brambleflit__record.bytes";
const std::string kRecordBk = kFolder + "/brambleflit__record_bk.bytes";

std::string PlayerPath(int slot) { return kFolder + "/brambleflit_" + std::to_string(slot) + "_player.bytes"; }
std::string PlayerBkPath(int slot) { return kFolder + "/brambleflit_" + std::to_string(slot) + "_player_bk.bytes"; }

// Decodes a file straight from the memory map, past Global and its fallback to the backup. A
// missing file and an undecodable one both give nullopt.
template <class T>
std::optional<T> FileRecord(MemoryFileSystem& fs, const std::string& path) {
  // Saves can still be waiting in the writer, so the map is read after they have landed.
  SaveWriter::Get().Flush();
  auto it = fs.files.find(path);
  if (it == fs.files.end()) return std::nullopt;
  T r;
  std::string error;
  if (!SaveFormat::Read(it->second, r, error)) return std::nullopt;
  return r;
}

// Gives each test its own device, files and log. The fixture owns them and the game sees them
// through global pointers, so TearDown drops the Global instance first and then clears the
// pointers, before the members are destroyed.
class GlobalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device.SetDataFolder(kFolder);
    bf::Device::Set(&device);
    bf::FileSystem::Set(&fs);
    Global::ResetInstance();
  }
  void TearDown() override {
    Global::ResetInstance();
    bf::FileSystem::Set(nullptr);
    bf::Device::Set(nullptr);
  }
  // Starts the game anew on the files as they are now.
  Global& Restart() {
    // Callers must take their references again from the returned instance; those into the previous
    // one are not to be used after this.
    Global::ResetInstance();
    return Global::Instance();
  }
  // Places a well-formed file without a save by Global, so no backup is made and no other file
  // changes.
  template <class T>
  void Put(const std::string& path, T record) {
    fs.files[path] = SaveFormat::Write(record);
  }
  // Loads a slot and gives the hero the record's job, as a new game does.
  PlayerSaveData& StartSlot(int slot, int job) {
    // The slot is loaded first because GetPlayerSD gives null until then, and the job is set
    // before the hero status is built from it.
    Global& g = Global::Instance();
    g.LoadPlayerSD(slot);
    PlayerSaveData& p = *g.GetPlayerSD();
    p.mJobId = job;
    g.GetShareData().mHeroStatusData.InitHeroStatusData(&p, g.GetRecordSD());
    return p;
  }

  bf::FakeDevice device;
  MemoryFileSystem fs;
  bf::LogCapture log;
};

TEST_F(GlobalTest, FirstStartFollowsTheDeviceLanguageAndWritesNothing) {
  struct Case {
    const char* language;
    bool english;
    const char* playerName;
  };
  // Only "ja" gives the Japanese start; "fr" stands for the other languages, which fall to
  // English.
  const Case cases[] = {{"ja", false, "ふわとこゆうしゃ"}, {"en", true, "Player"}, {"fr", true, "Player"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    device.language = c.language;
    Global& g = Restart();
    EXPECT_EQ(g.IsEnglish(), c.english);
    EXPECT_EQ(g.GetSystemSD().mPlayerName, std::string(c.playerName));
    EXPECT_EQ(g.GetSystemSD().mMaxSaveNum, 1);
    EXPECT_GE(g.GetSystemSD().mNcmbUuid2, 1000000000) << "the installation id is stamped";
    EXPECT_FALSE(g.GetRecordSD().mSaveTimeArray.has_value());
    EXPECT_EQ(g.GetPlayerSD(), nullptr);
    EXPECT_TRUE(fs.files.empty());
  }
}

TEST_F(GlobalTest, TheSavedLanguageOverridesTheDevice) {
  struct Case {
    const char* device;
    int32_t saved;
    bool english;
  };
  // A saved 1 forces English and 2 forces Japanese, whatever the device says. A saved 0 leaves the
  // choice to the device, so "ja" gives false and "en" gives true.
  const Case cases[] = {{"ja", 1, true}, {"en", 2, false}, {"ja", 0, false}, {"en", 0, true}, {"ja", 7, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " / " + std::to_string(c.saved));
    SystemSaveData s;
    s.mLanguage = c.saved;
    Put(kSystem, s);
    device.language = c.device;
    EXPECT_EQ(Restart().IsEnglish(), c.english);
  }
}

TEST_F(GlobalTest, TheSavedVolumesReachTheAudio) {
  // Volumes are saved as whole percents and reach the audio as fractions: 30 becomes 0.30 and 85
  // becomes 0.85.
  SystemSaveData s;
  s.mSeVolume = 30;
  s.mBgmVolume = 85;
  Put(kSystem, s);
  // Starts from a new audio manager so the values checked come from the load in Restart; the reset
  // at the end keeps them out of other tests.
  AudioManager::ResetInstance();
  Restart();
  EXPECT_FLOAT_EQ(AudioManager::Instance().GetSeVolume(), 0.30f);
  EXPECT_FLOAT_EQ(AudioManager::Instance().GetBgmVolume(), 0.85f);
  AudioManager::ResetInstance();
}

TEST_F(GlobalTest, SavesGoToTheNamedFilesAndSurviveARestart) {
  Global& g = Global::Instance();
  PlayerSaveData& p = StartSlot(7, JobId::KNIGHT);
  p.mCoinNum = 1234;
  p.mCurrentFloor = 12;
  p.mMaxFloor = 30;
  g.GetSystemSD().mPlayerName = std::string("ｿｰﾄﾞﾏﾝ");
  g.GetSystemSD().AddKillNum(static_cast<MonsterId::ID>(5));
  ASSERT_TRUE(g.SavePlayerSD());
  ASSERT_TRUE(g.SaveSystemSD());
  // Exactly three files: a first save has nothing to back up, and no temporary file may stay
  // behind. The map is read without a flush, so both saves must have finished writing when they
  // return.
  std::set<std::string> names;
  for (const auto& [path, bytes] : fs.files) names.insert(path);
  EXPECT_EQ(names, (std::set<std::string>{kSystem, kRecord, PlayerPath(7)}));

  Global& again = Restart();
  EXPECT_EQ(again.GetSystemSD().mCurrentSaveIndex, 7);
  EXPECT_EQ(again.GetSystemSD().mPlayerName, std::string("ｿｰﾄﾞﾏﾝ"));
  EXPECT_EQ(again.GetSystemSD().GetKillNum(static_cast<MonsterId::ID>(5)), 1);
  // The test never fills the record itself: SavePlayerSD copied floor 12, maximum 30 and the job
  // from the player's data into the entry of slot 7.
  EXPECT_EQ(again.GetRecordSD().GetFloorNow(7), 12);
  EXPECT_EQ(again.GetRecordSD().GetFloorMax(7), 30);
  EXPECT_EQ(again.GetRecordSD().GetJob(7), JobId::KNIGHT);
  ASSERT_TRUE(again.IsExistPlayerSD(7));
  again.LoadPlayerSD(7);
  ASSERT_NE(again.GetPlayerSD(), nullptr);
  EXPECT_EQ(again.GetPlayerSD()->mCoinNum, 1234);
  EXPECT_EQ(again.GetPlayerSD()->mJobId, JobId::KNIGHT);
  // InitHeroStatusData is not called after the restart, so LoadPlayerSD has to rebuild the hero
  // status from the loaded job.
  EXPECT_EQ(again.GetShareData().mHeroStatusData.mJobParam->mJobId, JobId::KNIGHT);
  EXPECT_EQ(again.GetPlayerSavePath(), PlayerPath(7));
  EXPECT_EQ(again.GetPlayerSaveBkPath(), PlayerBkPath(7));
}

TEST_F(GlobalTest, SavingTwiceKeepsTheFirstSaveAsBackup) {
  Global& g = Global::Instance();
  PlayerSaveData& p = StartSlot(7, JobId::MONK);
  p.mCoinNum = 5;
  ASSERT_TRUE(g.SavePlayerSD());
  p.mCoinNum = 9;
  ASSERT_TRUE(g.SavePlayerSD());
  // The second save turns the file holding 5 into the backup and writes 9 as the main file. The
  // record file has a backup too, because each player save also writes it.
  EXPECT_EQ(FileRecord<PlayerSaveData>(fs, PlayerPath(7))->mCoinNum, 9);
  EXPECT_EQ(FileRecord<PlayerSaveData>(fs, PlayerBkPath(7))->mCoinNum, 5);
  EXPECT_TRUE(FileRecord<RecordSaveData>(fs, kRecordBk).has_value());
  g.GetSystemSD().mTotalPlayTime = 1;
  ASSERT_TRUE(g.SaveSystemSD());
  g.GetSystemSD().mTotalPlayTime = 2;
  ASSERT_TRUE(g.SaveSystemSD());
  EXPECT_EQ(FileRecord<SystemSaveData>(fs, kSystem)->mTotalPlayTime, 2);
  EXPECT_EQ(FileRecord<SystemSaveData>(fs, kSystemBk)->mTotalPlayTime, 1);
}

TEST_F(GlobalTest, DamagedFilesFallBackToTheBackupThenToDefaults) {
  PlayerSaveData good;
  good.mCoinNum = 77;
  good.mJobId = JobId::THIEF;
  SystemSaveData system;
  system.mTotalDeathNum = 3;
  RecordSaveData record;
  record.mSaveTimeArray = std::vector<int32_t>{11};
  const std::vector<uint8_t> garbage = {0, 1, 0, 0, 0, 0xFF};

  fs.files[kSystem] = garbage;
  Put(kSystemBk, system);
  fs.files[kRecord] = garbage;
  Put(kRecordBk, record);
  fs.files[PlayerPath(3)] = garbage;
  Put(PlayerBkPath(3), good);
  Global& g = Restart();
  EXPECT_EQ(g.GetSystemSD().mTotalDeathNum, 3);
  EXPECT_EQ(g.GetRecordSD().GetPlayTime(0), 11);
  g.LoadPlayerSD(3);
  EXPECT_EQ(g.GetPlayerSD()->mCoinNum, 77);
  // The damaged main file is logged even when its backup loads well, so a fallback leaves a trace.
  for (const std::string& path : {kSystem, kRecord, PlayerPath(3)}) {
    EXPECT_TRUE(log.Contains("cannot load " + path)) << path;
  }

  // With the backups damaged too, fresh records; the slot starts as job ZERO.
  log.Clear();
  // The record's backup stays good, so the record adds one line to the log while the system and
  // the player add two each: 2 + 1 + 2 = 5.
  fs.files[kSystemBk] = garbage;
  fs.files[PlayerBkPath(3)] = garbage;
  device.language = "ja";
  Global& fresh = Restart();
  EXPECT_EQ(fresh.GetSystemSD().mTotalDeathNum, 0);
  EXPECT_EQ(fresh.GetSystemSD().mPlayerName, std::string("ふわとこゆうしゃ"));
  fresh.LoadPlayerSD(3);
  EXPECT_EQ(fresh.GetPlayerSD()->mCoinNum, 0);
  EXPECT_EQ(fresh.GetPlayerSD()->mJobId, JobId::ZERO);
  EXPECT_GE(fresh.GetPlayerSD()->mRandomSeed, 100000000);
  // The system file and its backup, the record file, the player file and its backup.
  EXPECT_EQ(log.Lines().size(), 5u) << "one line per damaged file";
}

TEST_F(GlobalTest, APlayerFileOfAnotherClassIsRefused) {
  // The file is well formed, so decoding alone would not stop it; the class name stored in it must
  // be compared with the expected one. The load then goes on to the backup, with 31 coins.
  SystemSaveData system;
  Put(PlayerPath(2), system);
  PlayerSaveData good;
  good.mCoinNum = 31;
  Put(PlayerBkPath(2), good);
  Global& g = Global::Instance();
  g.LoadPlayerSD(2);
  EXPECT_EQ(g.GetPlayerSD()->mCoinNum, 31);
  EXPECT_TRUE(log.Contains("class 'SystemSaveData'"));
}

TEST_F(GlobalTest, SlotExistsWithTheMainFileOrTheBackup) {
  Put(PlayerPath(1), PlayerSaveData{});
  // A backup alone counts as a save, since LoadPlayerSD can load the slot from it.
  Put(PlayerBkPath(2), PlayerSaveData{});
  fs.files[PlayerPath(4) + ".tmp"] = SaveFormat::Write(*std::make_unique<PlayerSaveData>());
  Global& g = Global::Instance();
  EXPECT_TRUE(g.IsExistPlayerSD(1));
  EXPECT_TRUE(g.IsExistPlayerSD(2));
  EXPECT_FALSE(g.IsExistPlayerSD(3));
  EXPECT_FALSE(g.IsExistPlayerSD(4)) << "a leftover temporary file is not a save";
}

TEST_F(GlobalTest, OutOfRangeSlotsChangeNothing) {
  Global& g = Global::Instance();
  g.LoadPlayerSD(4);
  PlayerSaveData* loaded = g.GetPlayerSD();
  // One value below the range and two above it. The pointer comparison shows that the loaded data
  // is not even replaced by an equal copy.
  for (int32_t bad : {-1, 20, 1000}) {
    g.LoadPlayerSD(bad);
    EXPECT_EQ(g.GetSystemSD().mCurrentSaveIndex, 4);
    EXPECT_EQ(g.GetPlayerSD(), loaded);
    EXPECT_EQ(g.GetPlayerSavePath(), PlayerPath(4));
  }
}

TEST_F(GlobalTest, SavingBeforeASlotIsLoadedDoesNothing) {
  Global& g = Global::Instance();
  EXPECT_FALSE(g.SavePlayerSD());
  EXPECT_TRUE(fs.files.empty());
}

TEST_F(GlobalTest, TheFirstClearIsCreditedToTheCurrentJob) {
  struct Case {
    const char* what;
    int32_t clearsBefore;
    int32_t creditedEntry;
  };
  // Both runs changed job twice. With no earlier clear the time goes to the current job all the
  // same; with one earlier clear the mixed run goes to the ZERO entry.
  const Case cases[] = {{"first clear of the installation", 0, JobId::SUCCUBUS},
                        {"a later clear of a mixed run", 1, JobId::ZERO}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the second case would start from the clear times saved by the first.
    fs.files.clear();
    Global& g = Restart();
    g.GetSystemSD().mTotalClearNum = c.clearsBefore;
    PlayerSaveData& p = StartSlot(0, JobId::SUCCUBUS);
    p.mJobChangeNum = 2;
    p.mPlayTime = 4000;
    g.ResistClearData();
    EXPECT_EQ(p.mClearTime, 4000);
    EXPECT_EQ(p.mJobChangeNum, 2) << "memory keeps the real count";
    EXPECT_EQ(g.GetSystemSD().mTotalClearNum, c.clearsBefore + 1);
    EXPECT_EQ(g.GetRecordSD().GetBestClearTime(static_cast<JobId::ID>(c.creditedEntry)), 4000);
    const int32_t other = c.creditedEntry == JobId::ZERO ? JobId::SUCCUBUS : JobId::ZERO;
    EXPECT_EQ(g.GetRecordSD().GetBestClearTime(static_cast<JobId::ID>(other)), 0);
    // The test calls no save itself, so ResistClearData must have written the player and system
    // files.
    auto onDisk = FileRecord<PlayerSaveData>(fs, PlayerPath(0));
    ASSERT_TRUE(onDisk.has_value());
    EXPECT_EQ(onDisk->mClearTime, 4000);
    // For the first clear the file gets a job change count of 0 while memory keeps 2; a later
    // clear writes the real 2.
    EXPECT_EQ(onDisk->mJobChangeNum, c.clearsBefore == 0 ? 0 : 2);
    EXPECT_EQ(FileRecord<SystemSaveData>(fs, kSystem)->mTotalClearNum, c.clearsBefore + 1);
  }
}

TEST_F(GlobalTest, ShopDistanceIsDrawnFromFourToSix) {
  ShareData& share = Global::Instance().GetShareData();
  std::set<int32_t> seen;
  // If the three values are equally likely, the chance that 200 draws miss one of them is about 3
  // * (2/3)^200, far too small to make the test flaky.
  for (int i = 0; i < 200; ++i) {
    share.ResetDistanceToShop();
    seen.insert(share.mDistanceToShop);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{4, 5, 6}));
}

// The same saves on the real disk, in a fresh folder that does not exist yet.
TEST(GlobalOnDisk, SavesAndLoadsThroughTheRealFileSystem) {
  // mkdtemp writes the final name into this array, so it cannot be a pointer to a literal. It
  // creates the root alone; the "saves" folder below it is left for the save to make.
  char tmpl[] = "/tmp/bf_global_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::filesystem::path root(tmpl);
  bf::FakeDevice device;
  device.SetDataFolder((root / "saves").string());
  bf::Device::Set(&device);
  Global::ResetInstance();
  {
    Global& g = Global::Instance();
    g.LoadPlayerSD(7);
    g.GetPlayerSD()->mCoinNum = 1;
    ASSERT_TRUE(g.SavePlayerSD());
    g.GetPlayerSD()->mCoinNum = 2;
    ASSERT_TRUE(g.SavePlayerSD());
    ASSERT_TRUE(g.SaveSystemSD());
  }
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(root / "saves")) names.insert(e.path().filename().string());
  // The player was saved twice, which gives backups of the player and record files; the system
  // file was saved once and has none.
  EXPECT_EQ(names, (std::set<std::string>{"brambleflit__system.bytes", "brambleflit__record.bytes",
                                          "brambleflit__record_bk.bytes", "brambleflit_7_player.bytes",
                                          "brambleflit_7_player_bk.bytes"}));
  Global::ResetInstance();
  Global& again = Global::Instance();
  EXPECT_EQ(again.GetSystemSD().mCurrentSaveIndex, 7);
  again.LoadPlayerSD(7);
  EXPECT_EQ(again.GetPlayerSD()->mCoinNum, 2);
  // The instance goes before the device, which is a local of this test.
  Global::ResetInstance();
  bf::Device::Set(nullptr);
  std::filesystem::remove_all(root);
}

// A player save writes the player file and then the record file. Any single failed operation,
// or a crash at any operation, leaves files from which a restart loads, for each of the two,
// either the new or the previous save.
TEST_F(GlobalTest, AFaultAtAnyStepOfAPlayerSaveLeavesNewOrPreviousFiles) {
  bf::Log::SetStderr(false);
  auto prepare = [&] {
    fs.Heal();
    fs.files.clear();
    Global& g = Restart();
    PlayerSaveData& p = StartSlot(5, JobId::WIZARD);
    p.mCoinNum = 100;
    p.mCurrentFloor = 10;
    ASSERT_TRUE(g.SavePlayerSD());
    p.mCoinNum = 200;
    p.mCurrentFloor = 20;
    ASSERT_TRUE(g.SavePlayerSD());  // previous state: 200 coins, floor 20; its backup: 100
    p.mCoinNum = 300;
    p.mCurrentFloor = 30;
  };
  prepare();
  // A run without a fault counts the operations of one save, and that count bounds the loop below.
  // prepare rebuilds the same state each time, so operation n is the same step in each run.
  fs.FailAt(0, MemoryFileSystem::Mode::NONE);
  ASSERT_TRUE(Global::Instance().SavePlayerSD());
  const int steps = fs.operations;
  ASSERT_GE(steps, 6);
  for (auto mode : {MemoryFileSystem::Mode::FAIL_ONE, MemoryFileSystem::Mode::CRASH}) {
    for (int n = 1; n <= steps; ++n) {
      SCOPED_TRACE((mode == MemoryFileSystem::Mode::CRASH ? "crash at operation " : "failure at operation ") +
                   std::to_string(n));
      prepare();
      fs.FailAt(n, mode);
      const bool ok = Global::Instance().SavePlayerSD();
      // The faults end here because the restart must be able to read the files, as after a reboot.
      fs.Heal();
      Global& g = Restart();
      EXPECT_EQ(g.GetSystemSD().mCurrentSaveIndex, 0) << "the system file was never written";
      const int32_t floorInRecord = g.GetRecordSD().GetFloorNow(5);
      EXPECT_TRUE(floorInRecord == 20 || floorInRecord == 30) << floorInRecord;
      g.LoadPlayerSD(5);
      const int32_t coins = g.GetPlayerSD()->mCoinNum;
      EXPECT_TRUE(coins == 200 || coins == 300) << coins;
      // A reported success must mean that both files are new and that the previous save, with 200
      // coins, is the backup.
      if (ok) {
        EXPECT_EQ(coins, 300);
        EXPECT_EQ(floorInRecord, 30);
        EXPECT_EQ(FileRecord<PlayerSaveData>(fs, PlayerBkPath(5))->mCoinNum, 200);
      }
      // The player file is written first, so coins and floor may be 200 and 20, 300 and 20, or 300
      // and 30, but not 200 and 30.
      if (coins == 200) {
        EXPECT_EQ(floorInRecord, 20) << "the record file never runs ahead of the player file";
      }
    }
  }
  bf::Log::SetStderr(true);
}

// The game's own player save is queued: the record in memory is updated at once, the record
// file only after the player file landed. Should the player save fail at any step, the record
// file never runs ahead of the player file, and after the next slot load the record in memory
// matches the player file again.
TEST_F(GlobalTest, AQueuedPlayerSaveThatFailsNeverLetsTheRecordRunAhead) {
  bf::Log::SetStderr(false);
  auto prepare = [&] {
    fs.Heal();
    fs.files.clear();
    Global& g = Restart();
    PlayerSaveData& p = StartSlot(5, JobId::WIZARD);
    p.mCoinNum = 200;
    p.mCurrentFloor = 20;
    ASSERT_TRUE(g.SavePlayerSD());
    p.mCoinNum = 300;
    p.mCurrentFloor = 30;
  };
  prepare();
  fs.FailAt(0, MemoryFileSystem::Mode::NONE);
  Global::Instance().QueuePlayerSD();
  // The count is complete only once the writer has worked through the queue.
  SaveWriter::Get().Flush();
  const int steps = fs.operations;
  ASSERT_GE(steps, 6);
  for (int n = 1; n <= steps; ++n) {
    SCOPED_TRACE("failure at operation " + std::to_string(n));
    prepare();
    Global& g = Global::Instance();
    fs.FailAt(n, MemoryFileSystem::Mode::FAIL_ONE);
    g.QueuePlayerSD();
    EXPECT_EQ(g.GetRecordSD().GetFloorNow(5), 30) << "the game goes on with the record in memory";
    SaveWriter::Get().Flush();
    // Healing comes after the flush; earlier, the writer might not yet have reached operation n
    // and the fault would be lost.
    fs.Heal();
    PlayerSaveData onDisk;
    // The files are read directly instead of through a restart, because the running instance must
    // keep its record in memory for the check after the next load.
    ASSERT_TRUE(SaveFile::LoadWithBackup(PlayerPath(5), PlayerBkPath(5), onDisk));
    RecordSaveData record;
    ASSERT_TRUE(SaveFile::LoadWithBackup(kRecord, kRecordBk, record));
    if (onDisk.mCoinNum == 200) {
      EXPECT_EQ(record.GetFloorNow(5), 20);
    }
    // Loading another slot is enough to correct the entry of slot 5: if the player file still
    // holds 200 coins, its floor in memory goes from 30 back to 20.
    g.LoadPlayerSD(6);
    EXPECT_EQ(g.GetRecordSD().GetFloorNow(5), onDisk.mCurrentFloor) << "the record in memory matches the player file";
  }
  bf::Log::SetStderr(true);
}

}  // namespace
