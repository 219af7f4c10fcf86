// The menu manager's one-menu rule: folds and unfolds of 0.1 s, changes during a fold, the
// floor-bound menus, the monster info giving way, and, in the running main scene, the menu
// button, the list's buttons, the touches a menu takes and the back key's order.
#include <functional>
#include <vector>

#include "MenuSceneFixture.h"
#include "battle/MonsterStatusData.h"
#include "menus/TopDataMenu.h"
#include "menus/TopGiveUpMenu.h"
#include "menus/TopGoTitleMenu.h"
#include "menus/TopMonsterInfoMenu.h"
#include "menus/TopMenuListBoard.h"
#include "menus/TopStatusPointMenu.h"
#include "tests/FrameChecks.h"

using menutest::MenuScene;

namespace {

// A menu that writes its open and close processes into a shared log.
template <class Base>
struct Recording : Base {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void SubTopMenuOpenProcess() override { log->push_back("open " + tag); }
  void SubTopMenuCloseProcess() override { log->push_back("close " + tag); }
};

// A manager with every menu built on plain nodes; the data, give-up and go-title menus record.
class ManagerTest : public MenuScene {
 protected:
  ManagerTest() {
    a.log = b.log = c.log = &log;
    a.tag = "A";
    b.tag = "B";
    c.tag = "C";
    m.TM_DATA_MENU = &a;
    m.TM_GIVE_UP = &b;
    m.TM_GO_TITLE = &c;
    glyph.AddImage();
    m.Build(&root, &glyph, &bottom);
  }
  float Fold(const TopMenuBase& menu) const { return menu.ROOT->scale.y; }
  void Step(float dt, int times = 1) {
    for (int i = 0; i < times; ++i) m.UpdateTopMenuManager(dt);
  }
  std::vector<std::string> log;
  Recording<TopDataMenu> a;
  Recording<TopGiveUpMenu> b;
  Recording<TopGoTitleMenu> c;
  bf::Node root{"ROOT"}, bottom{"BOTTOM"}, glyph{"IMG_GLYPH"};
  TopMenuManager m;
};

using Log = std::vector<std::string>;

TEST_F(ManagerTest, AChangeFoldsTheOldMenuAwayThenUnfoldsTheNew) {
  m.OpenDataMenu();
  // From no menu the new one is current at once, shown flat.
  EXPECT_EQ(log, (Log{"open A"}));
  EXPECT_EQ(m.mCurrentTopMenu, &a);
  EXPECT_TRUE(a.IsShownTopMenu());
  EXPECT_FLOAT_EQ(Fold(a), 0.0f);
  Step(0.05f);
  EXPECT_FLOAT_EQ(Fold(a), 0.5f);
  Step(0.05f);
  EXPECT_FLOAT_EQ(Fold(a), 1.0f);
  EXPECT_EQ(m.mMenuChangeCount, 0.0f);

  m.OpenGiveUpMenu();
  // A folds away and stays the current menu while it does.
  EXPECT_TRUE(m.mClosingFlg);
  EXPECT_FLOAT_EQ(Fold(a), 1.0f);
  Step(0.05f);
  EXPECT_FLOAT_EQ(Fold(a), 0.5f);
  EXPECT_EQ(m.mCurrentTopMenu, &a);
  EXPECT_TRUE(m.IsOpenMenu());
  EXPECT_FALSE(b.IsShownTopMenu());
  EXPECT_EQ(log, (Log{"open A"}));
  Step(0.05f);
  // After 0.1 s: A's close process, everything hidden, B's open process, B shown flat.
  EXPECT_EQ(log, (Log{"open A", "close A", "open B"}));
  EXPECT_FALSE(a.IsShownTopMenu());
  EXPECT_TRUE(b.IsShownTopMenu());
  EXPECT_EQ(m.mCurrentTopMenu, &b);
  EXPECT_FLOAT_EQ(Fold(b), 0.0f);
  Step(0.05f, 2);
  EXPECT_FLOAT_EQ(Fold(b), 1.0f);
  EXPECT_FLOAT_EQ(b.ROOT->scale.x, 1.0f);

  m.CloseMenu();
  Step(0.05f);
  EXPECT_TRUE(m.IsOpenMenu());
  Step(0.05f);
  EXPECT_FALSE(m.IsOpenMenu());
  EXPECT_FALSE(b.IsShownTopMenu());
  EXPECT_EQ(log.back(), "close B");
}

TEST_F(ManagerTest, AChangeDuringAFoldCompletesThePendingOneAtOnce) {
  m.OpenDataMenu();
  Step(0.05f, 2);
  m.OpenGiveUpMenu();
  Step(0.05f);
  log.clear();
  m.OpenGoTitleMenu();
  // In this one call A closes and B opens; B then folds away towards C from full height.
  EXPECT_EQ(log, (Log{"close A", "open B"}));
  EXPECT_EQ(m.mCurrentTopMenu, &b);
  EXPECT_EQ(m.mNextTopMenu, &c);
  EXPECT_TRUE(m.mClosingFlg);
  EXPECT_FLOAT_EQ(Fold(b), 1.0f);
  Step(0.05f, 2);
  EXPECT_EQ(log, (Log{"close A", "open B", "close B", "open C"}));
  EXPECT_EQ(m.mCurrentTopMenu, &c);
}

TEST_F(ManagerTest, OpeningTheCurrentMenuFoldsItAndRunsItsOpenProcessAgain) {
  m.OpenDataMenu();
  Step(0.05f, 2);
  m.OpenDataMenu();
  EXPECT_TRUE(m.mClosingFlg);
  Step(0.05f, 2);
  EXPECT_EQ(log, (Log{"open A", "close A", "open A"}));
  EXPECT_FLOAT_EQ(Fold(a), 0.0f);
}

TEST_F(ManagerTest, LeavingAFloorClosesOnlyTheFloorBoundMenus) {
  MonsterStatusData monster;
  struct Case {
    const char* name;
    std::function<void()> open;
    bool closes;
  };
  const Case cases[] = {
      {"status point", [&] { m.OpenStatusPointMenu(false); }, false},
      {"shop", [&] { m.OpenShopMenuByGoodsType(nullptr, TopMenuManager::GOODS_ITEM); }, true},
      {"sound", [&] { m.OpenSoundEditMenu(); }, false},
      {"input", [&] { m.OpenInputEditMenu(); }, false},
      {"monster info", [&] { m.OpenMonsterInfoMenu(monster); }, true},
      {"give up", [&] { m.OpenGiveUpMenu(); }, false},
      {"go title", [&] { m.OpenGoTitleMenu(); }, false},
      {"king", [&] { m.OpenKingRespawnSerifMessageMenu(false, 0); }, true},
      {"data", [&] { m.OpenDataMenu(); }, false},
      {"warp", [&] { m.OpenWarpMenu(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m.CloseMenu();
    Step(0.1f, 3);
    ASSERT_FALSE(m.IsOpenMenu());
    c.open();
    Step(0.1f, 2);
    TopMenuBase* opened = m.mCurrentTopMenu;
    ASSERT_NE(opened, nullptr);
    m.CloseMenuByMoveFloor();
    Step(0.1f, 2);
    EXPECT_EQ(m.mCurrentTopMenu, c.closes ? nullptr : opened);
    EXPECT_EQ(opened->IsShownTopMenu(), !c.closes);
  }
}

TEST_F(ManagerTest, TheMonsterInfoOpensOnlyOverNothingAndGivesWayToTheList) {
  MonsterStatusData first, second;
  first.mHpNow = 5;
  second.mHpNow = 9;
  // Another menu is current: a hit opens nothing.
  m.OpenStatusPointMenu(false);
  Step(0.1f, 2);
  m.OpenMonsterInfoMenu(first);
  Step(0.1f, 2);
  EXPECT_EQ(m.mCurrentTopMenu, m.TM_STATUS_POINT);
  m.CloseMenu();
  Step(0.1f, 2);
  // The list is open: nothing either.
  m.TOP_MENU_LIST_BOARD->OpenTopMenuListBoard();
  m.OpenMonsterInfoMenu(first);
  EXPECT_FALSE(m.IsOpenMenu());
  m.TOP_MENU_LIST_BOARD->CloseTopMenuListBoard();
  // Over nothing it opens; a second monster's hit does not replace the first.
  m.OpenMonsterInfoMenu(first);
  Step(0.1f, 2);
  m.OpenMonsterInfoMenu(second);
  EXPECT_TRUE(m.IsOpenMonsterInfoMenu());
  EXPECT_EQ(m.TM_MONSTER_INFO->mNowHp, 5);
  EXPECT_FALSE(m.mClosingFlg);
  // The menu button opens the list and the resting monster info folds away.
  m.BtnOpenCloseTopMenuListBoard();
  EXPECT_TRUE(m.TOP_MENU_LIST_BOARD->IsOpenTopMenuListBoard());
  Step(0.1f, 2);
  EXPECT_FALSE(m.IsOpenMenu());
  // While it folds towards another menu it is not "the monster info" any more: the list
  // leaves that change alone.
  m.TOP_MENU_LIST_BOARD->CloseTopMenuListBoard();
  m.OpenMonsterInfoMenu(first);
  Step(0.1f, 2);
  m.OpenDataMenu();
  EXPECT_FALSE(m.IsOpenMonsterInfoMenu());
  m.BtnOpenCloseTopMenuListBoard();
  Step(0.1f, 2);
  EXPECT_EQ(m.mCurrentTopMenu, &a);
}

// ---- In the main scene ------------------------------------------------------------------------

TEST_F(MenuScene, TheMenuButtonOpensTheListWhoseButtonsChangeMenus) {
  StartRun();
  TopMenuManager& menus = Menus();
  TopMenuListBoard& list = *menus.TOP_MENU_LIST_BOARD;
  // The menu button lies in the bottom row, at the left: over the panel, it takes the touch.
  bf::Node* hit = engine.HitTest({-72, -147});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "BTN_MENU");
  Tap(list.BTN_MENU);
  EXPECT_TRUE(list.IsOpenTopMenuListBoard());
  EXPECT_EQ(Played(SoundId::SE_MENU_OPEN), 1);
  EXPECT_EQ(menutest::Shown(list.BF_BTN_LABEL_STATUS_PT), "LvUP");
  EXPECT_EQ(menutest::Shown(list.BF_BTN_LABEL_GIVE_UP), "GIVEUP");

  Tap(Find("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/BTN_STATUS_PT"));
  EXPECT_EQ(Played(SoundId::SE_MENU_OPEN), 2);
  runner.RunSeconds(0.2);
  EXPECT_EQ(menus.mCurrentTopMenu, menus.TM_STATUS_POINT);
  EXPECT_FLOAT_EQ(menus.TM_STATUS_POINT->ROOT->scale.y, 1.0f);
  // Pressing a list button leaves the list open.
  EXPECT_TRUE(list.IsOpenTopMenuListBoard());

  Tap(Find("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/BTN_SOUND"));
  runner.RunSeconds(0.25);
  ASSERT_TRUE(menus.IsOpenMenu());
  EXPECT_FALSE(menus.TM_STATUS_POINT->IsShownTopMenu());
  EXPECT_STREQ(menus.mCurrentTopMenu->MenuName(), "TM_SOUND_EDIT");

  // The window's close button closes it with the close sound.
  Tap(menus.mCurrentTopMenu->BTN_CLOSE);
  EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), 1);
  runner.RunSeconds(0.15);
  EXPECT_FALSE(menus.IsOpenMenu());

  // The menu button again: the list closes with the close sound.
  Tap(list.BTN_MENU);
  EXPECT_FALSE(list.IsOpenTopMenuListBoard());
  EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), 2);
}

