// A data folder that turns full or read-only in the middle of a run: the automatic player goes
// on playing, the failure is logged once rather than at every save, the save files already on
// the disk stay exactly as they were, and saving works again once the disk takes writes again.
//
// Running as root makes chmod useless, so the failing disk is a file service in front of the
// real one that refuses every change (a write leaves half its bytes behind, as a full disk does).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Run.h"
#include "autoplay/AutoPlayer.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessRunner.h"
#include "save/Global.h"
#include "save/PlayerSaveData.h"
#include "save/SaveFile.h"
#include "save/SaveWriter.h"

namespace {

namespace fs = std::filesystem;

// The saves' file work runs on the save writer's thread: the switch and the counts are atomic,
// and the test waits for the writer (SaveWriter::Flush) before it looks at the files or turns
// the disk full or fine.
class FailingDisk : public bf::DiskFileSystem {
 public:
  std::atomic<bool> failing{false};
  std::atomic<int> refused{0};
  std::atomic<int> mainRenames{0};  // completed saves: a temporary file renamed to its main name

  bool WriteAll(const std::string& path, std::span<const uint8_t> bytes) override {
    if (!failing) return DiskFileSystem::WriteAll(path, bytes);
    ++refused;
    DiskFileSystem::WriteAll(path, bytes.first(bytes.size() / 2));
    return false;
  }
  bool Remove(const std::string& path) override {
    if (!failing || !Exists(path)) return DiskFileSystem::Remove(path);
    ++refused;
    return false;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    if (failing) {
      ++refused;
      return false;
    }
    bool ok = DiskFileSystem::Rename(from, to);
    if (ok && from.ends_with(SaveFile::TEMP_SUFFIX)) ++mainRenames;
    return ok;
  }
  bool MakeDirs(const std::string& path) override { return failing ? fs::is_directory(path) : DiskFileSystem::MakeDirs(path); }
};

std::map<std::string, std::vector<uint8_t>> SaveFiles(const fs::path& dir) {
  std::map<std::string, std::vector<uint8_t>> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (!name.ends_with(".bytes")) continue;
    out[name] = *bf::DiskFileSystem().ReadAll(e.path().string());
  }
  return out;
}

int SaveLogLines(const bf::LogCapture& log) {
  int n = 0;
  for (const std::string& line : log.Lines())
    if (line.rfind("save:", 0) == 0 || line.rfind("file:", 0) == 0) ++n;
  return n;
}

