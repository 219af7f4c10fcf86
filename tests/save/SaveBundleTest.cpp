// Carrying every save to another device: which sets an import takes, and that an import that
// fails at any step leaves the data folder as it was.
#include "save/SaveBundle.h"

#include <gtest/gtest.h>

#include "MemoryFileSystem.h"
#include "save/PlayerSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SystemSaveData.h"

namespace {

// Serializes a fresh record of class T in which only one field differs from its defaults. Files
// made with different marks differ in their bytes, so comparing bytes tells which save ended up
// under which name.
template <class T>
std::vector<uint8_t> Bytes(int32_t mark) {
  T record;
  if constexpr (std::is_same_v<T, PlayerSaveData>) {
    record.mCurrentFloor = mark;
  } else if constexpr (std::is_same_v<T, SystemSaveData>) {
    record.mTotalPlayTime = mark;
  } else {
    record.mSaveTimeArray = std::vector<int32_t>{mark};
  }
  return SaveFormat::Write(record);
}

// The order matters: the tests below take entry 0 as the system file and entry 2 as the slot 4
// player file. The player files use slot 4 while the fixture's folder uses slot 0, so an import
// has to remove old names as well as overwrite shared ones.
std::vector<SaveBundle::Entry> GoodSet() {
  return {{"brambleflit__system.bytes", Bytes<SystemSaveData>(1)},
          {"brambleflit__record.bytes", Bytes<RecordSaveData>(2)},
          {"brambleflit_4_player.bytes", Bytes<PlayerSaveData>(44)},
          {"brambleflit_4_player_bk.bytes", Bytes<PlayerSaveData>(43)}};
}

class SaveBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs.files["/data/brambleflit__system.bytes"] = Bytes<SystemSaveData>(7);
    fs.files["/data/brambleflit__system_bk.bytes"] = Bytes<SystemSaveData>(6);
    fs.files["/data/brambleflit_0_player.bytes"] = Bytes<PlayerSaveData>(9);
    // A left-over temporary file counts as part of the old saves: a successful import is expected
    // to move it aside with them, while log.txt stays where it is.
    fs.files["/data/brambleflit_0_player.bytes.tmp"] = {1, 2, 3};
    fs.files["/data/log.txt"] = {'l', 'o', 'g'};
  }
  MemoryFileSystem fs;
  // Declared after fs, so it is destroyed first and the global file system pointer is cleared
  // before the files it points to go away.
  ScopedFileSystem scoped{fs};
};

