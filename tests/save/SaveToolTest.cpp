/*
 * Runs the save tool's commands inside the test process and checks the exit code, the text on both
 * output streams and the files left behind. The fixture puts a fake device and an in-memory file
 * system behind the global services, so paths under /data never reach the disk. Tests plant files
 * as serialised records or raw bytes, call Run and then look at the streams, the file map or the
 * Global singleton. As Global outlives a single Run, it has to be reset wherever a command should
 * start from the files alone.
 */
#include "save/SaveTool.h"

#include <gtest/gtest.h>

#include <sstream>

#include "MemoryFileSystem.h"
#include "ProbeRecord.h"
#include "data/JobId.h"
#include "engine/Device.h"
#include "save/Global.h"
#include "save/SaveFormat.h"

namespace {

class SaveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device.SetDataFolder("/data");
    bf::Device::Set(&device);
    bf::FileSystem::Set(&fs);
    Global::ResetInstance();
  }
  void TearDown() override {
    // Global goes first, while the fake file system is still installed: resetting it waits for
    // queued saves, which must land in fs and not elsewhere.
    Global::ResetInstance();
    bf::FileSystem::Set(nullptr);
    bf::Device::Set(nullptr);
  }
  int Run(std::vector<std::string> args) {
    // Both streams are emptied so that checks after a second Run in the same test see only that
    // call's text.
    out.str("");
    err.str("");
    return RunSaveTool(args, out, err);
  }

  bf::FakeDevice device;
  MemoryFileSystem fs;
  std::ostringstream out, err;
};