TEST(FullDisk, TheRunGoesOnTheSavesStayIntactAndSavingResumes) {
  const fs::path dir = fs::temp_directory_path() / ("bf_fulldisk_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  bf::Log::SetStderr(false);
  FailingDisk disk;
  bf::FileSystem::Set(&disk);
  bf::FakeDevice device;
  device.SetDataFolder(dir.string());
  bf::Device::Set(&device);
  Global::ResetInstance();
  {
    bf::Engine engine;
    Options opt;
    opt.newGameJob = "KNIGHT";
    opt.slot = 1;
    ASSERT_TRUE(StartGame(opt, engine));
    bf::HeadlessRunner runner(engine, &device);
    AutoPlayer player(runner);
    player.Begin();
    // Plays until the run has saved after its start (the new game itself is the first save).
    auto playUntilSaves = [&](int saves, long maxFrames) {
      const int start = disk.mainRenames;
      long frames = 0;
      while (disk.mainRenames - start < saves && frames < maxFrames) {
        player.Step(engine);
        runner.Step();
        ++frames;
      }
      return disk.mainRenames - start >= saves;
    };
    ASSERT_TRUE(playUntilSaves(2, 60L * 60 * 60)) << "the run never saved in an hour of play";

    SaveWriter::Get().Flush();
    const auto before = SaveFiles(dir);
    ASSERT_TRUE(before.count("brambleflit_1_player.bytes"));
    disk.failing = true;
    bf::LogCapture log;
    const int32_t playTimeBefore = Global::Instance().GetPlayerSD()->mPlayTime;
    // Long enough for several saves to be tried and refused.
    for (long i = 0; i < 60L * 60 * 20 && !runner.QuitRequested(); ++i) {
      player.Step(engine);
      runner.Step();
    }
    SaveWriter::Get().Flush();
    EXPECT_GT(disk.refused, 3) << "the run tried no save while the disk was full";
    EXPECT_GT(Global::Instance().GetPlayerSD()->mPlayTime, playTimeBefore) << "the run stopped";
    EXPECT_EQ(SaveLogLines(log), 1) << "a full disk is logged at every save";
    EXPECT_EQ(SaveFiles(dir), before) << "a refused save changed a save file";

    disk.failing = false;
    log.Clear();
    EXPECT_TRUE(playUntilSaves(1, 60L * 60 * 60)) << "no save after the disk took writes again";
    SaveWriter::Get().Flush();
    EXPECT_TRUE(log.Contains("save: saving works again")) << "the recovery is not logged";
    PlayerSaveData loaded;
    ASSERT_TRUE(SaveFile::LoadWithBackup(Global::Instance().GetPlayerSavePath(),
                                         Global::Instance().GetPlayerSaveBkPath(), loaded));
    EXPECT_GT(loaded.mPlayTime, playTimeBefore) << "the save after the recovery holds the old state";
  }
  Global::ResetInstance();
  bf::Device::Set(nullptr);
  bf::FileSystem::Set(nullptr);
  bf::Log::SetStderr(true);
  fs::remove_all(dir);
}

// The real disk's own lines: a folder that cannot take files (here one that is not there,
// which stops root as well) is reported at the first refused write only, until a write works.
TEST(FullDisk, TheDiskReportsARefusedWriteOnceUntilAWriteWorks) {
  const fs::path dir = fs::temp_directory_path() / ("bf_refused_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string refused = (dir / "gone" / "a.bytes").string();
  const std::string fine = (dir / "b.bytes").string();
  const uint8_t bytes[] = {1, 2, 3};
  bf::DiskFileSystem disk;
  bf::Log::SetStderr(false);
  bf::LogCapture log;
  auto fileLines = [&] {
    int n = 0;
    for (const std::string& line : log.Lines()) n += line.rfind("file:", 0) == 0;
    return n;
  };
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(disk.WriteAll(refused, bytes));
  EXPECT_FALSE(disk.Rename(refused, fine));
  EXPECT_EQ(fileLines(), 1) << "every refused write is logged";
  EXPECT_TRUE(disk.WriteAll(fine, bytes));
  EXPECT_TRUE(log.Contains("file: writing works again"));
  log.Clear();
  EXPECT_FALSE(disk.WriteAll(refused, bytes));
  EXPECT_EQ(fileLines(), 1) << "a new outage after a good write is not logged";
  EXPECT_TRUE(disk.WriteAll(fine, bytes));

  // A read-only folder still lets a file already there be rewritten while every rename is
  // refused: that rewrite is no sign that the folder works again. (A rename onto a folder
  // stands in for the refusal, which root gets too.)
  const std::string leftover = (dir / "c.bytes.tmp").string();
  const std::string blocked = (dir / "blocked").string();
  fs::create_directories(fs::path(blocked) / "inside");
  ASSERT_TRUE(disk.WriteAll(leftover, bytes));
  log.Clear();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(disk.WriteAll(leftover, bytes));
    EXPECT_FALSE(disk.Rename(leftover, blocked));
  }
  EXPECT_EQ(fileLines(), 1) << "a rewrite of a file already there is taken for a working folder";
  EXPECT_TRUE(disk.Rename(leftover, (dir / "c.bytes").string()));
  EXPECT_TRUE(log.Contains("file: writing works again"));
  bf::Log::SetStderr(true);
  fs::remove_all(dir);
}

}  // namespace
