/*
 * Checks how scene managers turn frames, key presses and application pauses into hook calls, and
 * how the main scene manager saves, shifts its groups and shares a picture. Most tests call a
 * manager's entry points by hand, some on a probe that logs its hooks, so the log shows the order
 * of the calls. The share tests step an engine instead, because a share runs as an engine routine
 * over several frames. Results are read from that log, the files in the sandbox folder and what
 * the fake device recorded.
 */
#include "FlowFixture.h"

#include "data/SoundId.h"

using flowtest::FlowTest;

namespace {

// Records the hooks of the scene frame.
struct ProbeManager : BaseSceneManager {
  // Hook names in the order they ran; clearing it between phases limits the next comparison to the
  // latest calls.
  std::vector<std::string> log;
  void SubAwake() override { log.push_back("Awake"); }
  void SubStart() override { log.push_back("Start"); }
  void SubUpdate(float) override { log.push_back("Update"); }
  void SubUpdateBySec() override { log.push_back("BySec"); }
  void SubOnPauseAction() override { log.push_back("Pause"); }
  void SubOnResumeAction() override { log.push_back("Resume"); }
  void SubBackKeyAction() override { log.push_back("Back"); }
  int Count(const std::string& s) const { return static_cast<int>(std::count(log.begin(), log.end(), s)); }
};

}  // namespace

TEST_F(FlowTest, SecondTickRunsBeforeTheFrameAndDropsTheExcess) {
  ProbeManager m;
  m.Awake();
  m.Start();
  // Start runs a BySec of its own, so the log has to be cleared before the ticks of Update can be
  // judged.
  EXPECT_EQ(m.log, (std::vector<std::string>{"Awake", "Start", "BySec"}));
  m.log.clear();
  int played = Global::Instance().GetSystemSD().mTotalPlayTime;
  m.Update(2.5f);  // one tick, not two; the rest is dropped
  EXPECT_EQ(m.log, (std::vector<std::string>{"BySec", "Update"}));
  EXPECT_EQ(m.mTimeMeter, 0.0f);
  EXPECT_EQ(Global::Instance().GetSystemSD().mTotalPlayTime, played + 1);
  m.log.clear();
  // The meter starts from 0 here. 59 frames make about 0.983 s, short of a tick; two more make
  // about 1.017 s, so float rounding near exactly 60 frames cannot decide the result.
  for (int i = 0; i < 59; ++i) m.Update(1.0f / 60);
  EXPECT_EQ(m.Count("BySec"), 0);
  for (int i = 0; i < 2; ++i) m.Update(1.0f / 60);
  EXPECT_EQ(m.Count("BySec"), 1);
}

TEST_F(FlowTest, BackKeyActsOncePerPress) {
  ProbeManager m;
  m.Start();
  engine.SetKeyHeld(bf::Key::Back, true);
  for (int i = 0; i < 30; ++i) m.Update(1.0f / 60);
  EXPECT_EQ(m.Count("Back"), 1);
  engine.SetKeyHeld(bf::Key::Back, false);
  // This frame with the key up separates the two presses; without it the test would not show a
  // release being noticed.
  m.Update(1.0f / 60);
  engine.SetKeyHeld(bf::Key::Back, true);
  m.Update(1.0f / 60);
  EXPECT_EQ(m.Count("Back"), 2);
}

TEST_F(FlowTest, ResumeWithoutPauseDoesNothing) {
  ProbeManager m;
  m.Start();
  m.OnApplicationPause(false);
  EXPECT_EQ(m.Count("Resume"), 0);
  m.OnApplicationPause(true);
  EXPECT_TRUE(m.mPauseFlg);
  m.OnApplicationPause(false);
  m.OnApplicationPause(false);
  EXPECT_EQ(m.Count("Pause"), 1);
  EXPECT_EQ(m.Count("Resume"), 1);
}

TEST_F(FlowTest, AspectCheckMovesTheGroupsOnTallScreens) {
  struct Case { int w, h; float top, bottom; };
  // The limit is a height of twice the width: 2160/1080 is exactly 2 and shifts, 2159/1080 falls
  // just short and does not. The same nodes serve every case, so going from tall to short and back
  // to tall also proves that the positions are set outright and do not add up.
  const Case cases[] = {{1080, 2160, -8, 14}, {1080, 2159, 0, 0}, {540, 960, 0, 0}, {720, 1600, -8, 14}};
  bf::Node top("TOP_GROUP"), bottom("BOTTOM_GROUP");
  MainSceneManager m;
  m.TOP_GROUP = &top;
  m.BOTTOM_GROUP = &bottom;
  for (const Case& c : cases) {
    engine.SetScreenSize(c.w, c.h);
    m.CheckAspect();
    EXPECT_EQ(top.position.y, c.top) << c.w << "x" << c.h;
    EXPECT_EQ(bottom.position.y, c.bottom) << c.w << "x" << c.h;
  }
}

TEST_F(FlowTest, PauseSavesOnlyWhenASaveIsPending) {
  LoadPlayer();
  MainSceneManager m;
  m.Start();
  m.OnApplicationPause(true);
  EXPECT_FALSE(Exists("brambleflit__system.bytes"));
  EXPECT_FALSE(Exists("brambleflit_0_player.bytes"));
  // Resuming first makes the next call a new pause and not a repeat of the one still in force.
  m.OnApplicationPause(false);
  Global::Instance().GetShareData().mPlayerDataSaveReserveFlg = true;
  m.OnApplicationPause(true);
  EXPECT_TRUE(Exists("brambleflit__system.bytes"));
  EXPECT_TRUE(Exists("brambleflit_0_player.bytes"));
  EXPECT_TRUE(Exists("brambleflit__record.bytes"));
  EXPECT_FALSE(Global::Instance().GetShareData().mPlayerDataSaveReserveFlg);
}