TEST_F(MenuScene, AMenuTakesTheTouchesThatLandOnIt) {
  StartRun();
  TopMenuManager& menus = Menus();
  // The status-point window's bottom rim, where it overlaps the top of the panel.
  const bf::Vec2 onTheWindow{0, -45};
  bf::Node* hit = engine.HitTest(onTheWindow);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "IMG_INPUT_PANEL");

  menus.OpenStatusPointMenu(false);
  runner.RunSeconds(0.2);
  hit = engine.HitTest(onTheWindow);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "IMG_WINDOW");
  // A press there does not steer the hero.
  runner.TouchDown(onTheWindow);
  runner.RunFrames(3);
  EXPECT_EQ(Scene().mInputPanel.mInputDir, 0);
  runner.TouchUp(onTheWindow);
  runner.RunFrames(2);

  menus.CloseMenu();
  runner.RunSeconds(0.2);
  hit = engine.HitTest(onTheWindow);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "IMG_INPUT_PANEL");

  // The open list lies over the status board, on the panel: a touch on its rim stays there.
  Tap(menus.TOP_MENU_LIST_BOARD->BTN_MENU);
  const bf::Vec2 onTheList{-86, -100};
  hit = engine.HitTest(onTheList);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "IMG_WINDOW");
  EXPECT_EQ(hit->Parent()->name, "TOP_MENU_LIST_BOARD");
}

