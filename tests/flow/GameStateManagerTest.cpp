/*
 * Drives the game's state machine through fixture frames and checks the state, curtain, touch
 * guard, sounds, saves and world calls that result. A test typically loads a player, calls
 * InitGameStateManager, runs to START_GAME or MAIN_GAME, starts a transition with MoveFloor,
 * MoveStartPoint or PlayEnding, and follows it back towards play. The fixture's logs keep growing
 * during a test, so they are cleared before a measured part wherever earlier entries would spoil
 * the count.
 */
#include "FlowFixture.h"

#include "data/SoundId.h"

using flowtest::FlowTest;
using S = GameStateManager;

namespace {
std::string Sound(SoundId::ID id) { return SoundId::GetResourcePath(id); }
}  // namespace

TEST_F(FlowTest, WithoutAPlayerTheSceneGoesBackToTheTitle) {
  bf::LogCapture cap;
  gsm.InitGameStateManager();
  EXPECT_EQ(gsm.mState, S::ZERO);
  EXPECT_EQ(gsm.CurtainOpacity(), 1.0f);
  EXPECT_TRUE(guard.active);
  RunFor(0.2f);
  EXPECT_TRUE(cap.Contains("TitleScene"));
  EXPECT_EQ(calls.Count("InitWorldManager"), 0);
  EXPECT_FALSE(Exists("brambleflit__system.bytes"));
}

TEST_F(FlowTest, StartOpensTheCurtainWhileTheWorldRuns) {
  LoadPlayer();
  gsm.InitGameStateManager();
  RunUntil(S::START_GAME);
  EXPECT_EQ(calls.Count("InitWorldManager"), 1);
  EXPECT_EQ(gsm.CurtainOpacity(), 1.0f);  // the entry frame shows the closed curtain
  EXPECT_FALSE(guard.active);
  world.updates.clear();
  gsm.UpdateGameStateManager(0.1f);
  // The curtain opens over 0.4 s, so after 0.1 s the opacity is 1 - 0.1 / 0.4 = 0.75.
  EXPECT_NEAR(gsm.CurtainOpacity(), 0.75f, 1e-5);
  EXPECT_EQ(world.updates, std::vector<float>{0.1f});
  RunUntil(S::MAIN_GAME);
  EXPECT_EQ(gsm.CurtainOpacity(), 0.0f);
}

TEST_F(FlowTest, ALongFrameAtTheStartStillRunsTheWorldThenPlayBegins) {
  LoadPlayer();
  gsm.InitGameStateManager();
  RunUntil(S::START_GAME);
  world.updates.clear();
  gsm.UpdateGameStateManager(1.0f);
  // The whole second reaches the world; entering play adds only a zero-time update.
  ASSERT_FALSE(world.updates.empty());
  EXPECT_EQ(world.updates.front(), 1.0f);
  for (size_t i = 1; i < world.updates.size(); ++i) EXPECT_EQ(world.updates[i], 0.0f);
  EXPECT_EQ(gsm.CurtainOpacity(), 0.0f);
  EXPECT_EQ(gsm.mState, S::MAIN_GAME);
}

