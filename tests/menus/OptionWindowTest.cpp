// The option window in the running main scene: opened by the menu list's gear, its four
// switches flipped by taps, and what each switch changes on the field.
#include "SmallMenusFixture.h"
#include "battle/HeroStatusData.h"
#include "battle/field/InputPanel.h"
#include "menus/OptionWindow.h"
#include "menus/TopDataMenu.h"
#include "menus/TopMonsterInfoMenu.h"

using menutest::SmallMenuScene;

namespace {

class Options : public SmallMenuScene {
 protected:
  OptionWindow& Window() { return *Menus().OPTION_WINDOW; }
  void OpenOptions() {
    if (!ListOpen()) Tap(Menus().TOP_MENU_LIST_BOARD->BTN_MENU);
    Tap(Find("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/BTN_OPTION"));
    ASSERT_TRUE(Window().IsOpenOptionWindow());
  }
  // Flips a switch by a tap on its row, then closes the window and the list.
  void FlipByTaps(OptionWindow::SWITCH sw) {
    OpenOptions();
    Tap(Window().BTN_SWITCH[sw]);
    Tap(Window().BTN_CLOSE);
    Tap(Menus().TOP_MENU_LIST_BOARD->BTN_MENU);
    ASSERT_FALSE(Window().IsOpenOptionWindow());
    ASSERT_FALSE(ListOpen());
  }
  bf::Node* Label(OptionWindow::SWITCH sw) {
    bf::Node* labels[] = {Window().TXT_LBL_MONSTER_INFO, Window().TXT_LBL_AUTO_MOVE, Window().TXT_LBL_SHOP_UI,
                          Window().TXT_LBL_DISPLAY_EFFECT};
    return labels[sw];
  }
  bf::Node* Check(OptionWindow::SWITCH sw) {
    bf::Node* checks[] = {Window().IMG_CHECK_MONSTER_INFO, Window().IMG_CHECK_AUTO_MOVE, Window().IMG_CHECK_SHOP_UI,
                          Window().IMG_CHECK_DISPLAY_EFFECT};
    return checks[sw];
  }
  int32_t Field(OptionWindow::SWITCH sw) {
    const SystemSaveData& s = System();
    const int32_t fields[] = {s.mOptMonsterInfo, s.mOptAutoMove, s.mOptShopUi, s.mOptDisplayEffect};
    return fields[sw];
  }
  std::string Setting(OptionWindow::SWITCH sw) { return OptionWindow::Unwrapped(Label(sw)->text->text); }
  // The hero turned right by a thumb, then automatic walking switched on by its button.
  void WalkRightByItself() {
    runner.TouchDown({40, -152});
    runner.RunFrames(3);
    runner.TouchUp({40, -152});
    runner.RunFrames(2);
    Tap(Scene().mAutoButton.BTN_AUTO);
    ASSERT_TRUE(Scene().mInputPanel.IsAutoInput());
  }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      runner.Step();
    }
    return done();
  }
  // Fights three monsters of B1F by automatic walking; whether the monster info opened
  // before any monster's blow reached the hero (`opened`: whether it opened at all).
  bool InfoOpenedBeforeTheHeroWasHit(bool& opened) {
    WalkRightByItself();
    HeroStatusData& hero = MenuHeroStatus();
    const int32_t hp = hero.mHpNow;
    bool hit = false, before = false;
    opened = false;
    const int32_t kills = Player().mKillNum;
    EXPECT_TRUE(RunUntil([&] {
      hit = hit || hero.mHpNow < hp || Scene().mHero.IsKnockBack();
      if (Menus().mCurrentTopMenu == Menus().TM_MONSTER_INFO && !opened) {
        opened = true;
        before = !hit;
      }
      return Player().mKillNum >= kills + 3;
    }, 120));
    return before;
  }
  // Walks into B1F, which is a shop this time; whether automatic walking is still on there.
  bool AutoStillOnAtTheShop() {
    Player().mCoinNum = 20;
    Global::Instance().GetShareData().mDistanceToShop = 1;
    WalkRightByItself();
    EXPECT_TRUE(RunUntil([&] { return Player().mCurrentFloor == 1; }, 20));
    EXPECT_EQ(Scene().mWorld.GetCurrentFieldId(), FieldId::SHOP);
    return Scene().mInputPanel.IsAutoInput();
  }
};