TEST_F(MenuScene, TheBackKeyClosesTheOptionWindowThenTheMenuThenTogglesTheList) {
  StartRun();
  TopMenuManager& menus = Menus();
  TopMenuListBoard& list = *menus.TOP_MENU_LIST_BOARD;
  // Nothing open: the back key toggles the list.
  Back();
  EXPECT_TRUE(list.IsOpenTopMenuListBoard());
  Back();
  EXPECT_FALSE(list.IsOpenTopMenuListBoard());

  Tap(list.BTN_MENU);
  Tap(Find("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/BTN_STATUS_PT"));
  runner.RunSeconds(0.2);
  Tap(Find("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/BTN_OPTION"));
  ASSERT_TRUE(menus.IsOpenOptionWindow());
  // The option window goes first; the menu stays.
  const int closes = Played(SoundId::SE_MENU_CLOSE);
  Back();
  EXPECT_FALSE(menus.IsOpenOptionWindow());
  EXPECT_EQ(menus.mCurrentTopMenu, menus.TM_STATUS_POINT);
  EXPECT_FALSE(menus.mClosingFlg);
  EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), closes + 1);
  // Then the menu, with the close sound; the list stays open.
  Back();
  EXPECT_TRUE(menus.mClosingFlg);
  EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), closes + 2);
  runner.RunSeconds(0.15);
  EXPECT_FALSE(menus.IsOpenMenu());
  EXPECT_TRUE(list.IsOpenTopMenuListBoard());
  // Then the list.
  Back();
  EXPECT_FALSE(list.IsOpenTopMenuListBoard());
}

