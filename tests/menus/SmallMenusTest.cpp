// The data, give-up, go-title, input and sound menus in the running main scene, opened from the
// menu list and worked with taps and drags as a player works them.
#include "SmallMenusFixture.h"
#include "battle/HeroStatusData.h"
#include "battle/field/InputPanel.h"
#include "data/JobId.h"
#include "data/StageBgmId.h"
#include "flow/MainSceneManager.h"
#include "menus/TopDataMenu.h"
#include "menus/TopGiveUpMenu.h"
#include "menus/TopGoTitleMenu.h"
#include "menus/TopInputEditMenu.h"
#include "menus/TopKingMessageMenu.h"
#include "menus/TopSoundEditMenu.h"
#include "save/SaveFile.h"
#include "tests/SavedFiles.h"

using menutest::Shown;
using menutest::SmallMenuScene;

namespace {

// A title scene that only says it was loaded.
class StubTitleScene : public bf::Scene {
 public:
  StubTitleScene() : bf::Scene("TitleScene") {}
};

class SmallMenus : public SmallMenuScene {};

// ---- Data menu ----------------------------------------------------------------------------------

TEST_F(SmallMenus, TheDataMenuNamesTheSlotAndWritesThePlayTimeWithHoursOnlyFromOneHour) {
  struct Case {
    int slot;
    int32_t playTime;
    const char* dataNo;
    const char* time;
  };
  const Case cases[] = {
      {0, 3599, "DATA_1", "TIME 59:59"},
      {4, 3600, "DATA_5", "TIME 1:00:00"},
      {19, 359999, "DATA_20", "TIME 99:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataNo);
    if (!engine.CurrentScene()) StartAs(1, true, c.slot);
    System().mCurrentSaveIndex = c.slot;
    Player().mPlayTime = c.playTime;
    OpenFromList("BTN_DATA");
    TopDataMenu& menu = *Menus().TM_DATA_MENU;
    ASSERT_EQ(Menus().mCurrentTopMenu, &menu);
    EXPECT_EQ(Shown(menu.BF_DATA_NO), c.dataNo);
    EXPECT_EQ(Shown(menu.BF_PLAY_TIME), c.time);
    EXPECT_EQ(Shown(menu.BF_LABEL_STATUS), "STATUS");
    EXPECT_EQ(Shown(menu.BF_LABEL_RECORD), "RECORD");
    Back();
    runner.RunSeconds(0.15);
  }
}

// The share button of the data menu, in both languages: a picture of the screen and the play
// time go to the share sheet (the post page of the browser when there is none).
TEST_F(SmallMenus, TheDataMenusShareButtonSharesThePlayTimeWithAPictureOfTheScreen) {
  for (bool eng : {true, false}) {
    SCOPED_TRACE(eng ? "English" : "Japanese");
    StartAs(1, eng, 0, [] { Global::Instance().GetSystemSD().mTotalPlayTime = 3725; });
    device.shares.clear();
    OpenFromList("BTN_DATA");
    TopDataMenu& menu = *Menus().TM_DATA_MENU;
    ASSERT_EQ(Menus().mCurrentTopMenu, &menu);
    EXPECT_EQ(menutest::GlyphsOf(menu.BF_LABEL_SHARE), menutest::Glyphs(eng ? "SHARE" : "ｼｪｱ"));
    ASSERT_TRUE(menu.BTN_SHARE->ActiveInHierarchy());
    audio.ClearEvents();
    Tap(menu.BTN_SHARE);
    EXPECT_EQ(Played(SoundId::SE_USE_COIN), 1);
    runner.RunFrames(10);
    ASSERT_EQ(device.shares.size(), 1u);
    const int32_t total = Global::Instance().GetSystemSD().mTotalPlayTime;
    EXPECT_EQ(device.shares[0].text, MainSceneManager::BuildShareText(total, eng));
    EXPECT_EQ(device.shares[0].imagePath, dir.string() + "/brambleflit_ss.png");
    EXPECT_TRUE(std::filesystem::exists(dir / "brambleflit_ss.png"));
    Back();
    runner.RunSeconds(0.15);
  }
}

TEST_F(SmallMenus, TheRecordPageSavesFirstOnlyWhenASaveIsPending) {
  StartAs(1, true);
  OpenFromList("BTN_DATA");
  TopDataMenu& menu = *Menus().TM_DATA_MENU;
  audio.ClearEvents();
  ShareData& share = Global::Instance().GetShareData();

  // Nothing pending: the page opens and nothing is written.
  RemoveSaves();
  share.mPlayerDataSaveReserveFlg = false;
  Tap(menu.BTN_RECORD);
  EXPECT_EQ(Played(SoundId::SE_MENU_OPEN), 1);
  EXPECT_FALSE(PlayerFileWritten());
  EXPECT_FALSE(SystemFileWritten());
  // The page covers the menu until it is closed.
  Scene().mHelpWindow.BtnClose();

  // Pending (the hero has changed floors since the last save): all three files are written
  // before the page opens, with the hero's latest coins.
  share.mPlayerDataSaveReserveFlg = true;
  Player().mCoinNum = 77;
  Tap(menu.BTN_RECORD);
  EXPECT_TRUE(PlayerFileWritten());
  EXPECT_TRUE(SystemFileWritten());
  EXPECT_TRUE(RecordFileWritten());
  EXPECT_FALSE(share.mPlayerDataSaveReserveFlg);
  EXPECT_EQ(Played(SoundId::SE_MENU_OPEN), 2);
  PlayerSaveData saved;
  ASSERT_TRUE(SaveFile::LoadWithBackup(Global::Instance().GetPlayerSavePath(), Global::Instance().GetPlayerSaveBkPath(),
                                       saved));
  EXPECT_EQ(saved.mCoinNum, 77);
  Scene().mHelpWindow.BtnClose();

  // The status page never saves.
  RemoveSaves();
  share.mPlayerDataSaveReserveFlg = true;
  Tap(menu.BTN_STATUS);
  EXPECT_EQ(Played(SoundId::SE_MENU_OPEN), 3);
  EXPECT_FALSE(PlayerFileWritten());
  EXPECT_TRUE(share.mPlayerDataSaveReserveFlg);
  // Neither page closes the menu.
  EXPECT_EQ(Menus().mCurrentTopMenu, &menu);
}

// ---- Give-up and go-title -----------------------------------------------------------------------

TEST_F(SmallMenus, GivingUpCarriesTheHeroHomeAndTheCarriedCoinsToTheKing) {
  StartAs(1, true);
  // The hero is on B3F with 123 coins.
  Scene().mWorld.EnterFloor(3, 1);
  runner.RunSeconds(0.6);
  Player().mCoinNum = 123;
  const int64_t kings = System().GetKingsCoin();
  const int32_t revivals = System().mTotalRevivalNum;
  OpenFromList("BTN_GIVE_UP");
  TopGiveUpMenu& menu = *Menus().TM_GIVE_UP;
  ASSERT_EQ(Menus().mCurrentTopMenu, &menu);
  EXPECT_EQ(Shown(menu.BF_MSG), "BACK TO CAMP ?");
  EXPECT_EQ(Shown(menu.BF_LABEL_CANCEL), "CANCEL");
  ASSERT_NE(AudioManager::Instance().GetBgm(), SoundId::NUM);
  RemoveSaves();

  runner.Tap(menu.BTN_OK->WorldPosition());
  runner.RunFrames(2);
  // The menu folds away, the list is gone, the music stops and the return has begun with both
  // saves written and the coins donated.
  EXPECT_TRUE(Menus().mClosingFlg);
  EXPECT_FALSE(ListOpen());
  EXPECT_EQ(Played(SoundId::SE_OK), 1);
  EXPECT_EQ(AudioManager::Instance().GetBgm(), SoundId::NUM);
  EXPECT_EQ(Scene().mGameState.GetState(), GameStateManager::WARP_START_POINT);
  EXPECT_EQ(System().GetKingsCoin(), kings + 123);
  EXPECT_EQ(System().mTotalRevivalNum, revivals + 1);
  EXPECT_EQ(Player().mCoinNum, 0);
  EXPECT_EQ(Global::Instance().GetShareData().mGiveUpFloor, 3);
  EXPECT_TRUE(PlayerFileWritten());
  EXPECT_TRUE(SystemFileWritten());

  // The ride home ends at the camp, where the king thanks the hero for the coins.
  runner.RunSeconds(6.5);
  EXPECT_EQ(Player().mCurrentFloor, 0);
  EXPECT_EQ(Scene().mWorld.GetCurrentFieldId(), FieldId::CAMP);
  EXPECT_EQ(Menus().mCurrentTopMenu, Menus().TM_KING_MSG_MENU);
  EXPECT_EQ(Menus().mLastRequest, "OpenKingRespawnSerifMessageMenu false 123");
}

TEST_F(SmallMenus, GoingToTheTitleSavesBothRecordsAndLoadsTheTitle) {
  StartAs(1, true);
  engine.RegisterScene("TitleScene", [] { return std::make_unique<StubTitleScene>(); });
  Global::Instance().GetShareData().mPlayerDataSaveReserveFlg = true;
  Player().mCoinNum = 41;
  OpenFromList("BTN_TITLE");
  TopGoTitleMenu& menu = *Menus().TM_GO_TITLE;
  ASSERT_EQ(Menus().mCurrentTopMenu, &menu);
  EXPECT_EQ(Shown(menu.BF_MSG), "BACK TO TITLE ?");
  EXPECT_EQ(Shown(menu.BF_LABEL_CANCEL), "CANCEL");
  RemoveSaves();
  const std::string playerPath = Global::Instance().GetPlayerSavePath();

  Tap(menu.BTN_OK);
  EXPECT_EQ(engine.CurrentSceneName(), "TitleScene");
  EXPECT_EQ(Played(SoundId::SE_OK), 1);
  EXPECT_TRUE(SavedFileExists(playerPath));
  EXPECT_TRUE(SystemFileWritten());
  EXPECT_FALSE(Global::Instance().GetShareData().mPlayerDataSaveReserveFlg);
  PlayerSaveData saved;
  ASSERT_TRUE(SaveFile::LoadWithBackup(playerPath, Global::Instance().GetPlayerSaveBkPath(), saved));
  EXPECT_EQ(saved.mCoinNum, 41);
}

TEST_F(SmallMenus, CancellingEitherQuestionChangesNothing) {
  StartAs(1, true);
  engine.RegisterScene("TitleScene", [] { return std::make_unique<StubTitleScene>(); });
  Player().mCoinNum = 55;
  const int64_t kings = System().GetKingsCoin();
  RemoveSaves();
  for (const char* button : {"BTN_GIVE_UP", "BTN_TITLE"}) {
    SCOPED_TRACE(button);
    OpenFromList(button);
    TopMenuBase* menu = Menus().mCurrentTopMenu;
    ASSERT_TRUE(menu == Menus().TM_GIVE_UP || menu == Menus().TM_GO_TITLE);
    bf::Node* cancel = menu == Menus().TM_GIVE_UP ? Menus().TM_GIVE_UP->BTN_CANCEL : Menus().TM_GO_TITLE->BTN_CANCEL;
    audio.ClearEvents();
    Tap(cancel);
    runner.RunSeconds(0.15);
    EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), 1);
    EXPECT_EQ(Played(SoundId::SE_OK), 0);
    EXPECT_FALSE(Menus().IsOpenMenu());
    // The list stays for the next choice.
    EXPECT_TRUE(ListOpen());
    EXPECT_EQ(engine.CurrentSceneName(), "MainScene");
    EXPECT_EQ(Scene().mGameState.GetState(), GameStateManager::MAIN_GAME);
    EXPECT_EQ(Player().mCoinNum, 55);
    EXPECT_EQ(System().GetKingsCoin(), kings);
    EXPECT_FALSE(PlayerFileWritten());
    EXPECT_FALSE(SystemFileWritten());
  }
}

