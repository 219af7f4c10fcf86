// --export-saves and --import-saves: the saves' zip archive on the desktop. A run exported from
// one data folder continues from another; an archive that is damaged, foreign or names its
// files unsafely is refused whole and nothing in the data folder changes.
#include "app/SaveArchive.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "save/PlayerSaveData.h"
#include "save/SaveFormat.h"
#include "save/SystemSaveData.h"
#include "tests/app/RunGame.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error, so a missing file and an empty
// one read the same here.
std::vector<uint8_t> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
// Every file under `dir` (relative path -> bytes).
std::map<std::string, std::vector<uint8_t>> Tree(const fs::path& dir) {
  // Relative paths are the keys, so trees from different folders can be compared as maps. Only
  // regular files are entered: a folder shows up just through the files in it.
  std::map<std::string, std::vector<uint8_t>> out;
  // The recursive iterator throws on a folder that does not exist; here that counts as an empty
  // tree.
  if (!fs::exists(dir)) return out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) out[fs::relative(e.path(), dir).string()] = ReadFile(e.path());
  }
  return out;
}

// The CRC-32 that zip uses, worked out bit by bit without a table. Empty input gives 0, which is
// what an entry with no bytes must carry.
uint32_t Crc32(const std::vector<uint8_t>& data) {
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : data) {
    crc ^= b;
    // The subtraction turns the low bit into a mask, all ones for 1 and zero for 0, so the
    // polynomial is mixed in only when a 1 is shifted out.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A zip archive of stored entries made by hand, so that a test can put in what no well-behaved
// writer would: any name, a name twice, a wrong checksum.
std::vector<uint8_t> HandZip(const std::vector<SaveBundle::Entry>& entries, bool badCrc = false) {
  std::vector<uint8_t> out, central;
  // Zip numbers are little-endian: 0x04034b50 goes out as 50 4b 03 04.
  auto u16 = [](std::vector<uint8_t>& v, uint32_t x) { v.push_back(x & 0xFF); v.push_back((x >> 8) & 0xFF); };
  auto u32 = [&](std::vector<uint8_t>& v, uint32_t x) { u16(v, x & 0xFFFF); u16(v, x >> 16); };
  for (const auto& e : entries) {
    // Taken before the local header is written, because the central record must point at that
    // header's first byte.
    const uint32_t offset = static_cast<uint32_t>(out.size());
    // The wrong value goes into both the local and the central header, so the two agree with each
    // other and only the data contradicts them.
    const uint32_t crc = Crc32(e.bytes) ^ (badCrc ? 1u : 0u);
    const uint32_t size = static_cast<uint32_t>(e.bytes.size());
    // Local header: method 0 is "stored", and 0x21 is the DOS date 1 January 1980 (year 0, month 1
    // << 5, day 1).
    u32(out, 0x04034b50); u16(out, 20); u16(out, 0); u16(out, 0); u16(out, 0); u16(out, 0x21);
    // Stored data is not compressed, so both size fields hold the same number.
    u32(out, crc); u32(out, size); u32(out, size); u16(out, static_cast<uint32_t>(e.name.size())); u16(out, 0);
    out.insert(out.end(), e.name.begin(), e.name.end());
    out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    u32(central, 0x02014b50); u16(central, 20); u16(central, 20); u16(central, 0); u16(central, 0); u16(central, 0);
    u16(central, 0x21); u32(central, crc); u32(central, size); u32(central, size);
    u16(central, static_cast<uint32_t>(e.name.size())); u16(central, 0); u16(central, 0); u16(central, 0);
    u16(central, 0); u32(central, 0); u32(central, offset);
    central.insert(central.end(), e.name.begin(), e.name.end());
  }
  // The central directory starts where the local entries end, so this is read before it is
  // appended. With no entries the result is a valid archive of the 22-byte end record alone.
  const uint32_t at = static_cast<uint32_t>(out.size());
  out.insert(out.end(), central.begin(), central.end());
  u32(out, 0x06054b50); u16(out, 0); u16(out, 0); u16(out, static_cast<uint32_t>(entries.size()));
  u16(out, static_cast<uint32_t>(entries.size())); u32(out, static_cast<uint32_t>(central.size())); u32(out, at);
  u16(out, 0);
  return out;
}

// A default save apart from the floor, so different floors tell one save from another.
std::vector<uint8_t> Player(int32_t floor) {
  PlayerSaveData p;
  p.mCurrentFloor = floor;
  return SaveFormat::Write(p);
}
std::vector<uint8_t> System(int32_t time) {
  SystemSaveData s;
  s.mTotalPlayTime = time;
  return SaveFormat::Write(s);
}

// Gives each test a fresh folder named after the process id, so test processes running side by
// side do not share files. Its data folder starts with two saves and one file that is not a save.
class SaveArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("bf_archive_" + std::to_string(::getpid()));
    // A run that was killed may have left a folder under the same process id.
    fs::remove_all(root);
    fs::create_directories(root / "data");
    WriteFile(root / "data" / "brambleflit__system.bytes", System(5));
    WriteFile(root / "data" / "brambleflit_2_player.bytes", Player(12));
    WriteFile(root / "data" / "log.txt", {'x'});
  }
  void TearDown() override { fs::remove_all(root); }
  int Import(const fs::path& zip) {
    // The streams belong to the fixture; emptying them makes each check see the messages of the
    // latest import only.
    out.str("");
    err.str("");
    return ImportSaves((root / "data").string(), zip.string(), out, err);
  }
  fs::path root;
  std::ostringstream out, err;
};

