// Spending status points: one a tap in the status-point menu (opened from the list or by a
// level-up with its banner), several a tap on the batch board, and the automatic plan on its
// board, all in the running main scene.
#include "MenuSceneFixture.h"
#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "data/GameConst.h"
#include "menus/AutoPointBoard.h"
#include "menus/BatchPointBoard.h"
#include "presentation/StringConvertUtil.h"

using menutest::MenuScene;
using menutest::Shown;

namespace {

class StatusPoints : public MenuScene {
 protected:
  void SetUp() override { StartRun(); }
  HeroStatusData& Hero() { return MenuHeroStatus(); }
  TopStatusPointMenu& Menu() { return *Menus().TM_STATUS_POINT; }
  PlayerSaveData& Player() { return *Global::Instance().GetPlayerSD(); }
  // From the list, as the player does: menu button, then "LvUP", then the unfold.
  void OpenFromList() {
    Tap(Menus().TOP_MENU_LIST_BOARD->BTN_MENU);
    Tap(Find("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/BTN_STATUS_PT"));
    runner.RunSeconds(0.15);
    ASSERT_EQ(Menus().mCurrentTopMenu, &Menu());
  }
  // A node made in the scene for a board that the help page will hold.
  bf::Node* Page() {
    bf::Node* page = Scene().Root().CreateChild("TEST_PAGE");
    page->position = {0, 60};
    return page;
  }
};

TEST_F(StatusPoints, TheLastFreePointFoldsTheMenuAway) {
  Hero().mFreeStatusPoint = 2;
  const int32_t str = Hero().GetStatusPoint(StatusTypeId::STR);
  const int32_t vit = Hero().GetStatusPoint(StatusTypeId::VIT);
  const int32_t hpMax = Hero().mHpMax;
  OpenFromList();
  EXPECT_EQ(Shown(Menu().BF_POINT), "> 2pt");
  EXPECT_EQ(Shown(Menu().BF_LABEL), "FREE POINT");
  EXPECT_EQ(Shown(Menu().BF_DETAIL_LABEL), "INFO");

  Tap(Menu().BTN_STATUS[0]);
  EXPECT_EQ(Hero().GetStatusPoint(StatusTypeId::STR), str + 1);
  EXPECT_EQ(Hero().mFreeStatusPoint, 1);
  EXPECT_EQ(Shown(Menu().BF_POINT), "> 1pt");
  EXPECT_EQ(Played(SoundId::SE_STATUS_UP), 1);
  EXPECT_FALSE(Menus().mClosingFlg);

  Tap(Menu().BTN_STATUS[1]);
  EXPECT_EQ(Hero().GetStatusPoint(StatusTypeId::VIT), vit + 1);
  EXPECT_GT(Hero().mHpMax, hpMax);
  EXPECT_EQ(Hero().mFreeStatusPoint, 0);
  EXPECT_EQ(Played(SoundId::SE_STATUS_UP), 2);
  runner.RunSeconds(0.15);
  EXPECT_FALSE(Menus().IsOpenMenu());
  EXPECT_FALSE(Menu().IsShownTopMenu());
}

TEST_F(StatusPoints, WithoutFreePointsEveryStatusButtonIsRefused) {
  Hero().mFreeStatusPoint = 0;
  int32_t before[5];
  for (int i = 0; i < 5; ++i) before[i] = Hero().GetStatusPoint(static_cast<StatusTypeId::ID>(i + 1));
  OpenFromList();
  EXPECT_EQ(Shown(Menu().BF_POINT), "> 0pt");
  for (bf::Node* button : Menu().BTN_STATUS) Tap(button);
  EXPECT_EQ(Played(SoundId::SE_NG), 5);
  EXPECT_EQ(Played(SoundId::SE_STATUS_UP), 0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Hero().GetStatusPoint(static_cast<StatusTypeId::ID>(i + 1)), before[i]);
  // Refusals do not close the menu.
  EXPECT_EQ(Menus().mCurrentTopMenu, &Menu());
  EXPECT_FALSE(Menus().mClosingFlg);
}

TEST_F(StatusPoints, AStatusAtItsLimitIsRefusedWhileTheOthersStillTakePoints) {
  Hero().mFreeStatusPoint = 3;
  Hero().SetStatusPoint(StatusTypeId::LUK, GameConst::MAX_STATUS_POINT);
  OpenFromList();
  Tap(Menu().BTN_STATUS[4]);
  EXPECT_EQ(Played(SoundId::SE_NG), 1);
  EXPECT_EQ(Hero().mFreeStatusPoint, 3);
  Tap(Menu().BTN_STATUS[3]);
  EXPECT_EQ(Played(SoundId::SE_STATUS_UP), 1);
  EXPECT_EQ(Hero().mFreeStatusPoint, 2);
}

TEST_F(StatusPoints, ALevelUpWithoutAPlanOpensTheMenuWithTheBanner) {
  Player().mAutoPointNum = 0;
  Hero().mCurrentExp = 0;
  Hero().mNextLevelExp = 5;
  Scene().mHero.AddExp(5);
  EXPECT_EQ(Menus().mCurrentTopMenu, &Menu());
  ASSERT_TRUE(Menu().LEVELUP_PRINT->active);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);
  EXPECT_FLOAT_EQ(Menu().mLevelupEffectCount, 2.0f);

