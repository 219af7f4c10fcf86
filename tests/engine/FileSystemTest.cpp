// The real disk: whole files, prefixes of files and missing files.
#include "engine/FileSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <numeric>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each test a real folder named after the process id, removed with its contents in TearDown.
class DiskFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("bf-disk-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }
  fs::path dir;
  bf::DiskFileSystem disk;
};

// The expected size is the smaller of file size and limit: 10 bytes with limit 4 give 4, and 70000
// bytes with limit 70001 give 70000.
TEST_F(DiskFileSystemTest, ReadsAtMostThePrefixAskedFor) {
  struct Case { size_t fileSize, limit, expected; };
  // 70000 bytes spans more than one read chunk.
  const Case cases[] = {{0, 10, 0},         {10, 0, 0},         {10, 4, 4},         {10, 10, 10},
                        {10, SIZE_MAX, 10}, {70000, 65541, 65541}, {70000, 70001, 70000}};
  for (const Case& c : cases) {
    std::vector<uint8_t> data(c.fileSize);
    // The byte values count up and wrap after 255, so bytes read from a slightly wrong position
    // would not match.
    std::iota(data.begin(), data.end(), uint8_t{1});
    ASSERT_TRUE(disk.WriteAll(Path("f.bin"), data));
    auto got = disk.ReadPrefix(Path("f.bin"), c.limit);
    // An empty file or a limit of 0 must still give a value, an empty one, because no value is the
    // answer for a missing file.
    ASSERT_TRUE(got.has_value()) << c.fileSize << "/" << c.limit;
    EXPECT_EQ(*got, std::vector<uint8_t>(data.begin(), data.begin() + static_cast<long>(c.expected)))
        << c.fileSize << "/" << c.limit;
    EXPECT_EQ(disk.ReadAll(Path("f.bin")), data);
  }
}

TEST_F(DiskFileSystemTest, MissingFileReadsAsNothing) {
  EXPECT_FALSE(disk.ReadAll(Path("none.bin")).has_value());
  EXPECT_FALSE(disk.ReadPrefix(Path("none.bin"), 8).has_value());
  EXPECT_FALSE(disk.Exists(Path("none.bin")));
}

}  // namespace