TEST_F(SaveArchiveTest, RefusesDamagedForeignAndUnsafeArchivesChangingNothing) {
  const std::vector<uint8_t> good = HandZip({{"brambleflit__system.bytes", System(1)}});
  std::vector<uint8_t> cut = HandZip({{"brambleflit_0_player.bytes", Player(3)}});
  // The end record sits at the tail, so half the archive still begins like a zip but has lost it.
  cut.resize(cut.size() / 2);
  std::vector<uint8_t> flipped = HandZip({{"brambleflit_0_player.bytes", Player(3)}});
  // The save starts at 56, after 30 bytes of header and 26 of name, so byte 60 is its fifth. A
  // name longer than 30 characters would move the change out of the save.
  flipped[60] ^= 0x40;  // inside the stored save: the checksum no longer matches
  struct Case {
    const char* what;
    std::vector<uint8_t> zip;
    const char* mentions;
  };
  // The last case has a sound first entry and, under a player's name, a system save with a correct
  // checksum: all entries must be checked before any is written.
  const Case cases[] = {
      {"not a zip archive", {'h', 'e', 'l', 'l', 'o'}, "not a zip archive"},
      {"cut in half", cut, "not a"},
      {"a changed byte", flipped, "damaged"},
      {"a wrong checksum", HandZip({{"brambleflit__system.bytes", System(1)}}, true), "damaged"},
      {"a foreign archive", HandZip({{"photo.jpg", {1, 2, 3}}, {"notes.txt", {'a'}}}), "\"photo.jpg\" is not a save file"},
      {"an empty archive", HandZip({}), "no saves"},
      {"a path up", HandZip({{"../brambleflit__system.bytes", System(1)}}), "has a path"},
      {"an absolute path", HandZip({{"/tmp/brambleflit__system.bytes", System(1)}}), "has a path"},
      {"a folder entry", HandZip({{"saves/", {}}, {"saves/brambleflit__system.bytes", System(1)}}), "has a path"},
      {"a name twice", HandZip({{"brambleflit__system.bytes", System(1)}, {"brambleflit__system.bytes", System(2)}}), "twice"},
      {"too large", HandZip({{"brambleflit__record.bytes", std::vector<uint8_t>(SaveBundle::MaxEntryBytes() + 1)}}), "too large"},
      {"a save that does not decode", HandZip({{"brambleflit_1_player.bytes", {0, 1, 0, 0, 0}}}), "damaged"},
      {"a good entry and a bad one", HandZip({{"brambleflit__system.bytes", System(1)}, {"brambleflit_1_player.bytes", System(1)}}), "damaged"},
  };
  // Taken over the root, not just the data folder, so that a file written one level up by "../" is
  // noticed too.
  const auto before = Tree(root);
  for (const Case& c : cases) {
    const fs::path zip = root / "in.zip";
    WriteFile(zip, c.zip);
    EXPECT_EQ(Import(zip), 1) << c.what;
    EXPECT_NE(err.str().find(c.mentions), std::string::npos) << c.what << ": " << err.str();
    EXPECT_NE(err.str().find("nothing was changed"), std::string::npos) << c.what << ": " << err.str();
    // The archive was not there when the tree was recorded, so it must go before the comparison.
    fs::remove(zip);
    EXPECT_EQ(Tree(root), before) << c.what << " changed the files";
  }
  // The good archive of the same make goes in: the refusals were for what they held.
  WriteFile(root / "in.zip", good);
  EXPECT_EQ(Import(root / "in.zip"), 0) << err.str();
}