TEST_F(Options, ANewRecordShowsTheDefaultsAndEverySwitchFlipsBetweenZeroAndOne) {
  StartAs(1, true);
  OpenOptions();
  EXPECT_EQ(Played(SoundId::SE_MENU_OPEN), 2);  // the list, then the gear
  struct Case {
    OptionWindow::SWITCH sw;
    const char* zeroText;
    bool zeroCheck;
    const char* oneText;
    bool oneCheck;
  };
  const Case cases[] = {
      {OptionWindow::MONSTER_INFO, "ＤＩＳＰＬＡＹ　ＩＮ　ＢＡＴＴＬＥ", true, "ＤＩＳＰＬＡＹ　ＷＨＥＮ　ＴＡＫＥ　ＤＭＧ",
       false},
      {OptionWindow::AUTO_MOVE, "ＫＥＥＰ　ＷＡＬＫＩＮＧ", true, "ＳＴＯＰ　ＡＴ　ＴＨＥ　ＳＨＯＰ", false},
      {OptionWindow::SHOP_UI, "ＣＵＲＲＥＮＴ　ＥＱＵＩＰＭＥＮＴ　ＨＩＤＥ", false,
       "ＣＵＲＲＥＮＴ　ＥＱＵＩＰＭＥＮＴ　ＳＨＯＷ", true},
      {OptionWindow::DISPLAY_EFFECT, "ＳＣＲＥＥＮ　ＳＨＡＫＥ　ＯＮ", true, "ＳＣＲＥＥＮ　ＳＨＡＫＥ　ＯＦＦ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zeroText);
    EXPECT_EQ(Field(c.sw), 0);
    EXPECT_EQ(Setting(c.sw), c.zeroText);
    EXPECT_EQ(Check(c.sw)->active, c.zeroCheck);
    audio.ClearEvents();
    Tap(Window().BTN_SWITCH[c.sw]);
    EXPECT_EQ(Played(SoundId::SE_OK), 1);
    EXPECT_EQ(Field(c.sw), 1);
    EXPECT_EQ(Setting(c.sw), c.oneText);
    EXPECT_EQ(Check(c.sw)->active, c.oneCheck);
    Tap(Window().BTN_SWITCH[c.sw]);
    EXPECT_EQ(Field(c.sw), 0);
    EXPECT_EQ(Setting(c.sw), c.zeroText);
    EXPECT_EQ(Check(c.sw)->active, c.zeroCheck);
  }
  // A field of some other value (a file from elsewhere) shows as set; the first press makes it
  // 1, which still reads as set, and only the second returns it to 0.
  System().mOptShopUi = 7;
  Tap(Window().BTN_CLOSE);
  OpenOptions();
  EXPECT_EQ(Setting(OptionWindow::SHOP_UI), "ＣＵＲＲＥＮＴ　ＥＱＵＩＰＭＥＮＴ　ＳＨＯＷ");
  Tap(Window().BTN_SWITCH[OptionWindow::SHOP_UI]);
  EXPECT_EQ(System().mOptShopUi, 1);
  EXPECT_EQ(Setting(OptionWindow::SHOP_UI), "ＣＵＲＲＥＮＴ　ＥＱＵＩＰＭＥＮＴ　ＳＨＯＷ");
  Tap(Window().BTN_SWITCH[OptionWindow::SHOP_UI]);
  EXPECT_EQ(System().mOptShopUi, 0);
}

TEST_F(Options, TheWindowLeavesTheMenuAloneAndTheBackKeyClosesItFirst) {
  StartAs(1, true);
  OpenFromList("BTN_DATA");
  OpenOptions();
  EXPECT_EQ(Menus().mCurrentTopMenu, Menus().TM_DATA_MENU);
  EXPECT_FALSE(Menus().mClosingFlg);
  audio.ClearEvents();
  Back();
  EXPECT_FALSE(Window().IsOpenOptionWindow());
  EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), 1);
  EXPECT_EQ(Menus().mCurrentTopMenu, Menus().TM_DATA_MENU);
  Back();
  runner.RunSeconds(0.15);
  EXPECT_FALSE(Menus().IsOpenMenu());
  // The world ran all along: the play time went on while the window was open.
  OpenOptions();
  const int32_t t = Player().mPlayTime;
  runner.RunSeconds(2.1);
  EXPECT_GE(Player().mPlayTime, t + 2);
}