// ---- Input menu ---------------------------------------------------------------------------------

TEST_F(SmallMenus, TheSplitFollowsTheSliderLiveAndAThumbEitherSideOfTheNewLineSteers) {
  StartAs(1, true);
  InputPanel& panel = Scene().mInputPanel;
  OpenFromList("BTN_INPUT");
  TopInputEditMenu& menu = *Menus().TM_INPUT_EDIT;
  ASSERT_EQ(Menus().mCurrentTopMenu, &menu);
  EXPECT_EQ(Shown(menu.BF_INFO), "ADJUST TAP AREA");
  EXPECT_TRUE(panel.VISIBLE_GROUP->active);
  EXPECT_FLOAT_EQ(menu.SLIDER.GetValue(), 0.5f);
  EXPECT_EQ(Shown(menu.BF_VALUE), "50%");

  // The knob dragged three quarters of the way: the line moves to x +23 on the next frame, and
  // the knob stands on it.
  Drag(menu.SLIDER.CanvasPosOf(0.5f), menu.SLIDER.CanvasPosOf(0.75f));
  EXPECT_NEAR(menu.SLIDER.GetValue(), 0.75f, 1e-4f);
  EXPECT_NEAR(panel.GetCenterRatio(), 0.75f, 1e-4f);
  const float line = panel.IMG_INPUT_PANEL->WorldPosition().x;
  EXPECT_NEAR(line, 23.0f, 0.01f);
  EXPECT_NEAR(menu.SLIDER.KnobCanvasX(), line, 0.5f);
  EXPECT_EQ(Shown(menu.BF_VALUE), "75%");
  // Not stored yet.
  EXPECT_EQ(System().mInputCenter, 50);

  // A thumb just left of the new line (right of the screen's middle) walks left, one just
  // right of it walks right. The touches land on the bottom row, clear of the boards.
  struct Case {
    float x;
    int32_t dir;
  };
  for (const Case c : {Case{line - 6, -1}, Case{line + 4, 1}, Case{line, 1}}) {
    SCOPED_TRACE(c.x);
    runner.TouchDown({c.x, -152});
    runner.RunFrames(20);
    EXPECT_EQ(panel.GetInputDir(), c.dir);
    EXPECT_EQ(Scene().mHero.IsLeft(), c.dir < 0);
    runner.TouchUp({c.x, -152});
    runner.RunFrames(2);
    EXPECT_EQ(panel.GetInputDir(), 0);
  }

  // Closed by the back key: stored in percent, the overlay hidden, the line where it was set.
  Back();
  runner.RunSeconds(0.15);
  EXPECT_FALSE(Menus().IsOpenMenu());
  EXPECT_EQ(System().mInputCenter, 75);
  EXPECT_FALSE(panel.VISIBLE_GROUP->active);
  EXPECT_NEAR(panel.GetCenterRatio(), 0.75f, 1e-4f);

  // Opened again, the slider starts from the panel's line; a third of the way is stored as 33.
  OpenFromList("BTN_INPUT");
  EXPECT_NEAR(menu.SLIDER.GetValue(), 0.75f, 1e-4f);
  Drag(menu.SLIDER.CanvasPosOf(0.75f), menu.SLIDER.CanvasPosOf(1.0f / 3));
  // Closed by opening another menu.
  OpenFromList("BTN_DATA");
  EXPECT_EQ(System().mInputCenter, 33);
  EXPECT_FALSE(panel.VISIBLE_GROUP->active);
}

