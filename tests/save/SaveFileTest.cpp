#include "save/SaveFile.h"

#include <gtest/gtest.h>

#include <string>

#include "MemoryFileSystem.h"
#include "ProbeRecord.h"
#include "engine/Log.h"

namespace {

const std::string kMain = "/data/brambleflit__probe.bytes";
const std::string kBackup = "/data/brambleflit__probe_bk.bytes";
const std::string kTemp = kMain + ".tmp";

ProbeRecord Version(int32_t n) {
  ProbeRecord r;
  r.mCount = n;
  r.mName = "save " + std::to_string(n);
  r.mFirst = std::vector<int32_t>(static_cast<size_t>(n), n);
  return r;
}

std::vector<uint8_t> Bytes(int32_t n) {
  ProbeRecord r = Version(n);
  return SaveFormat::Write(r);
}

// The version held by a file, -1 when missing, -2 when it does not decode.
int32_t VersionIn(MemoryFileSystem& fs, const std::string& path) {
  auto it = fs.files.find(path);
  if (it == fs.files.end()) return -1;
  ProbeRecord r;
  std::string error;
  if (!SaveFormat::Read(it->second, r, error)) return -2;
  return r.mCount;
}

// What the game would load: the main file, else the backup; -1 for neither.
int32_t Loaded() {
  ProbeRecord r;
  if (!SaveFile::LoadWithBackup(kMain, kBackup, r)) return -1;
  return r.mCount;
}

class SaveFileTest : public ::testing::Test {
 protected:
  MemoryFileSystem fs;
  ScopedFileSystem scope{fs};
  bf::LogCapture log;
};

TEST_F(SaveFileTest, SavingTwiceKeepsTheFirstAsBackup) {
  ProbeRecord first = Version(1), second = Version(2);
  ASSERT_TRUE(SaveFile::Save(kMain, kBackup, first));
  EXPECT_EQ(VersionIn(fs, kMain), 1);
  EXPECT_EQ(VersionIn(fs, kBackup), -1);
  ASSERT_TRUE(SaveFile::Save(kMain, kBackup, second));
  EXPECT_EQ(VersionIn(fs, kMain), 2);
  EXPECT_EQ(VersionIn(fs, kBackup), 1);
  EXPECT_EQ(fs.files.count(kTemp), 0u) << "no temporary file is left behind";
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveFileTest, LoadFallsBackToTheBackup) {
  struct Case {
    const char* what;
    std::optional<std::vector<uint8_t>> main, backup, temp;
    int32_t loaded;
    size_t logLines;
  };
  std::vector<uint8_t> garbage = {0, 1, 2, 3, 4, 5};
  std::vector<uint8_t> truncated = Bytes(3);
  truncated.resize(truncated.size() - 5);
  ProbeRecord foreignClass = Version(9);
  std::vector<uint8_t> foreign = SaveFormat::Write(foreignClass);
  foreign[0x62] = 'Q';  // "ProbeRecord" -> "QrobeRecord"
  const Case cases[] = {
      {"good main", Bytes(3), Bytes(2), std::nullopt, 3, 0},
      {"garbage main", garbage, Bytes(2), std::nullopt, 2, 1},
      {"truncated main", truncated, Bytes(2), std::nullopt, 2, 1},
      {"main of another class", foreign, Bytes(2), std::nullopt, 2, 1},
      {"empty main", std::vector<uint8_t>{}, Bytes(2), std::nullopt, 2, 1},
      {"backup only", std::nullopt, Bytes(2), std::nullopt, 2, 0},
      {"both damaged", garbage, truncated, std::nullopt, -1, 2},
      {"nothing", std::nullopt, std::nullopt, std::nullopt, -1, 0},
      {"newer leftover temporary file is ignored", Bytes(3), Bytes(2), Bytes(4), 3, 0},
      {"only a leftover temporary file", std::nullopt, std::nullopt, Bytes(4), -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs.files.clear();
    log.Clear();
    if (c.main) fs.files[kMain] = *c.main;
    if (c.backup) fs.files[kBackup] = *c.backup;
    if (c.temp) fs.files[kTemp] = *c.temp;
    EXPECT_EQ(Loaded(), c.loaded);
    ASSERT_EQ(log.Lines().size(), c.logLines);
    for (const auto& line : log.Lines()) {
      EXPECT_TRUE(line.find(kMain) != std::string::npos || line.find(kBackup) != std::string::npos) << line;
    }
  }
}

TEST_F(SaveFileTest, ADamagedMainFileDoesNotPushOutAGoodBackup) {
  fs.files[kMain] = {9, 9, 9};
  fs.files[kBackup] = Bytes(2);
  ProbeRecord third = Version(3);
  ASSERT_TRUE(SaveFile::Save(kMain, kBackup, third));
  EXPECT_EQ(VersionIn(fs, kMain), 3);
  EXPECT_EQ(VersionIn(fs, kBackup), 2);
}

TEST_F(SaveFileTest, AFileTooLargeForASaveIsRefusedUnread) {
  fs.files[kMain] = std::vector<uint8_t>(SaveFile::MAX_FILE_BYTES + 1, 0);
  fs.files[kBackup] = Bytes(2);
  EXPECT_EQ(Loaded(), 2);
  EXPECT_TRUE(log.Contains("too large"));
}

// Every operation of a save fails in turn, once (a full disk, a refused rename) or for good
// (a crash: nothing after it happens, a write in progress leaves a torn file). Whatever the
// step, the game afterwards loads either the new save or the one before it; a save reported
// as done has the new one in the main file and the previous one in the backup.
TEST_F(SaveFileTest, AFaultAtAnyStepLeavesTheNewOrThePreviousSave) {
  struct Start {
    const char* what;
    int32_t main, backup;  // -1 = no file, -2 = damaged file
    int32_t previous;      // what loads before the save
  };
  const Start starts[] = {
      {"first save", -1, -1, -1},
      {"main only", 2, -1, 2},
      {"main and backup", 2, 1, 2},
      {"damaged main, good backup", -2, 1, 1},
      {"backup only", -1, 1, 1},
  };
  auto prepare = [&](const Start& s) {
    fs.Heal();
    fs.files.clear();
    if (s.main == -2) fs.files[kMain] = {1, 2, 3};
    if (s.main >= 0) fs.files[kMain] = Bytes(s.main);
    if (s.backup >= 0) fs.files[kBackup] = Bytes(s.backup);
  };
  bf::Log::SetStderr(false);
  for (const Start& s : starts) {
    prepare(s);
    fs.FailAt(0, MemoryFileSystem::Mode::NONE);
    ProbeRecord next = Version(7);
    ASSERT_TRUE(SaveFile::Save(kMain, kBackup, next)) << s.what;
    const int steps = fs.operations;
    ASSERT_GE(steps, 2);
    for (auto mode : {MemoryFileSystem::Mode::FAIL_ONE, MemoryFileSystem::Mode::CRASH}) {
      for (int n = 1; n <= steps; ++n) {
        SCOPED_TRACE(std::string(s.what) + (mode == MemoryFileSystem::Mode::CRASH ? ", crash at " : ", failure at ") +
                     "operation " + std::to_string(n));
        prepare(s);
        fs.FailAt(n, mode);
        bool ok = SaveFile::Save(kMain, kBackup, next);
        fs.Heal();
        int32_t loaded = Loaded();
        if (ok) {
          EXPECT_EQ(loaded, 7);
          EXPECT_EQ(VersionIn(fs, kMain), 7);
          if (s.previous >= 0) {
            EXPECT_EQ(VersionIn(fs, kBackup), s.previous);
          }
        } else {
          EXPECT_EQ(loaded, s.previous);
        }
        // Whatever happened, the next save goes through and rotates normally.
        ProbeRecord after = Version(8);
        ASSERT_TRUE(SaveFile::Save(kMain, kBackup, after));
        EXPECT_EQ(Loaded(), 8);
        if (loaded >= 0) {
          EXPECT_EQ(VersionIn(fs, kBackup), loaded);
        }
      }
    }
  }
  bf::Log::SetStderr(true);
}

}  // namespace
