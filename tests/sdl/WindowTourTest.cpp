// The whole game in the real window, played by SDL's own mouse and key events: the title, a new
// game through the job choice, the walking lesson, the main game, a give-up, back to the title,
// and a continue. Each stop leaves a picture of the window in build/tests/tour_*.png, and the
// save files must tell the same story afterwards.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/sdl/SdlPlatform.h"
#include "flow/DataSelectButton.h"
#include "flow/GameScenes.h"
#include "flow/TitleSceneManager.h"
#include "menus/TopGiveUpMenu.h"
#include "menus/TopGoTitleMenu.h"
#include "menus/TopMenuListBoard.h"
#include "menus/TopMenuManager.h"
#include "save/Global.h"
#include "save/SaveFile.h"
#include "services/AudioManager.h"
#include "tests/GameSandboxTest.h"

namespace {

class WindowTour : public GameSandboxTest {
 protected:
  WindowTour() : GameSandboxTest("bf_tour") {}

  bool Frame() {
    device.runSeconds += 1.0 / 60;
    return platform.Pump(engine, 1.0f / 60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Frame());
  }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      if (!Frame()) return false;
    }
    return done();
  }
  // A left click at a node's centre, pressed and released a frame apart, as SDL delivers it.
  void Click(const bf::Node* node) {
    ASSERT_NE(node, nullptr);
    const bf::Vec2 c = node->WorldPosition();
    const int scale = platform.PresentScale();
    int ww = 0, wh = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(1), &ww, &wh);
    const int ox = (ww - engine.CanvasWidth() * scale) / 2, oy = (wh - engine.CanvasHeight() * scale) / 2;
    const int x = ox + static_cast<int>((c.x + engine.CanvasWidth() * 0.5f) * scale);
    const int y = oy + static_cast<int>((engine.CanvasHeight() * 0.5f - c.y) * scale);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      SDL_PushEvent(&e);
      ASSERT_TRUE(Frame());
    }
    Frames(8);
  }
  void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
    ASSERT_TRUE(Frame());
  }
  // The window as presented, saved for people to look at.
  void Shot(const char* name) {
    ASSERT_TRUE(Frame());
    const bf::RgbaImage& win = platform.WindowPixels();
    ASSERT_GT(win.width, 0);
    const std::filesystem::path out = std::filesystem::path(BF_BINARY_DIR) / "tests";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(bf::SavePng((out / (std::string("tour_") + name + ".png")).string(), win)) << name;
  }
  std::string SceneName() { return engine.CurrentSceneName(); }
  TitleScene& Title() { return *static_cast<TitleScene*>(engine.CurrentScene()); }
  MainScene& Main() { return *static_cast<MainScene*>(engine.CurrentScene()); }
  // A button of the menu list, found by its label.
  static bf::Node* ButtonOf(const BitmapFont* label) {
    bf::Node* n = label ? label->mTextObject : nullptr;
    while (n && !n->touch) n = n->Parent();
    return n;
  }
  void OpenListAndClick(const BitmapFont* label) {
    TopMenuListBoard* list = Main().mMenus.TOP_MENU_LIST_BOARD;
    ASSERT_NE(list, nullptr);
    if (!list->IsOpenTopMenuListBoard()) Click(list->BTN_MENU);
    ASSERT_TRUE(list->IsOpenTopMenuListBoard());
    Click(ButtonOf(label));
    Frames(12);  // the menu unfolds
  }

  bf::Engine engine;
  bf::SdlPlatform platform;
};

}  // namespace