TEST_F(SaveToolTest, DumpsARecordAsJson) {
  RecordSaveData record;
  // The three states of an array must stay distinguishable in the JSON: values, null for the
  // members left unset, and [] for the empty one below.
  record.mSaveTimeArray = std::vector<int32_t>{12, -3};
  record.mJobClearTimeArray = std::vector<int32_t>{};
  fs.files["/data/r.bytes"] = SaveFormat::Write(record);
  ASSERT_EQ(Run({"--dump-save", "/data/r.bytes"}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "{\n"
            "  \"class\": \"RecordSaveData\",\n"
            "  \"fields\": {\n"
            "    \"mSaveTimeArray\": [12, -3],\n"
            "    \"mSaveFloorNowArray\": null,\n"
            "    \"mSaveFloorMaxArray\": null,\n"
            "    \"mSaveLevelArray\": null,\n"
            "    \"mSaveJobChangeNumArray\": null,\n"
            "    \"mSaveJobArray\": null,\n"
            "    \"mSaveWeaponArray\": null,\n"
            "    \"mSaveShieldArray\": null,\n"
            "    \"mSavePetArray\": null,\n"
            "    \"mJobClearTimeArray\": [],\n"
            "    \"mJobMaxFloorArray\": null\n"
            "  }\n"
            "}\n");
}

TEST_F(SaveToolTest, DumpEscapesStringsAndTellsTheClass) {
  SystemSaveData system;
  system.mPlayerName = std::string("a\"b\\c\nふわ");
  system.mTaxiAdFlg = true;
  fs.files["/data/s.bytes"] = SaveFormat::Write(system);
  ASSERT_EQ(Run({"--dump-save", "/data/s.bytes"}), 0) << err.str();
  const std::string json = out.str();
  EXPECT_NE(json.find("\"class\": \"SystemSaveData\""), std::string::npos);
  EXPECT_NE(json.find("\"mPlayerName\": \"a\\\"b\\\\c\\u000aふわ\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"mTaxiAdFlg\": true"), std::string::npos);
  EXPECT_NE(json.find("\"mMaxSaveNum\": 1"), std::string::npos);

  PlayerSaveData player;
  player.mCoinNum = 999999999;
  fs.files["/data/p.bytes"] = SaveFormat::Write(player);
  ASSERT_EQ(Run({"--dump-save", "/data/p.bytes"}), 0) << err.str();
  EXPECT_NE(out.str().find("\"class\": \"PlayerSaveData\""), std::string::npos);
  EXPECT_NE(out.str().find("\"mCoinNum\": 999999999"), std::string::npos);
}

TEST_F(SaveToolTest, DumpRefusesWhatIsNotASaveFile) {
  ProbeRecord probe;
  std::vector<uint8_t> truncated = SaveFormat::Write(*std::make_unique<SystemSaveData>());
  // The first 100 bytes still begin as a valid stream, so the reader fails on missing data and not
  // on the header, as it does for the text file.
  truncated.resize(100);
  // A well-formed stream whose class is not one of the save records, so the refusal has to come
  // from the class name.
  fs.files["/data/probe.bytes"] = SaveFormat::Write(probe);
  fs.files["/data/cut.bytes"] = truncated;
  fs.files["/data/text.bytes"] = {'h', 'e', 'l', 'l', 'o'};
  struct Case {
    const char* path;
    const char* reason;
  };
  const Case cases[] = {{"/data/none.bytes", "no such file"},
                        {"/data/probe.bytes", "class 'ProbeRecord' is not a save record"},
                        {"/data/cut.bytes", "bytes left"},
                        {"/data/text.bytes", "not a serialised object stream"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Run({"--dump-save", c.path}), 1);
    // Nothing may reach the normal output on failure, not even the start of the JSON.
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find(c.path), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
  }
}

TEST_F(SaveToolTest, RejectsMalformedCommands) {
  struct Case {
    std::vector<std::string> args;
    int code;
  };
  // -1 is returned when the arguments hold no save command, 2 when a command is malformed or its
  // number is out of range, and 1 when it is well formed but cannot be carried out: slot 4 is a
  // valid slot, but no file exists for it. Jobs 0 and 21 and slots -1 and 20 lie just outside the
  // accepted ranges.
  const Case cases[] = {
      {{}, -1},
      {{"--version"}, -1},
      {{"--dump-save"}, 2},
      {{"--new-game"}, 2},
      {{"--new-game", "knight"}, 2},
      {{"--new-game", "3", "--slot"}, 2},
      {{"--new-game", "3", "--slot", "x"}, 2},
      {{"--new-game", "3", "--lot", "1"}, 2},
      {{"--new-game", "0"}, 2},
      {{"--new-game", "21"}, 2},
      {{"--new-game", "3", "--slot", "20"}, 2},
      {{"--new-game", "3", "--slot", "-1"}, 2},
      {{"--continue"}, 2},
      {{"--continue", "99"}, 2},
      {{"--continue", "4"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    EXPECT_EQ(Run(c.args), c.code);
    if (c.code > 0) {
      EXPECT_FALSE(err.str().empty());
    }
  }
  // The map is not cleared between cases, so this one check covers them all.
  EXPECT_TRUE(fs.files.empty()) << "a refused command writes nothing";
}

TEST_F(SaveToolTest, NewGameThenContinue) {
  ASSERT_EQ(Run({"--new-game", "3", "--slot", "2"}), 0) << err.str();
  EXPECT_NE(out.str().find("/data/brambleflit_2_player.bytes"), std::string::npos) << out.str();
  EXPECT_TRUE(fs.files.count("/data/brambleflit_2_player.bytes"));
  // The system and record files have an empty slot part in their names, as they are shared by the
  // slots; only the player file carries the number.
  EXPECT_TRUE(fs.files.count("/data/brambleflit__system.bytes"));
  EXPECT_TRUE(fs.files.count("/data/brambleflit__record.bytes"));

  // Drops the game held in memory, so the checks below can only pass if --continue loads it from
  // the files.
  Global::ResetInstance();
  ASSERT_EQ(Run({"--continue", "2"}), 0) << err.str();
  Global& g = Global::Instance();
  ASSERT_NE(g.GetPlayerSD(), nullptr);
  EXPECT_EQ(g.GetPlayerSD()->mJobId, JobId::SUCCUBUS);
  EXPECT_GE(g.GetPlayerSD()->mRandomSeed, 100000000) << "only slot 0 starts with the tutorial";
  EXPECT_GT(g.GetPlayerSD()->mHpMax, 0);
  // The job is kept twice, in the player file and under the slot's index in the shared record
  // file, and both must agree.
  EXPECT_EQ(g.GetRecordSD().GetJob(2), JobId::SUCCUBUS);
  EXPECT_NE(out.str().find("slot 2"), std::string::npos);
}

// Continuing behaves as the title's continue button: a slot whose record holds a chosen job is
// played and the system file remembers the slot; a slot without one (a damaged file, or a
// record that never got its job) is not played, since the title would send it to the job
// choice instead.
TEST_F(SaveToolTest, ContinueNeedsASlotWithAChosenJob) {
  PlayerSaveData noJob;
  noJob.mJobId = JobId::ZERO;
  PlayerSaveData knight;
  knight.mJobId = JobId::KNIGHT;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int code;
  };
  const Case cases[] = {{"damaged file", {'x', 'y', 'z'}, 1},
                        {"record without a job", SaveFormat::Write(noJob), 1},
                        {"knight", SaveFormat::Write(knight), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Files and singleton are both cleared, so a system file found afterwards can only come from
    // this case's Run.
    fs.files.clear();
    Global::ResetInstance();
    fs.files["/data/brambleflit_6_player.bytes"] = c.bytes;
    EXPECT_EQ(Run({"--continue", "6"}), c.code) << err.str();
    const bool systemWritten = fs.files.count("/data/brambleflit__system.bytes") != 0;
    if (c.code == 0) {
      // Must hold before the file is read below, since operator[] on the map would quietly insert
      // an empty entry for a missing path.
      ASSERT_TRUE(systemWritten);
      SystemSaveData system;
      std::string error;
      ASSERT_TRUE(SaveFormat::Read(fs.files["/data/brambleflit__system.bytes"], system, error)) << error;
      EXPECT_EQ(system.mCurrentSaveIndex, 6);
    } else {
      EXPECT_NE(err.str().find("slot 6"), std::string::npos) << err.str();
      EXPECT_TRUE(out.str().empty());
      EXPECT_FALSE(systemWritten);
    }
  }
}

TEST_F(SaveToolTest, TheFirstNewGameInSlotZeroGoesThroughTheTutorial) {
  // Without --slot the game goes to slot 0. With no earlier files there, the seed stays 0, whereas
  // the game started in slot 2 above gets one of at least 100000000.
  ASSERT_EQ(Run({"--new-game", "1"}), 0) << err.str();
  EXPECT_EQ(Global::Instance().GetPlayerSD()->mRandomSeed, 0);
  EXPECT_NE(out.str().find("tutorial"), std::string::npos);
}

}  // namespace