TEST_F(FlowTest, GoTitleSavesAndLeavesTheScene) {
  LoadPlayer().mCoinNum = 77;
  Global::Instance().GetShareData().mPlayerDataSaveReserveFlg = true;
  // This test registers no scenes, so the request for the title is looked for in the captured log;
  // the capture has to begin before the button is pressed.
  bf::LogCapture cap;
  MainSceneManager m;
  m.BtnGoTitle();
  EXPECT_TRUE(Exists("brambleflit_0_player.bytes"));
  EXPECT_TRUE(Exists("brambleflit__system.bytes"));
  EXPECT_FALSE(Global::Instance().GetShareData().mPlayerDataSaveReserveFlg);
  EXPECT_TRUE(cap.Contains("TitleScene"));
}

namespace {
// Runs a main scene manager's share through the engine's frames.
struct ShareBed {
  explicit ShareBed(bf::Engine& e) : engine(e), runner(e) {
    // An empty scene is enough to give the engine frames to run.
    engine.RegisterScene("Share", [] { return std::make_unique<bf::Scene>("Share"); });
    engine.LoadScene("Share");
  }
  bf::Engine& engine;
  bf::HeadlessRunner runner;
  // The bed never calls its Update, so a share moves on through the engine's frames alone.
  MainSceneManager manager;
};
}  // namespace

TEST_F(FlowTest, ShareFallsBackToThePostPageAndClearsItsMarker) {
  GameSettings::Links().sharePost = "https://post.test/intent/tweet";
  GameSettings::Links().shareLink = "https://get.test/g";
  Global::Instance().GetSystemSD().mTotalPlayTime = 3725;
  Global::Instance().SetEnglishFlg(true);
  // With the share sheet reporting failure, the manager has to open the post page as well.
  device.shareResult = false;
  ShareBed bed(engine);
  bed.runner.Step();
  bed.manager.BtnTweet();
  EXPECT_GT(bed.manager.mTweetWaitCount, 0.0f);
  EXPECT_EQ(Played(SoundId::GetResourcePath(SoundId::SE_USE_COIN)), 1);
  bed.manager.BtnTweet();  // a second press while it runs is refused
  EXPECT_EQ(Played(SoundId::GetResourcePath(SoundId::SE_NG)), 1);
  // Four frames are too few; the two after them make six, enough once the screenshot file exists.
  bed.runner.RunFrames(4);
  EXPECT_TRUE(device.shares.empty());  // at least five frames pass first
  bed.runner.RunFrames(2);
  ASSERT_EQ(device.shares.size(), 1u);
  EXPECT_EQ(device.shares[0].imagePath, dir.string() + "/brambleflit_ss.png");
  EXPECT_TRUE(Exists("brambleflit_ss.png"));
  EXPECT_EQ(device.shares[0].text, MainSceneManager::BuildShareText(3725, true));
  EXPECT_NE(device.shares[0].text.find("[Play time]"), std::string::npos);
  EXPECT_NE(device.shares[0].text.find(" #Brambleflit "), std::string::npos);
  ASSERT_EQ(device.openedUrls.size(), 1u);
  const std::string& url = device.openedUrls[0];
  // Searching backwards from position 0 can match at the very start alone, so this tests a prefix.
  // %5B and %5D are the square brackets, %20 the space.
  EXPECT_EQ(url.rfind("https://post.test/intent/tweet?text=%5BPlay%20time%5D", 0), 0u) << url;
  EXPECT_NE(url.find("&url=https%3A%2F%2Fget.test%2Fg"), std::string::npos) << url;
  EXPECT_NE(url.find("&hashtags=Brambleflit"), std::string::npos) << url;
  EXPECT_EQ(bed.manager.mTweetWaitCount, 0.0f);
  EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(FlowTest, ShareGoesOnWithoutTheScreenshotAfterItsWait) {
  device.shareResult = true;
  ShareBed bed(engine);
  bed.runner.Step();
  // The data folder cannot be written, so the screenshot never appears.
  device.SetDataFolder((dir / "missing" / "deeper").string());
  bed.manager.BtnTweet();
  bed.runner.RunFrames(100);
  EXPECT_TRUE(device.shares.empty());
  // The wait for the picture ends between frame 100 and frame 125, about 1.7 to 2.1 s at 60 frames
  // a second.
  bed.runner.RunFrames(25);
  ASSERT_EQ(device.shares.size(), 1u);
  EXPECT_TRUE(device.openedUrls.empty());  // the share sheet worked
  EXPECT_EQ(bed.manager.mTweetWaitCount, 0.0f);
}

TEST_F(FlowTest, JapaneseShareTextUsesItsOwnTags) {
  std::string t = MainSceneManager::BuildShareText(60, false);
  EXPECT_EQ(t.rfind("[暇時間]", 0), 0u);
  EXPECT_NE(t.find(" #ふわとこ "), std::string::npos);
  GameSettings::Links().sharePost = "https://post.test/intent/tweet";
  std::string url = MainSceneManager::BuildPostIntentUrl(60, false);
  EXPECT_FALSE(url.empty());
  // The text has spaces around its tag, so a raw one here would mean it was joined to the address
  // without encoding.
  EXPECT_EQ(url.find(' '), std::string::npos);
  // A build without a post page has no fall-back address.
  GameSettings::Links().sharePost.clear();
  EXPECT_EQ(MainSceneManager::BuildPostIntentUrl(60, false), "");
}
