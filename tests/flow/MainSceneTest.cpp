// The main scene as the player gets it: started from a saved run, driven by frames.
#include <sstream>

#include "FlowFixture.h"
#include "save/SaveTool.h"

using flowtest::FlowTest;

namespace {
GameStateManager& StateOf(bf::Engine& e) { return static_cast<MainScene*>(e.CurrentScene())->mGameState; }
}  // namespace

TEST_F(FlowTest, NewRunEntersPlayWithTheCurtainOpen) {
  std::ostringstream out, err;
  ASSERT_EQ(NewGameFromTool(1, 3, out, err), 0) << err.str();
  RegisterGameScenes(engine);
  engine.LoadScene("MainScene");
  bf::HeadlessRunner runner(engine, &device);
  runner.Step();
  // While the scene sets up, the touch guard takes every touch.
  EXPECT_EQ(StateOf(engine).GetState(), GameStateManager::ZERO);
  bf::Node* hit = engine.HitTest({40, -100});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "IMG_TOUCH_GUARD_SCREEN");
  runner.RunSeconds(1.0);
  EXPECT_EQ(StateOf(engine).GetState(), GameStateManager::MAIN_GAME);
  // In play the same touch reaches the thumb's input panel.
  hit = engine.HitTest({40, -100});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "IMG_INPUT_PANEL");
  EXPECT_EQ(DescribeGameState(engine), "\"state\":\"MAIN_GAME\"");
  // The curtain is open: nothing black covers the field any more.
  EXPECT_EQ(static_cast<MainScene*>(engine.CurrentScene())->mCurtain->image->color.a, 0.0f);
}

TEST_F(FlowTest, MainSceneWithoutARunAsksForTheTitle) {
  RegisterGameScenes(engine);
  bf::LogCapture cap;
  engine.LoadScene("MainScene");
  bf::HeadlessRunner runner(engine, &device);
  runner.RunSeconds(0.5);
  EXPECT_EQ(engine.CurrentSceneName(), "TitleScene");
  EXPECT_FALSE(Exists("brambleflit_0_player.bytes"));
}

TEST_F(FlowTest, PreTitleSetsUpTheProcessAndAsksForTheTitle) {
  RegisterGameScenes(engine);
  bf::LogCapture cap;
  engine.LoadScene(kFirstSceneName);
  bf::HeadlessRunner runner(engine, &device);
  runner.RunFrames(2);
  EXPECT_FALSE(engine.multiTouch);
  EXPECT_EQ(engine.targetFrameRate, 60);
  EXPECT_EQ(engine.CurrentSceneName(), "TitleScene");
}