// The list and the data menu over the field, as a player sees them (kept in build/tests/):
// the list's labels as drawn, and nothing of the status board under the list peeking out
// beside it.
TEST_F(MenuScene, TheOpenListOverTheFieldHidesTheStatusBoardUnderIt) {
  for (bool eng : {true, false}) {
    SCOPED_TRACE(eng ? "English" : "Japanese");
    if (engine.CurrentScene()) {
      engine.LoadScene("PreTitleScene");
      runner.RunFrames(2);
    }
    Global::ResetInstance();
    Global::Instance().SetEnglishFlg(eng);
    StartRun();
    Tap(Menus().TOP_MENU_LIST_BOARD->BTN_MENU);
    Tap(Find("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/BTN_DATA"));
    runner.RunSeconds(0.3);
    const std::string lang = eng ? "_en" : "_ja";
    ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/menus_list" + lang + ".png"));
    ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/menus_list_x3" + lang + ".png", 3));
    const TopMenuListBoard& list = *Menus().TOP_MENU_LIST_BOARD;
    EXPECT_EQ(menutest::GlyphsOf(list.BF_BTN_LABEL_RECORD), menutest::Glyphs(eng ? "DATA" : "ﾃﾞｰﾀ"));
    EXPECT_EQ(menutest::GlyphsOf(list.BF_BTN_LABEL_TITLE), menutest::Glyphs(eng ? "TITLE" : "ﾀｲﾄﾙﾍ"));
    // Every part of the status board (its frame aside) paints nothing while the list is open.
    for (const auto& part : Scene().mStatusBoard->GetNode()->Children()) {
      if (!part->active) continue;
      EXPECT_EQ(framecheck::PixelsDrawnBy(engine, *part).size(), 0u) << part->name << " peeks out beside the list";
    }
    // Closed again, the board is all there.
    Tap(list.BTN_MENU);
    runner.RunSeconds(0.3);
    EXPECT_GT(framecheck::PixelsDrawnBy(engine, *Scene().mStatusBoard->GetNode()->Find("BF_VALUE_HP")).size(), 10u);
  }
}

}  // namespace