  // For a second the banner stands; the caption takes a new light colour every 0.1 s.
  runner.RunSeconds(0.3);
  const bf::Color first = Menu().LevelUpLabelColor();
  for (float c : {first.r, first.g, first.b}) {
    EXPECT_GE(c, 0.5f);
    EXPECT_LE(c, 1.0f);
  }
  EXPECT_EQ(first.a, 1.0f);
  EXPECT_EQ(Menu().LevelUpScreenOpacity(), 1.0f);
  ASSERT_TRUE(runner.Screenshot(std::string(BF_BINARY_DIR) + "/tests/menus_status_point.png"));
  ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/menus_status_point_x3.png", 3));
  runner.RunSeconds(0.2);
  EXPECT_NE(Menu().LevelUpLabelColor(), first);

  // Then the caption fades over half a second, then the band.
  runner.RunSeconds(0.75);  // 1.25 s in: 0.75 s left
  EXPECT_NEAR(Menu().LevelUpLabelColor().a, 0.5f, 0.05f);
  EXPECT_EQ(Menu().LevelUpScreenOpacity(), 1.0f);
  runner.RunSeconds(0.5);  // 0.25 s left
  EXPECT_EQ(Menu().LevelUpLabelColor().a, 0.0f);
  EXPECT_NEAR(Menu().LevelUpScreenOpacity(), 0.5f, 0.05f);
  runner.RunSeconds(0.3);
  EXPECT_FALSE(Menu().LEVELUP_PRINT->active);
  EXPECT_EQ(Menu().mLevelupEffectCount, 0.0f);
  // The menu itself stays for the points.
  EXPECT_EQ(Menus().mCurrentTopMenu, &Menu());

  // Opened from the list the banner is not shown.
  Menus().CloseMenu();
  runner.RunSeconds(0.15);
  OpenFromList();
  EXPECT_FALSE(Menu().LEVELUP_PRINT->active);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);
}

TEST_F(StatusPoints, ABatchIsTakenWholeOrRefusedWhole) {
  BatchPointBoard board;
  board.TOP_STATUS_POINT_MENU = &Menu();
  board.Build(Page(), Menu().BF_POINT->IMG_GLYPH);
  struct Case {
    const char* name;
    int32_t free, points, value;
    bool accepted;
  };
  const Case cases[] = {
      {"more than the free points", 9, 100, 10, false},
      {"exactly the free points", 10, 100, 10, true},
      {"past the limit", 50, GameConst::MAX_STATUS_POINT - 9, 10, false},
      {"up to the limit", 50, GameConst::MAX_STATUS_POINT - 10, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hero().mFreeStatusPoint = c.free;
    Hero().SetStatusPoint(StatusTypeId::INT, c.points);
    board.InitBatchPointBoard();
    audio.ClearEvents();
    // The "+10" button of the INT row, tapped.
    Tap(Find("TEST_PAGE/BATCH_POINT_BOARD/BTN_ADD_INT_10"));
    const int32_t free = c.accepted ? c.free - c.value : c.free;
    const int32_t points = c.accepted ? c.points + c.value : c.points;
    EXPECT_EQ(Hero().mFreeStatusPoint, free);
    EXPECT_EQ(Hero().GetStatusPoint(StatusTypeId::INT), points);
    EXPECT_EQ(Played(c.accepted ? SoundId::SE_STATUS_UP : SoundId::SE_NG), 1);
    EXPECT_EQ(board.TXT_LBL_INT->text->text,
              "ＩＮＴ　　\n" + StringConvertUtil::ConvHalf2Full(std::to_string(points)));
    EXPECT_EQ(board.TXT_FREE_POINT->text->text, StringConvertUtil::ConvHalf2Full(std::to_string(free)) + "ＰＴ");
  }
  EXPECT_EQ(BatchPointBoard::CreateStatusLabel(StatusTypeId::STR, 12), "ＳＴＲ　　\r\n１２");
  EXPECT_EQ(BatchPointBoard::CreateFreePointLabel(7, false), "のこり　７");
}

TEST_F(StatusPoints, ABatchThatSpendsTheLastPointsLeavesTheMenuOpenAndRefreshesIt) {
  BatchPointBoard board;
  board.TOP_STATUS_POINT_MENU = &Menu();
  board.Build(Page(), Menu().BF_POINT->IMG_GLYPH);
  Hero().mFreeStatusPoint = 10;
  OpenFromList();
  board.BtnAddSpd(10);
  EXPECT_EQ(Hero().mFreeStatusPoint, 0);
  EXPECT_EQ(Shown(Menu().BF_POINT), "> 0pt");
  runner.RunSeconds(0.2);
  EXPECT_EQ(Menus().mCurrentTopMenu, &Menu());
}

TEST_F(StatusPoints, ThePlanSpendsEachLevelByTheLevelRisenFromAndTheMarkerNamesTheNext) {
  PlayerSaveData& p = Player();
  p.mAutoPointNum = 2;
  p.SetAutoPoint(0, StatusTypeId::STR);
  p.SetAutoPoint(1, StatusTypeId::VIT);
  HeroStatusData& st = Hero();
  st.mLevel = 7;
  st.mCurrentExp = 0;
  st.mNextLevelExp = 10;
  st.mFreeStatusPoint = 0;
  const int32_t str = st.GetStatusPoint(StatusTypeId::STR);
  const int32_t vit = st.GetStatusPoint(StatusTypeId::VIT);
  Scene().mHero.AddExp(10 + GameCalcUtil::CalcLevelUpExp(8));
  ASSERT_EQ(st.mLevel, 9);
  // Level 7 -> entry 1 (VIT), level 8 -> entry 0 (STR); no menu opens.
  EXPECT_EQ(st.GetStatusPoint(StatusTypeId::VIT), vit + 1);
  EXPECT_EQ(st.GetStatusPoint(StatusTypeId::STR), str + 1);
  EXPECT_EQ(st.mFreeStatusPoint, 0);
  EXPECT_FALSE(Menus().IsOpenMenu());
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);

  AutoPointBoard board;
  board.Build(Page(), Menu().BF_POINT->IMG_GLYPH);
  board.InitAutoPointBoard();
  ASSERT_EQ(board.LIST_AUTO_BTN.size(), 5u);
  EXPECT_TRUE(board.NEXT_ICON->active);
  // Level 9 mod 2 = entry 1.
  EXPECT_EQ(board.NEXT_ICON->position.y, -17.0f * 1 + 3);
  EXPECT_EQ(board.BoardHeight(), 17.0f * 2 + 23);
}