TEST_F(SaveBundleTest, RefusesEverySetThatIsNotWholeSavesOfThisGame) {
  struct Case {
    const char* what;
    std::vector<SaveBundle::Entry> entries;
    // A piece of the expected reason, so each case has to fail for its own cause and not for some
    // other one.
    const char* mentions;
  };
  std::vector<uint8_t> truncated = Bytes<PlayerSaveData>(5);
  truncated.resize(truncated.size() - 3);
  const Case cases[] = {
      {"nothing", {}, "no saves"},
      {"a foreign file", {{"readme.txt", {'h', 'i'}}}, "\"readme.txt\" is not a save file"},
      {"a path up", {{"../brambleflit__system.bytes", Bytes<SystemSaveData>(1)}}, "has a path"},
      {"an absolute path", {{"/data/brambleflit__system.bytes", Bytes<SystemSaveData>(1)}}, "has a path"},
      {"a folder", {{"saves/brambleflit__system.bytes", Bytes<SystemSaveData>(1)}}, "has a path"},
      {"a backslash", {{"..\\brambleflit__system.bytes", Bytes<SystemSaveData>(1)}}, "has a path"},
      {"a control character", {{"brambleflit__system.bytes\n", Bytes<SystemSaveData>(1)}}, "system.bytes\\x0a"},
      {"a slot past the last", {{"brambleflit_20_player.bytes", Bytes<PlayerSaveData>(1)}}, "not a save file"},
      {"a name twice", {{"brambleflit__record.bytes", Bytes<RecordSaveData>(1)}, {"brambleflit__record.bytes", Bytes<RecordSaveData>(1)}}, "twice"},
      {"too large", {{"brambleflit__record.bytes", std::vector<uint8_t>(SaveBundle::MaxEntryBytes() + 1)}}, "too large"},
      {"cut short", {{"brambleflit_3_player.bytes", truncated}}, "\"brambleflit_3_player.bytes\" is damaged"},
      {"another record under a player's name", {{"brambleflit_3_player.bytes", Bytes<SystemSaveData>(1)}}, "is damaged"},
      {"a good file beside a bad one", {GoodSet()[0], {"brambleflit_3_player_bk.bytes", {0, 1, 0}}}, "damaged"},
  };
  const auto before = fs.files;
  for (const Case& c : cases) {
    // The "?" shows that a refused import clears `kept` itself; an untouched string would fail the
    // check below.
    std::string why, kept = "?";
    EXPECT_FALSE(SaveBundle::Import("/data", c.entries, "20260101-000000", kept, why)) << c.what;
    EXPECT_NE(why.find(c.mentions), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(kept, "") << c.what;
    EXPECT_EQ(fs.files, before) << c.what << " changed the data folder";
  }
}

TEST_F(SaveBundleTest, ImportReplacesEverySaveAndKeepsTheOldOnesAside) {
  const auto before = fs.files;
  std::string why, kept;
  ASSERT_TRUE(SaveBundle::Import("/data", GoodSet(), "20260101-000000", kept, why)) << why;
  EXPECT_EQ(kept, "/data/before-import-20260101-000000");
  std::map<std::string, std::vector<uint8_t>> want;
  for (const auto& e : GoodSet()) want["/data/" + e.name] = e.bytes;
  want["/data/log.txt"] = before.at("/data/log.txt");
  for (const auto& [path, bytes] : before) {
    // substr(5) cuts "/data" and keeps the slash: "/data/log.txt" would give "/log.txt", so an old
    // save lands directly under the backup folder.
    if (path != "/data/log.txt") want[kept + path.substr(5)] = bytes;
  }
  // Comparing the whole map also catches stray temporary files and old saves left in place.
  EXPECT_EQ(fs.files, want);

  // A second import on the same second keeps the first one's backup whole.
  ASSERT_TRUE(SaveBundle::Import("/data", {GoodSet()[0]}, "20260101-000000", kept, why)) << why;
  EXPECT_EQ(kept, "/data/before-import-20260101-000000-2");
  EXPECT_EQ(fs.files.at(kept + "/brambleflit_4_player.bytes"), GoodSet()[2].bytes);
  // The second set holds only the system file, so the slot 4 save of the first import must be
  // gone: an import replaces the whole set and does not merge.
  EXPECT_FALSE(fs.Exists("/data/brambleflit_4_player.bytes"));
}

TEST_F(SaveBundleTest, AnImportThatFailsAtAnyStepChangesNothingOrSaysWhereTheSavesAre) {
  const auto before = fs.files;
  int failures = 0;
  // The first steps clear an earlier import's left-overs (a failure there does not matter);
  // then come the writes, the folder and the renames.
  for (int n = 1; n < 120; ++n) {
    fs.files = before;
    // Restarts the operation count, so n is the nth counted operation of this import. Only that
    // one fails; whatever Import does afterwards to undo its work succeeds.
    fs.FailAt(n, MemoryFileSystem::Mode::FAIL_ONE);
    std::string why, kept;
    const bool ok = SaveBundle::Import("/data", GoodSet(), "20260101-000000", kept, why);
    fs.Heal();
    // Either the failed step did not matter or n lies past the import's last operation.
    if (ok) continue;
    ++failures;
    if (why.find("incomplete") != std::string::npos) {
      // The last renames: the old saves are whole in the backup folder.
      for (const auto& [path, bytes] : before) {
        if (path != "/data/log.txt") {
          EXPECT_EQ(fs.files.at(kept + path.substr(5)), bytes) << "step " << n;
        }
      }
    } else {
      EXPECT_EQ(fs.files, before) << "step " << n << ": " << why;
    }
  }
  // Without this the loop would also pass if every import succeeded and nothing was checked.
  EXPECT_GT(failures, 10);
}

TEST_F(SaveBundleTest, CollectLeavesOutDamagedFiles) {
  // Slot 0 now has a damaged main file and a good backup, which must be judged separately: the
  // backup is still collected.
  fs.files["/data/brambleflit_0_player.bytes"] = {9, 9, 9};
  fs.files["/data/brambleflit_0_player_bk.bytes"] = Bytes<PlayerSaveData>(8);
  std::vector<std::string> damaged;
  std::vector<std::string> names;
  for (const auto& e : SaveBundle::Collect("/data", &damaged)) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"brambleflit__system.bytes", "brambleflit__system_bk.bytes",
                                             "brambleflit_0_player_bk.bytes"}));
  // Neither the temporary file nor log.txt is reported here, although neither holds a save: only
  // files with a save's name count as damaged.
  EXPECT_EQ(damaged, std::vector<std::string>{"brambleflit_0_player.bytes"});
  std::string why;
  // What Collect returns must be a set that Check accepts, even with a damaged file in the folder.
  EXPECT_TRUE(SaveBundle::Check(SaveBundle::Collect("/data"), why)) << why;
}

}  // namespace
