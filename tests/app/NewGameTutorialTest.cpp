// `--new-game JOB` follows the job board's rule: the first game of a fresh installation (slot 0,
// nothing cleared) starts with the walking lesson, every other new game in the dungeon.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Options.h"
#include "app/Run.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "save/Global.h"

namespace {

TEST(NewGameFromCommandLine, OnlyTheFirstGameOfSlotZeroBeforeAnyClearTakesTheLesson) {
  struct Case {
    int slot;
    int clears;
    const char* scene;
  };
  const Case cases[] = {{0, 0, "TutorialScene"}, {0, 1, "MainScene"}, {4, 0, "MainScene"}};
  bf::Log::SetStderr(false);
  for (const Case& c : cases) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("bf_newgame_" + std::to_string(::getpid()) + "_" + std::to_string(c.slot) + "_" +
                      std::to_string(c.clears));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    bf::FakeDevice device;
    device.SetDataFolder(dir.string());
    bf::Device::Set(&device);
    Global::ResetInstance();
    Global::Instance().GetSystemSD().mTotalClearNum = c.clears;
    {
      bf::Engine engine;
      Options opt;
      opt.newGameJob = "KNIGHT";
      opt.slot = c.slot;
      ASSERT_TRUE(StartGame(opt, engine));
      engine.Frame(1.0f / 60);
      EXPECT_EQ(engine.CurrentSceneName(), c.scene) << "slot " << c.slot << ", clears " << c.clears;
    }
    Global::ResetInstance();
    bf::Device::Set(nullptr);
    std::filesystem::remove_all(dir);
  }
  bf::Log::SetStderr(true);
}

}  // namespace