TEST_F(WindowTour, TitleNewGameLessonPlayGiveUpTitleContinue) {
  bf::SdlOptions opt;
  opt.windowWidth = engine.CanvasWidth() * 3;
  opt.windowHeight = engine.CanvasHeight() * 3;
  if (!platform.Open(engine, opt)) {
    if (std::getenv("CI")) FAIL() << "no display for the SDL window (CI runs the tests under xvfb-run)";
    GTEST_SKIP() << "no display";
  }
  platform.SetReadBack(true);
  RegisterGameScenes(engine);
  engine.LoadScene(kFirstSceneName);

  // The splash gives way to the title, which lists one empty slot on a fresh data folder.
  ASSERT_TRUE(RunUntil([&] { return SceneName() == "TitleScene"; }, 10));
  Frames(60);
  Shot("1_title");
  DataSelectButton& empty = *Title().mManager.LIST_BTN_DATA_SELECT[0];
  ASSERT_TRUE(empty.IsShown());
  ASSERT_TRUE(empty.mNewFlg);

  // A new game: the job choice, then the walking lesson of the very first game.
  Click(empty.ROOT);
  ASSERT_TRUE(Title().mJobSelectBoard.IsOpenJobSelectBoard());
  Shot("2_job_choice");
  Click(Title().mJobSelectBoard.BTN_OK);
  ASSERT_TRUE(RunUntil([&] { return SceneName() == "TutorialScene"; }, 5));
  Frames(30);
  Shot("3_lesson");
  Key(SDLK_RIGHT, true);
  ASSERT_TRUE(RunUntil([&] { return SceneName() == "MainScene"; }, 15));
  Key(SDLK_RIGHT, false);

  // The main game: the camp, then down the stairs into the first fights with the arrow held.
  ASSERT_TRUE(RunUntil([&] { return Main().mGameState.GetState() == GameStateManager::MAIN_GAME; }, 5));
  Shot("4_camp");
  Main().mMenus.CloseMenu();  // the king's greeting
  Frames(12);
  Key(SDLK_RIGHT, true);
  ASSERT_TRUE(RunUntil([&] { return Global::Instance().GetPlayerSD()->mCurrentFloor >= 1; }, 20));
  Frames(360);
  Shot("5_fight");
  Key(SDLK_RIGHT, false);
  ASSERT_TRUE(RunUntil([&] { return Main().mGameState.GetState() == GameStateManager::MAIN_GAME; }, 5));
  const int coinsBefore = Global::Instance().GetPlayerSD()->mCoinNum;

  // Give up: the menu list, GIVEUP, OK; the hero is carried home and the king takes his coins.
  if (Main().mMenus.IsOpenMenu()) {
    Main().mMenus.CloseMenu();
    Frames(12);
  }
  OpenListAndClick(Main().mMenus.TOP_MENU_LIST_BOARD->BF_BTN_LABEL_GIVE_UP);
  ASSERT_EQ(Main().mMenus.mCurrentTopMenu, Main().mMenus.TM_GIVE_UP);
  Shot("6_give_up");
  Click(Main().mMenus.TM_GIVE_UP->BTN_OK);
  ASSERT_TRUE(RunUntil([&] { return Main().mGameState.GetState() == GameStateManager::WARP_WAIT; }, 5));
  Frames(60);
  Shot("7_carried_home");
  ASSERT_TRUE(RunUntil([&] { return Main().mGameState.GetState() == GameStateManager::MAIN_GAME; }, 10));
  EXPECT_EQ(Global::Instance().GetPlayerSD()->mCurrentFloor, 0);
  EXPECT_GE(Global::Instance().GetSystemSD().GetKingsCoin(), coinsBefore);

  // Back to the title through the menu list.
  if (Main().mMenus.IsOpenMenu()) {
    Main().mMenus.CloseMenu();
    Frames(12);
  }
  OpenListAndClick(Main().mMenus.TOP_MENU_LIST_BOARD->BF_BTN_LABEL_TITLE);
  ASSERT_EQ(Main().mMenus.mCurrentTopMenu, Main().mMenus.TM_GO_TITLE);
  Click(Main().mMenus.TM_GO_TITLE->BTN_OK);
  ASSERT_TRUE(RunUntil([&] { return SceneName() == "TitleScene"; }, 5));
  Frames(40);
  DataSelectButton& saved = *Title().mManager.LIST_BTN_DATA_SELECT[0];
  ASSERT_FALSE(saved.mNewFlg);
  Click(saved.ROOT);
  Shot("8_title_with_the_run");

  // Continue: the run comes back at the camp.
  Click(Title().BTN_CONTINUE);
  ASSERT_TRUE(RunUntil([&] { return SceneName() == "MainScene"; }, 5));
  ASSERT_TRUE(RunUntil([&] { return Main().mGameState.GetState() == GameStateManager::MAIN_GAME; }, 5));
  Shot("9_continued");

  // The files on disk.
  PlayerSaveData player;
  ASSERT_TRUE(SaveFile::Load(Global::Instance().GetPlayerSavePath(), player));
  EXPECT_EQ(player.mJobId, JobId::KNIGHT);
  EXPECT_EQ(player.mCurrentFloor, 0);
  EXPECT_GE(player.mMaxFloor, 1);
  EXPECT_GT(player.mKillNum, 0);
  SystemSaveData system;
  ASSERT_TRUE(SaveFile::Load(Global::Instance().GetSystemSavePath(), system));
  EXPECT_EQ(system.mTotalRevivalNum, 1);
  EXPECT_GE(system.GetKingsCoin(), coinsBefore);
  EXPECT_EQ(system.mCurrentSaveIndex, 0);
}