TEST_F(FlowTest, StairsCloseTheCurtainThenEnterTheNextFloor) {
  struct Case { bool left; int from; S::STATE state; std::string enter; };
  // Going right adds a floor and enters with direction 1, going left takes one off and enters with
  // -1: from 4 that gives 5 or 3, and from 1 the left stairs reach floor 0.
  const Case cases[] = {{false, 4, S::MOVE_FLOOR_RIGHT, "EnterFloor 5 1"}, {true, 4, S::MOVE_FLOOR_LEFT, "EnterFloor 3 -1"},
                        {true, 1, S::MOVE_FLOOR_LEFT, "EnterFloor 0 -1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enter);
    PlayerSaveData& p = LoadPlayer();
    p.mCurrentFloor = c.from;
    // Lowered first, so that a reserve left by the case before cannot satisfy the check after
    // MoveFloor.
    Global::Instance().GetShareData().mPlayerDataSaveReserveFlg = false;
    gsm.InitGameStateManager();
    RunUntil(S::MAIN_GAME);
    calls.list.clear();
    audio.ClearEvents();
    gsm.MoveFloor(c.left);
    EXPECT_EQ(gsm.mState, c.state);
    EXPECT_TRUE(Global::Instance().GetShareData().mPlayerDataSaveReserveFlg);
    EXPECT_EQ(calls.Count("StopWarningAction true"), 1);
    EXPECT_EQ(Played(Sound(SoundId::SE_STAIRS)), 1);
    EXPECT_FALSE(guard.active);  // the stairs never block touches
    world.updates.clear();
    RunFor(0.2f);
    // Closing takes 0.4 s as well: 12 frames of 1/60 s make 0.2 s, and 0.2 / 0.4 = 0.5.
    EXPECT_NEAR(gsm.CurtainOpacity(), 0.5f, 0.02f);
    EXPECT_TRUE(world.updates.empty());  // the world waits behind the curtain
    RunUntil(S::START_GAME);
    EXPECT_EQ(calls.Count(c.enter), 1);
    EXPECT_EQ(gsm.CurtainOpacity(), 1.0f);
  }
}

TEST_F(FlowTest, TaxiRideWhenTheWarpMenuIsOpenWithAFare) {
  PlayerSaveData& p = LoadPlayer();
  gsm.InitGameStateManager();
  RunUntil(S::MAIN_GAME);
  menus.warpOpen = true;
  warpMenu.price = 60;  // the fare shows even when a free ride settles it later
  warpMenu.destination = 30;
  gsm.MoveFloor(false);
  EXPECT_EQ(gsm.mState, S::MOVE_FLOOR_TAXI);
  EXPECT_TRUE(guard.active);
  EXPECT_EQ(Played(Sound(SoundId::SE_DOOR_OPEN)), 1);
  EXPECT_EQ(Played(Sound(SoundId::SE_STAIRS)), 0);
  RunUntil(S::TAXI_WAIT);
  EXPECT_EQ(calls.Count("DoWarp"), 1);
  // By the time the wait begins the save already holds the destination, and the window's recorded
  // call ends with that same floor.
  EXPECT_EQ(p.mCurrentFloor, 30);
  EXPECT_EQ(calls.Count("InitWarpWaitWindow 3 30"), 1);
  EXPECT_EQ(Played(Sound(SoundId::SE_DOOR_CLOSE)), 1);
  EXPECT_EQ(AudioManager::Instance().GetBgm(), SoundId::JINGLE_REVIVAL);
  RunFor(4.0f);
  EXPECT_EQ(gsm.mState, S::TAXI_WAIT);
  ASSERT_FALSE(warpWait.ratios.empty());
  EXPECT_LT(warpWait.ratios.back(), 0.2f);
  RunUntil(S::START_GAME);
  EXPECT_EQ(calls.Count("EnterFloor 30 1"), 1);
  EXPECT_EQ(Played(Sound(SoundId::SE_DOOR_OPEN)), 2);
}

TEST_F(FlowTest, OpenWarpMenuWithoutAFareTakesTheStairs) {
  LoadPlayer();
  gsm.InitGameStateManager();
  RunUntil(S::MAIN_GAME);
  menus.warpOpen = true;
  // An open menu alone is not enough: with a fare of 0, the same MoveFloor(false) that calls a
  // taxi at 60 takes the right-hand stairs.
  warpMenu.price = 0;
  gsm.MoveFloor(false);
  EXPECT_EQ(gsm.mState, S::MOVE_FLOOR_RIGHT);
}

TEST_F(FlowTest, ReturnToCampDonatesCoinsAndSavesBeforeTheCurtainCloses) {
  PlayerSaveData& p = LoadPlayer();
  SystemSaveData& sys = Global::Instance().GetSystemSD();
  sys.AddKingsCoin(1000);
  p.mCoinNum = 345;
  p.mCurrentFloor = 17;
  p.mPrevEnterDir = 1;
  Global::Instance().GetShareData().mPlayerDataSaveReserveFlg = true;
  gsm.InitGameStateManager();
  RunUntil(S::MAIN_GAME);
  int revivals = sys.mTotalRevivalNum;
  gsm.MoveStartPoint();
  EXPECT_EQ(calls.Count("ResetCoins"), 1);
  EXPECT_EQ(sys.GetKingsCoin(), 1345);
  ShareData& share = Global::Instance().GetShareData();
  EXPECT_EQ(share.mCacheDonateCoinNum, 345);
  // The floor is noted before it is reset: mGiveUpFloor keeps 17 while mCurrentFloor becomes 0.
  EXPECT_EQ(share.mGiveUpFloor, 17);
  EXPECT_EQ(p.mCoinNum, 0);
  EXPECT_EQ(p.mCurrentFloor, 0);
  EXPECT_EQ(p.mPrevEnterDir, 0);
  EXPECT_EQ(sys.mTotalRevivalNum, revivals + 1);
  // No frame has run since MoveStartPoint, so both files were written inside that call, which also
  // used up the pending save raised in the setup.
  EXPECT_FALSE(share.mPlayerDataSaveReserveFlg);
  EXPECT_TRUE(Exists("brambleflit__system.bytes"));
  EXPECT_TRUE(Exists("brambleflit_0_player.bytes"));
  EXPECT_EQ(gsm.mState, S::WARP_START_POINT);
  EXPECT_EQ(gsm.CurtainOpacity(), 0.0f);
  EXPECT_TRUE(guard.active);
  // The curtain closes in the first 0.4 s; the stairs sound plays once after it.
  RunFor(0.2f);
  // The tolerance covers one frame more or less, which moves the opacity by (1/60) / 0.4, about
  // 0.042.
  EXPECT_NEAR(gsm.CurtainOpacity(), 0.5f, 0.05f);
  RunFor(1.0f);
  EXPECT_EQ(gsm.CurtainOpacity(), 1.0f);
  EXPECT_EQ(Played(Sound(SoundId::SE_STAIRS)), 1);
  RunUntil(S::WARP_WAIT);
  EXPECT_EQ(Played(Sound(SoundId::SE_STAIRS)), 1);
  RunUntil(S::START_GAME);
  EXPECT_EQ(calls.Count("EnterFloor 0 0"), 1);
}

TEST_F(FlowTest, EverySecondReturnShowsTheBillboardWindow) {
  PlayerSaveData& p = LoadPlayer();
  gsm.InitGameStateManager();
  RunUntil(S::MAIN_GAME);
  // Counting from 0, the three returns raise this to 1, 2 and 3, and only the even one gets the AD
  // window.
  Global::Instance().GetSystemSD().mTotalRevivalNum = 0;
  // The floors differ so that each recorded call is unique and counts as 1 without clearing the
  // list. They are set again in the loop because a return resets the current floor to 0.
  const int floors[] = {9, 12, 3};
  const WarpWaitWindow::TYPE types[] = {WarpWaitWindow::BACK_CAMP, WarpWaitWindow::BACK_CAMP_AD, WarpWaitWindow::BACK_CAMP};
  for (int i = 0; i < 3; ++i) {
    p.mCurrentFloor = floors[i];
    gsm.MoveStartPoint();
    RunUntil(S::WARP_WAIT);
    EXPECT_EQ(calls.Count("InitWarpWaitWindow " + std::to_string(types[i]) + " " + std::to_string(floors[i])), 1) << i;
    RunUntil(S::MAIN_GAME);
  }
}

TEST_F(FlowTest, HelpWindowStopsTheWorldButNotTheSecondTick) {
  LoadPlayer();
  gsm.InitGameStateManager();
  RunUntil(S::MAIN_GAME);
  help.open = true;
  world.updates.clear();
  RunFor(0.5f);
  // RunFor sends no second ticks, so this one is sent by hand and bySec must be exactly 1.
  gsm.UpdateGameStateManagerBySec();
  EXPECT_TRUE(world.updates.empty());
  EXPECT_EQ(world.bySec, 1);
  help.open = false;
  RunFor(0.1f);
  EXPECT_EQ(world.updates.size(), 6u);
}

TEST_F(FlowTest, SecondTickReachesTheWorldOnlyInPlayAndOnTheStairs) {
  LoadPlayer();
  gsm.InitGameStateManager();
  struct Step { std::function<void()> enter; S::STATE state; int bySec; };
  RunUntil(S::MAIN_GAME);
  // The steps form one run: each starts from the state the one before left, so their order
  // matters. The stairs pass the tick on although their frames give the world no updates;
  // START_GAME does the reverse.
  const Step steps[] = {
      {[] {}, S::MAIN_GAME, 1},
      {[this] { gsm.MoveFloor(false); }, S::MOVE_FLOOR_RIGHT, 1},
      {[this] { RunUntil(S::START_GAME); }, S::START_GAME, 0},
      {[this] { gsm.MoveStartPoint(); }, S::WARP_START_POINT, 0},
      {[this] { RunUntil(S::WARP_WAIT); }, S::WARP_WAIT, 0},
      {[this] { gsm.PlayEnding(); }, S::ENDING_WAIT, 0},
  };
  for (const Step& s : steps) {
    s.enter();
    ASSERT_EQ(gsm.mState, s.state);
    int before = world.bySec;
    gsm.UpdateGameStateManagerBySec();
    EXPECT_EQ(world.bySec - before, s.bySec) << S::StateName(s.state);
  }
}

TEST_F(FlowTest, EndingSlowsTheWorldClosesTheCurtainAndResumesOnTheSameFloor) {
  LoadPlayer().mCurrentFloor = 100;
  gsm.InitGameStateManager();
  RunUntil(S::MAIN_GAME);
  AudioManager::Instance().PlayBgm(SoundId::BGM_BOSS, true);
  calls.list.clear();
  gsm.PlayEnding();
  EXPECT_EQ(AudioManager::Instance().GetBgm(), SoundId::NUM);
  EXPECT_EQ(gsm.mState, S::ENDING_WAIT);
  EXPECT_TRUE(guard.active);
  world.updates.clear();
  RunFor(1.0f);
  ASSERT_GE(world.updates.size(), 2u);
  EXPECT_LT(world.updates.back(), world.updates.front());  // slow motion that runs down
  // Slow motion starts at half speed or less: a frame of 1/60 s reaches the world as at most 0.5 /
  // 60 = 0.0083 s, with 1e-6 for float rounding.
  EXPECT_LE(world.updates.front(), 0.5f / 60 + 1e-6);
  RunUntil(S::ENDING_START);
  RunFor(0.9f);
  EXPECT_EQ(gsm.CurtainOpacity(), 0.0f);  // nothing in the first half
  RunFor(0.5f);
  EXPECT_GT(gsm.CurtainOpacity(), 0.3f);
  RunUntil(S::ENDING_MAIN);
  EXPECT_EQ(calls.Count("OpenEndingWindow"), 1);
  EXPECT_FALSE(guard.active);
  RunUntil(S::START_GAME, 200);
  // With position 0, rfind tests only for the prefix. The list was cleared after play began, so an
  // entry here would mean that the ending entered a floor again.
  for (const std::string& c : calls.list) EXPECT_EQ(c.rfind("EnterFloor", 0), std::string::npos) << c;
}

TEST_F(FlowTest, WaitWindowGetsItsClosingCallBeforeTheFloorIsEntered) {
  // The wait window hides itself (and, on every second return, shows the interstitial) only
  // when it is updated with ratio 0, so the ride's last frame must still reach it.
  struct Case { const char* name; std::function<void()> start; std::string enter; };
  PlayerSaveData& p = LoadPlayer();
  // The cases share one player and one fixture, so the second closes the warp menu and sets its
  // own floor instead of inheriting floor 20 from the taxi ride.
  const Case cases[] = {
      {"taxi", [&] { menus.warpOpen = true; warpMenu.price = 40; warpMenu.destination = 20; gsm.MoveFloor(false); },
       "EnterFloor 20 1"},
      {"return", [&] { menus.warpOpen = false; p.mCurrentFloor = 8; gsm.MoveStartPoint(); }, "EnterFloor 0 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gsm.InitGameStateManager();
    RunUntil(S::MAIN_GAME);
    calls.list.clear();
    warpWait.ratios.clear();
    c.start();
    RunUntil(S::START_GAME, 2000);
    ASSERT_FALSE(warpWait.ratios.empty());
    EXPECT_EQ(warpWait.ratios.back(), 0.0f);
    EXPECT_EQ(calls.Count("HideWarpWaitWindow"), 1);
    // Gives the index of the first matching call, or the list's length if there is none, so a
    // missing hide call fails the order check too.
    auto at = [&](const std::string& s) { return std::find(calls.list.begin(), calls.list.end(), s) - calls.list.begin(); };
    ASSERT_EQ(calls.Count(c.enter), 1);
    EXPECT_LT(at("HideWarpWaitWindow"), at(c.enter));
  }
}

TEST_F(FlowTest, ATransitionStartedByTheWorldWhileTheCurtainOpensStands) {
  // The hero can turn straight back off the edge (or fall) while the curtain still opens; the
  // transition it starts must not be overwritten by the opening curtain or by the start of play.
  struct Case { const char* name; bool lastFrame; bool death; S::STATE state; };
  const Case cases[] = {{"stairs, last frame", true, false, S::MOVE_FLOOR_LEFT},
                        {"stairs, mid-way", false, false, S::MOVE_FLOOR_LEFT},
                        {"death, last frame", true, true, S::WARP_START_POINT},
                        {"death, mid-way", false, true, S::WARP_START_POINT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadPlayer().mCurrentFloor = 6;
    gsm.InitGameStateManager();
    RunUntil(S::START_GAME);
    audio.ClearEvents();
    // The hook fires inside the world's update, in the middle of UpdateGameStateManager, so the
    // state changes while that function is still running.
    world.onNextUpdate = [&] { c.death ? gsm.MoveStartPoint() : gsm.MoveFloor(true); };
    // 0.5 s is past the 0.4 s opening, so this call would otherwise go on to MAIN_GAME; 0.2 s
    // stops half way, where the opening curtain would show 0.5.
    gsm.UpdateGameStateManager(c.lastFrame ? 0.5f : 0.2f);
    EXPECT_EQ(gsm.mState, c.state);
    EXPECT_EQ(gsm.CurtainOpacity(), 0.0f);  // the new state's first picture
    EXPECT_EQ(Played(Sound(SoundId::SE_STAIRS)), c.death ? 0 : 1);
  }
}
