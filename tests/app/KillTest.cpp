// The short form of scripts/killtest.sh: the real game plays slot 0 on a real folder and is
// killed with SIGKILL at a random moment, many times over, with every save slowed down
// (BF_SLOW_SAVE_MS, see engine/FileSystem.cpp: the save writer's file work waits at every step)
// so that many kills land inside a save. After
// every kill each save file loads through the game's own loader (main file, else backup), the
// slot has lost no more than the play since the round started from it, and at the end the game
// continues from what is left.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "save/PlayerSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SaveFile.h"
#include "save/SystemSaveData.h"

namespace {

namespace fs = std::filesystem;

const std::string kGame = std::string(BF_BINARY_DIR) + "/bin/brambleflit";

// Starts the game with the slow saves and its output thrown away; returns its process id.
pid_t Start(const std::vector<std::string>& args) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::setenv("BF_SLOW_SAVE_MS", "30", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::freopen("/dev/null", "w", stdout);
  ::freopen("/dev/null", "w", stderr);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(kGame.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(kGame.c_str(), argv.data());
  ::_exit(127);
}

int Wait(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

std::string SavePath(const fs::path& dir, const char* slot, const char* kind, bool backup) {
  return (dir / (std::string("brambleflit_") + slot + "_" + kind + (backup ? "_bk" : "") + ".bytes")).string();
}

// The file the game loads: the main file, else the backup. A main file only ever comes from
// renaming a complete, flushed temporary file, so one that is there must load.
template <class T>
bool LoadKind(const fs::path& dir, const char* slot, const char* kind, T& out) {
  const std::string main = SavePath(dir, slot, kind, false);
  if (fs::exists(main)) {
    EXPECT_TRUE(SaveFile::Load(main, out)) << main << " is torn";
  }
  return SaveFile::LoadWithBackup(main, SavePath(dir, slot, kind, true), out);
}

TEST(KillTest, AKillAtAnyMomentLeavesEverySaveLoadableAndTheSlotNoOlderThanItsLastRound) {
  if (!fs::exists(kGame)) GTEST_SKIP() << "no game binary at " << kGame;
  const fs::path dir = fs::temp_directory_path() / ("bf_kill_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  bf::Log::SetStderr(false);
  std::mt19937 pick(20261223);
  // The sanitizer build plays many times slower: its kills wait longer, so that rounds still
  // land after saves as well as during them.
#if defined(__SANITIZE_ADDRESS__)
  std::uniform_int_distribution<int> delayMs(500, 6000);
#else
  std::uniform_int_distribution<int> delayMs(0, 1500);
#endif
  int32_t playTime = 0, kills = 0, deepest = 0;
  for (int round = 1; round <= 15; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string seed = std::to_string(pick() % 1000000);
    std::vector<std::string> args = {"--headless"};
    if (round == 1) {
      args.insert(args.end(), {"--new-game", "KNIGHT"});
    } else {
      args.insert(args.end(), {"--continue", "0"});
    }
    // Long enough to be still playing at the kill: the slow saves slow the save writer, not
    // the game, which plays 600 in-game minutes in well under a second.
    args.insert(args.end(), {"--autoplay", "6000", "--seed", seed, "--data-dir", dir.string()});
    const pid_t pid = Start(args);
    ASSERT_GT(pid, 0);
    if (round == 1) {
      // A kill before the new game is on the disk (player, record, then system file) leaves
      // nothing to check.
      for (int i = 0; i < 400 && !fs::exists(SavePath(dir, "", "system", false)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(pick)));
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the game stopped by itself, status " << status;
    ::kill(pid, SIGKILL);
    Wait(pid);

    SystemSaveData system;
    RecordSaveData record;
    PlayerSaveData player;
    EXPECT_TRUE(LoadKind(dir, "", "system", system)) << "the system file and its backup are lost";
    EXPECT_TRUE(LoadKind(dir, "", "record", record)) << "the record file and its backup are lost";
    ASSERT_TRUE(LoadKind(dir, "0", "player", player)) << "the player file and its backup are lost";
    EXPECT_GT(player.mJobId, 0) << "the slot no longer holds a run with a job";
    EXPECT_GE(player.mPlayTime, playTime);
    EXPECT_GE(player.mKillNum, kills);
    EXPECT_GE(player.mMaxFloor, deepest);
    playTime = player.mPlayTime;
    kills = player.mKillNum;
    deepest = player.mMaxFloor;
  }
  EXPECT_GT(playTime, 0) << "no round saved any play";
  const pid_t last = Start({"--headless", "--continue", "0", "--autoplay", "1", "--seed", "1", "--data-dir", dir.string()});
  const int status = Wait(last);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game does not continue from the saves";
  PlayerSaveData after;
  ASSERT_TRUE(LoadKind(dir, "0", "player", after));
  EXPECT_GE(after.mPlayTime, playTime);
  bf::Log::SetStderr(true);
  fs::remove_all(dir);
}

}  // namespace