TEST_F(StatusPoints, ThePlanBoardKeepsEntriesBeyondTheCountAndStepsEachEntryByItself) {
  PlayerSaveData& p = Player();
  p.mAutoPointNum = 3;
  p.SetAutoPoint(0, StatusTypeId::ZERO);  // never set
  p.SetAutoPoint(1, StatusTypeId::VIT);
  p.SetAutoPoint(2, StatusTypeId::LUK);
  AutoPointBoard board;
  board.Build(Page(), Menu().BF_POINT->IMG_GLYPH);
  board.InitAutoPointBoard();
  auto& list = board.LIST_AUTO_BTN;
  ASSERT_EQ(list.size(), 5u);
  // An entry never set shows STR and is stored as STR at once.
  EXPECT_EQ(Shown(list[0]->BF_LABEL), "STR");
  EXPECT_EQ(p.GetAutoPoint(0), StatusTypeId::STR);
  EXPECT_EQ(Shown(list[2]->BF_LABEL), "LUK");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(list[i]->NODE->active, i < 3) << i;
    if (i < 3) {
      EXPECT_EQ(list[i]->NODE->position.y, -17.0f * static_cast<float>(i)) << i;
    }
  }

  // A tap on a copied entry steps that entry only: LUK wraps round to STR.
  Tap(list[2]->NODE);
  EXPECT_EQ(p.GetAutoPoint(2), StatusTypeId::STR);
  EXPECT_EQ(Shown(list[2]->BF_LABEL), "STR");
  EXPECT_EQ(p.GetAutoPoint(1), StatusTypeId::VIT);
  Tap(list[1]->NODE);
  EXPECT_EQ(p.GetAutoPoint(1), StatusTypeId::INT);
  EXPECT_EQ(Shown(list[1]->BF_LABEL), "INT");
  EXPECT_EQ(Shown(list[0]->BF_LABEL), "STR");

  // Fewer entries in use: the hidden one keeps its status and shows it when back in use.
  Tap(board.BTN_NUM_MINUS);
  EXPECT_EQ(p.mAutoPointNum, 2);
  EXPECT_FALSE(list[2]->NODE->active);
  p.SetAutoPoint(2, StatusTypeId::SPD);
  Tap(board.BTN_NUM_PLUS);
  EXPECT_EQ(p.mAutoPointNum, 3);
  EXPECT_TRUE(list[2]->NODE->active);
  EXPECT_EQ(Shown(list[2]->BF_LABEL), "SPD");

  // The count stays within 0 to 5.
  audio.ClearEvents();
  for (int i = 0; i < 3; ++i) Tap(board.BTN_NUM_PLUS);
  EXPECT_EQ(p.mAutoPointNum, 5);
  EXPECT_EQ(Played(SoundId::SE_NG), 1);
  for (int i = 0; i < 6; ++i) Tap(board.BTN_NUM_MINUS);
  EXPECT_EQ(p.mAutoPointNum, 0);
  EXPECT_EQ(Played(SoundId::SE_NG), 2);
  EXPECT_FALSE(board.NEXT_ICON->active);
  EXPECT_EQ(board.BoardHeight(), 23.0f);
}

}  // namespace