TEST_F(Options, WithTheShakeOffKillsNeitherShakeNorStopTheField) {
  StartAs(1, true);
  FlipByTaps(OptionWindow::DISPLAY_EFFECT);
  WalkRightByItself();
  bool shook = false;
  ASSERT_TRUE(RunUntil([&] {
    shook = shook || Scene().mWorld.mShakeCount > 0 || Scene().mWorld.mStopCount > 0;
    return Player().mKillNum >= 3;
  }, 120));
  EXPECT_FALSE(shook);

  // Switched back on, the next kill shakes the field.
  FlipByTaps(OptionWindow::DISPLAY_EFFECT);
  const int32_t kills = Player().mKillNum;
  ASSERT_TRUE(RunUntil([&] {
    shook = shook || Scene().mWorld.mShakeCount > 0;
    return Player().mKillNum > kills;
  }, 120));
  runner.RunFrames(1);
  EXPECT_TRUE(shook || Scene().mWorld.mShakeCount > 0);
}

TEST_F(Options, InBattleTheHerosOwnHitsOpenTheMonsterInfo) {
  StartAs(1, true);
  bool opened = false;
  EXPECT_TRUE(InfoOpenedBeforeTheHeroWasHit(opened));
  EXPECT_TRUE(opened);
}

TEST_F(Options, WithTheSwitchSetOnlyAMonstersBlowOpensTheMonsterInfo) {
  StartAs(1, true);
  FlipByTaps(OptionWindow::MONSTER_INFO);
  bool opened = false;
  EXPECT_FALSE(InfoOpenedBeforeTheHeroWasHit(opened));
}

TEST_F(Options, AutomaticWalkingKeepsGoingIntoTheShopByDefault) {
  StartAs(1, true);
  EXPECT_TRUE(AutoStillOnAtTheShop());
}

TEST_F(Options, AutomaticWalkingStopsAtTheShopWhenTheSwitchIsSet) {
  StartAs(1, true);
  FlipByTaps(OptionWindow::AUTO_MOVE);
  EXPECT_FALSE(AutoStillOnAtTheShop());
  EXPECT_EQ(Scene().mInputPanel.GetInputDir(), 0);
}

TEST_F(Options, TheShopCompareSwitchTakesEffectWithTheNextShopMenu) {
  StartAs(1, true);
  CurrentEquipBoard& board = *Scene().mCurrentEquipBoard;
  Menus().OpenShopMenuByGoodsType(nullptr, TopMenuManager::GOODS_WEAPON);
  runner.RunSeconds(0.15);
  EXPECT_FALSE(board.IsOpen());
  // Switched on while the shop is open: the open shop stays as it was.
  FlipByTaps(OptionWindow::SHOP_UI);
  ASSERT_TRUE(Menus().IsOpenShopMenu());
  EXPECT_FALSE(board.IsOpen());
  // The next shop menu shows the hero's weapon beside it.
  Menus().OpenShopMenuByGoodsType(nullptr, TopMenuManager::GOODS_WEAPON);
  runner.RunSeconds(0.25);
  EXPECT_TRUE(Menus().IsOpenShopMenu());
  EXPECT_TRUE(board.IsOpen());
}

TEST(OptionWindowText, OnlyASettingTooLongForTheRowBreaksAtAnIdeographicSpace) {
  // A one-line setting is left alone; a long one breaks at the last space whose first line
  // still fits, and unwrapping gives the text back.
  const std::string shortText = "ＫＥＥＰ　ＷＡＬＫＩＮＧ";
  EXPECT_EQ(OptionWindow::WrapSetting(shortText, OptionWindow::SETTING_WIDTH), shortText);
  const std::string longText = "ＣＵＲＲＥＮＴ　ＥＱＵＩＰＭＥＮＴ　ＳＨＯＷ";
  EXPECT_EQ(OptionWindow::WrapSetting(longText, OptionWindow::SETTING_WIDTH), longText);
  const std::string wrapped = OptionWindow::WrapSetting(longText, 90);
  EXPECT_EQ(wrapped, "ＣＵＲＲＥＮＴ　ＥＱＵＩＰＭＥＮＴ\nＳＨＯＷ");
  EXPECT_EQ(OptionWindow::Unwrapped(wrapped), longText);
  // Without a space that helps, the text stays whole.
  EXPECT_EQ(OptionWindow::WrapSetting("ダメージをうけたときだけひょうじする", 40), "ダメージをうけたときだけひょうじする");
}

}  // namespace