TEST_F(SaveArchiveTest, ExportThenImportPutsTheSameSavesInPlaceAndKeepsTheReplacedOnes) {
  const fs::path other = root / "other";
  fs::create_directories(other);
  WriteFile(other / "brambleflit__system.bytes", System(77));
  WriteFile(other / "brambleflit_0_player.bytes", Player(40));
  WriteFile(other / "brambleflit_0_player_bk.bytes", Player(39));
  WriteFile(other / "brambleflit_5_player.bytes", {1, 2, 3});  // damaged: the game ignores it too
  std::ostringstream o, e;
  ASSERT_EQ(ExportSaves(other.string(), (root / "s.zip").string(), o, e), 0) << e.str();
  EXPECT_NE(o.str().find("exported 3 save files (slot 0)"), std::string::npos) << o.str();
  EXPECT_NE(o.str().find("left out brambleflit_5_player.bytes"), std::string::npos) << o.str();

  const auto before = Tree(root / "data");
  ASSERT_EQ(Import(root / "s.zip"), 0) << err.str();
  auto after = Tree(root / "data");
  std::string kept;
  for (const auto& [path, bytes] : after) {
    // The backup folder's full name is not known beforehand, so it is cut from a path:
    // "before-import-X/log" would give "before-import-X".
    if (path.rfind("before-import-", 0) == 0) kept = path.substr(0, path.find('/'));
  }
  ASSERT_FALSE(kept.empty());
  EXPECT_NE(out.str().find("kept in " + (root / "data" / kept).string()), std::string::npos) << out.str();
  std::map<std::string, std::vector<uint8_t>> want;
  for (const char* name : {"brambleflit__system.bytes", "brambleflit_0_player.bytes", "brambleflit_0_player_bk.bytes"})
    want[name] = ReadFile(other / name);
  want["log.txt"] = before.at("log.txt");
  want["brambleflit.lock"] = {};  // the data folder's lock, held while the import ran
  // Import replaces the whole set instead of merging: slot 2, which the archive lacks, also moves
  // into the backup folder, while log.txt stays put.
  for (const auto& [path, bytes] : before) {
    if (path != "log.txt") want[kept + "/" + path] = bytes;
  }
  EXPECT_EQ(after, want);
}

// A running game holds the data folder's lock: an import then refuses and changes nothing.
TEST_F(SaveArchiveTest, RefusesWhileTheGameHoldsTheDataFolder) {
  std::ostringstream o, e;
  ASSERT_EQ(ExportSaves((root / "data").string(), (root / "s.zip").string(), o, e), 0) << e.str();
  const int fd = ::open((root / "data" / "brambleflit.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  // A flock lock belongs to the open file, not the process, so it blocks the import even though
  // both run in this process.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  // Recorded after the lock file is created, or that file would count as a change.
  const auto before = Tree(root / "data");
  EXPECT_EQ(Import(root / "s.zip"), 1);
  EXPECT_NE(err.str().find("the game is running"), std::string::npos) << err.str();
  EXPECT_EQ(Tree(root / "data"), before);
  ::close(fd);
  // With the descriptor closed the lock is gone, and the same archive is accepted: only the lock
  // stood in the way.
  EXPECT_EQ(Import(root / "s.zip"), 0) << err.str();
}

// The real executable: a run played in one data folder, exported, imported into another and
// continued there.
TEST_F(SaveArchiveTest, ARunExportedFromOneFolderContinuesInAnother) {
  // Neither data folder is created here; the game has to cope with paths that do not exist yet.
  const std::string a = (root / "a").string(), b = (root / "b").string(), zip = (root / "run.zip").string();
  ASSERT_EQ(RunGame("--headless --data-dir " + a + " --new-game KNIGHT --slot 3 --autoplay 3 --seed 5").code, 0);
  auto there = RunGame("--headless --data-dir " + a + " --continue 3 --frames 1");
  ASSERT_EQ(there.code, 0);
  auto exported = RunGame("--data-dir " + a + " --export-saves " + zip);
  ASSERT_EQ(exported.code, 0) << exported.out;
  auto imported = RunGame("--data-dir " + b + " --import-saves " + zip);
  ASSERT_EQ(imported.code, 0) << imported.out;
  auto here = RunGame("--headless --data-dir " + b + " --continue 3 --frames 1");
  ASSERT_EQ(here.code, 0);
  const std::string line = there.out.substr(0, there.out.find('\n'));
  // Without this, two empty outputs would pass as equal below.
  EXPECT_NE(line.find("floor"), std::string::npos) << line;
  EXPECT_EQ(here.out.substr(0, here.out.find('\n')), line);
  // A command of its own: it goes without the game's options.
  EXPECT_EQ(RunGame("--headless --data-dir " + b + " --import-saves " + zip).code, 2);
}

}  // namespace
