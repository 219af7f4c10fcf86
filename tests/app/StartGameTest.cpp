// Every way into the game from the command line makes the same process settings as a start from
// the title: one finger, and the video ads started, so a rewarded video is there a moment later
// (the king's status-reset offer, the free taxi ride and the title's extra slot depend on it).
#include <gtest/gtest.h>

#include <sstream>

#include "app/Options.h"
#include "app/Run.h"
#include "engine/headless/HeadlessRunner.h"
#include "save/SaveTool.h"
#include "services/AdManager.h"
#include "services/OfflineAdProvider.h"
#include "services/VideoAdManager.h"
#include "tests/GameSandboxTest.h"

namespace {

class StartFromCommandLine : public GameSandboxTest {
 protected:
  StartFromCommandLine() : GameSandboxTest("bf_start") { ResetAds(); }
  ~StartFromCommandLine() override { ResetAds(); }
  static void ResetAds() {
    AdManager::ResetInstance();
    VideoAdManager::ResetInstance();
    OfflineAdProvider::Instance().Reset();
  }
};

TEST_F(StartFromCommandLine, EveryStartMakesTheTitlesProcessSettings) {
  struct Case {
    const char* how;
    Options opt;
    const char* scene;
  };
  Options newGame, chooseJob, continued, title;
  newGame.newGameJob = "KNIGHT";
  newGame.slot = 3;
  chooseJob.newGameChoose = true;
  chooseJob.slot = 5;
  continued.continueSlot = 3;
  const Case cases[] = {{"--new-game KNIGHT", newGame, "MainScene"},
                        {"--new-game choose", chooseJob, "JobSelectScene"},
                        {"--continue 3", continued, "MainScene"},
                        {"the title", title, "TitleScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ResetAds();
    bf::Engine engine;
    engine.drawEveryFrame = false;
    ASSERT_TRUE(StartGame(c.opt, engine));
    bf::HeadlessRunner runner(engine, &device);
    runner.RunSeconds(OfflineAdProvider::VIDEO_INIT_TIME + OfflineAdProvider::VIDEO_LOAD_TIME + 0.5);
    EXPECT_EQ(engine.CurrentSceneName(), c.scene);
    EXPECT_FALSE(engine.multiTouch);
    EXPECT_TRUE(VideoAdManager::Instance().IsRewardLoaded()) << "the video ads were never started";
  }
}

}  // namespace