// ---- Sound menu ---------------------------------------------------------------------------------

TEST_F(SmallMenus, VolumesAreHeardLiveAndStoredWhenTheMenuClosesByAnyPath) {
  StartAs(1, true);
  // The camp music plays; one effect source exists.
  const SoundId::ID music = AudioManager::Instance().GetBgm();
  ASSERT_EQ(music, SoundId::BGM_CAMP);
  struct Case {
    const char* how;
    float seTo;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"close button", 70, [&] { Tap(Menus().TM_SOUND_EDIT->BTN_CLOSE); }},
      {"back key", 30, [&] { Back(); }},
      {"another menu", 90, [&] { OpenFromList("BTN_INPUT"); }},
  };
  float se = 50, bgm = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    OpenFromList("BTN_SOUND");
    TopSoundEditMenu& menu = *Menus().TM_SOUND_EDIT;
    ASSERT_EQ(Menus().mCurrentTopMenu, &menu);
    EXPECT_FLOAT_EQ(menu.SLIDER_SE.GetValue(), se);
    EXPECT_FLOAT_EQ(menu.SLIDER_BGM.GetValue(), bgm);

    // The effect knob dragged, the music stepped down once.
    audio.ClearEvents();
    Drag(menu.SLIDER_SE.CanvasPosOf(se), menu.SLIDER_SE.CanvasPosOf(c.seTo));
    se = c.seTo;
    EXPECT_NEAR(AudioManager::Instance().GetSeVolume(), se / 100, 1e-4f);
    EXPECT_NEAR(DeviceVolume(SoundId::SE_MENU_OPEN), se / 100, 1e-4f);
    Tap(menu.BTN_BGM_MINUS);
    bgm -= 10;
    EXPECT_NEAR(AudioManager::Instance().GetBgmVolume(), bgm / 100, 1e-4f);
    EXPECT_NEAR(DeviceVolume(music), bgm / 100, 1e-4f);
    // The step's click is heard at the effect volume.
    EXPECT_EQ(Played(SoundId::SE_OK), 1);
    EXPECT_EQ(Shown(menu.BF_VALUE_SE), std::to_string(static_cast<int>(se)));
    EXPECT_EQ(Shown(menu.BF_VALUE_BGM), std::to_string(static_cast<int>(bgm)));
    // Only the closing stores them.
    EXPECT_NE(System().mSeVolume, static_cast<int>(se));
    c.close();
    runner.RunSeconds(0.15);
    EXPECT_NE(Menus().mCurrentTopMenu, &menu);
    EXPECT_EQ(System().mSeVolume, static_cast<int>(se));
    EXPECT_EQ(System().mBgmVolume, static_cast<int>(bgm));
    if (Menus().IsOpenMenu()) {
      Menus().CloseMenu();
      runner.RunSeconds(0.15);
    }
    se = static_cast<float>(System().mSeVolume);
    bgm = static_cast<float>(System().mBgmVolume);
  }
}

TEST_F(SmallMenus, StepsLandOnTheTenGridAndStopAtTheEnds) {
  StartAs(1, true);
  OpenFromList("BTN_SOUND");
  TopSoundEditMenu& menu = *Menus().TM_SOUND_EDIT;
  struct Case {
    float from;
    bool up;
    float to;
  };
  const Case cases[] = {{47, true, 50}, {47, false, 40}, {50, false, 40}, {95, true, 100}, {100, true, 100},
                        {3, false, 0},  {0, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    menu.SLIDER_SE.SetValue(c.from);
    Tap(c.up ? menu.BTN_SE_PLUS : menu.BTN_SE_MINUS);
    EXPECT_FLOAT_EQ(menu.SLIDER_SE.GetValue(), c.to);
    EXPECT_NEAR(AudioManager::Instance().GetSeVolume(), c.to / 100, 1e-4f);
  }
  // A slider left between whole numbers is stored rounded.
  menu.SLIDER_BGM.SetValue(62.5f);
  Back();
  runner.RunSeconds(0.15);
  EXPECT_EQ(System().mBgmVolume, 63);
  EXPECT_EQ(System().mSeVolume, 0);
}

TEST_F(SmallMenus, OnlyAMinstrelHasTheMusicButtonWhichStepsThroughTheStageTunes) {
  StartAs(1, true);
  OpenFromList("BTN_SOUND");
  EXPECT_FALSE(Menus().TM_SOUND_EDIT->BTN_BGM->active);
  // The same hero once the minstrel's skill is learnt.
  MenuHeroStatus().mSkillLevelMap[JobId::MINSTREL] = 1;
  OpenFromList("BTN_SOUND");
  TopSoundEditMenu& menu = *Menus().TM_SOUND_EDIT;
  ASSERT_TRUE(menu.BTN_BGM->active);
  Player().SetStageBgmId(StageBgmId::CHALLENGE);
  struct Case {
    StageBgmId::ID next;
    SoundId::ID music;
  };
  for (const Case c : {Case{StageBgmId::ANXIETY, SoundId::BGM_ANXIETY}, Case{StageBgmId::BRAVE, SoundId::BGM_BRAVE},
                       Case{StageBgmId::TRIAL, SoundId::BGM_TRIAL}}) {
    SCOPED_TRACE(c.next);
    audio.ClearEvents();
    Tap(menu.BTN_BGM);
    EXPECT_EQ(Player().GetStageBgmId(), c.next);
    EXPECT_EQ(AudioManager::Instance().GetBgm(), c.music);
    EXPECT_EQ(audio.Count(bf::HeadlessAudioDevice::Event::PLAY, SoundId::GetResourcePath(c.music)), 1);
    EXPECT_EQ(Played(SoundId::SE_OK), 1);
  }
  // A stored tune outside the five counts as the first, so the next is the second.
  Player().mStageBgmId = 9;
  Tap(menu.BTN_BGM);
  EXPECT_EQ(Player().GetStageBgmId(), StageBgmId::TRIAL);
}

TEST_F(SmallMenus, AMinstrelsRunShowsTheMusicButton) {
  StartAs(JobId::MINSTREL, true);
  ASSERT_GT(MenuHeroStatus().GetSkillLevel(JobId::MINSTREL), 0);
  OpenFromList("BTN_SOUND");
  EXPECT_TRUE(Menus().TM_SOUND_EDIT->BTN_BGM->active);
}

}  // namespace
