// The real title scene, driven by taps headless: which slots the list shows (every saved slot,
// then one empty slot — a new game within the allowance, else the unlock offer of a rewarded
// video on the offline ad provider), selecting and continuing a slot, a new game through the
// job choice, the language switch, the web links, the credits and the back key, texts in their
// boxes in both languages, and pictures of the title.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../menus/MenuSceneFixture.h"
#include "data/GameSettings.h"
#include "engine/Assets.h"
#include "engine/Font.h"
#include "data/JobId.h"
#include "data/JobParamMaster.h"
#include "flow/TitleSceneManager.h"
#include "menus/TopGoTitleMenu.h"
#include "presentation/AsciiMaster.h"
#include "save/SaveFile.h"
#include "services/AdManager.h"
#include "services/OfflineAdProvider.h"
#include "services/VideoAdManager.h"
#include "tests/FrameChecks.h"
#include "tests/GlyphReader.h"
#include "tests/SavedFiles.h"

using menutest::MenuScene;
using menutest::Glyphs;
using menutest::GlyphsOf;
using menutest::Shown;

namespace {

bool Shows(const bf::Node* n) { return n && n->ActiveInHierarchy(); }

class Title : public MenuScene {
 protected:
  Title() { ResetAds(); }
  ~Title() override { ResetAds(); }
  static void ResetAds() {
    AdManager::FORCE_INVALID_FLG = false;
    VideoAdManager::ResetInstance();
    OfflineAdProvider::Instance().Reset();
  }
  // Between the cases of a table: the title left, the last case's queued saves landed, the
  // data folder emptied and the records made afresh, as on a new installation.
  void FreshInstall() {
    if (engine.CurrentScene()) {
      engine.LoadScene("PreTitleScene");
      runner.RunFrames(1);
    }
    SaveWriter::Get().Flush();
    for (const auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    Global::ResetInstance();
  }
  SystemSaveData& System() { return Global::Instance().GetSystemSD(); }
  RecordSaveData& Record() { return Global::Instance().GetRecordSD(); }

  // A saved game in `slot`: the job's new record with a level, a floor and a play time.
  void Save(int32_t slot, int32_t job, int32_t level = 1, int32_t floor = 0, int32_t time = 0, int32_t changes = 0) {
    Global& g = Global::Instance();
    g.LoadPlayerSD(slot);
    PlayerSaveData& p = *g.GetPlayerSD();
    p.InitPlayerSaveData(JobParamMaster::GetParam(job));
    p.mLevel = level;
    p.mCurrentFloor = floor;
    p.mMaxFloor = floor;
    p.mPlayTime = time;
    p.mJobChangeNum = changes;
    g.GetShareData().mHeroStatusData.InitHeroStatusData(&p, g.GetRecordSD());
    ASSERT_TRUE(g.SavePlayerSD());
  }
  // A rewarded video loaded on the offline provider, as the pre-title scene asks for one.
  void LoadVideo() {
    // The ad layer runs on the scene's clock.
    RegisterGameScenes(engine);
    if (!engine.CurrentScene()) {
      engine.LoadScene(TitleScene::NAME);
      runner.RunFrames(1);
    }
    VideoAdManager::Instance().InitVideoAdManager(false);
    runner.RunSeconds(OfflineAdProvider::VIDEO_INIT_TIME + OfflineAdProvider::VIDEO_LOAD_TIME + 0.1);
    ASSERT_TRUE(VideoAdManager::Instance().IsRewardLoaded());
  }
  void Open() {
    RegisterGameScenes(engine);
    engine.LoadScene(TitleScene::NAME);
    runner.RunFrames(2);
    ASSERT_EQ(engine.CurrentSceneName(), TitleScene::NAME);
    runner.RunSeconds(0.6);  // the opening flash
    audio.ClearEvents();
  }
  TitleScene& Scene() { return *static_cast<TitleScene*>(engine.CurrentScene()); }
  TitleSceneManager& M() { return Scene().mManager; }
  DataSelectButton& Slot(int32_t i) { return *M().LIST_BTN_DATA_SELECT[static_cast<size_t>(i)]; }
  // The shown slots from the top down, with their kind: 'S' saved, 'N' new game, 'A' unlock offer.
  std::string ListShown() {
    std::string s;
    float lastY = 1e9f;
    for (const auto& b : M().LIST_BTN_DATA_SELECT) {
      if (!b->IsShown()) continue;
      EXPECT_LT(b->ROOT->position.y, lastY) << "slot " << b->mIndex << " out of order";
      lastY = b->ROOT->position.y;
      s += std::to_string(b->mIndex) + (b->mNewFlg ? (b->mAdFlg ? "A" : "N") : "S") + " ";
    }
    return s;
  }
};

// ---- The slot list ----------------------------------------------------------------------------

TEST_F(Title, TheListShowsEverySavedSlotThenOneEmptySlot) {
  struct Case {
    std::vector<int32_t> saved;
    int32_t coins;
    bool video;
    std::string shown;
    int32_t maxSave;  // the allowance once the title has started
  };
  const Case cases[] = {
      {{}, 0, false, "0N ", 1},                  // first start: two free jobs give one slot
      {{}, 0, true, "0N ", 1},                   // the allowance comes before the offer
      {{0}, 0, false, "0S ", 1},                 // allowance used, no video: no empty slot
      {{0}, 0, true, "0S 1A ", 1},               // ... with a video: the unlock offer
      {{0, 3}, 50, false, "0S 1N 3S ", 2},       // three jobs: two slots; slot 2 stays hidden
      {{0, 3}, 150, true, "0S 1N 3S ", 3},       // four jobs: three slots
      {{1, 2}, 0, true, "0N 1S 2S ", 1},         // the first free slot comes where it lies
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    FreshInstall();
    ResetAds();
    for (int32_t s : c.saved) Save(s, JobId::MONK);
    if (c.coins) System().AddKingsCoin(c.coins);
    if (c.video) LoadVideo();
    Open();
    EXPECT_EQ(ListShown(), c.shown);
    EXPECT_EQ(System().mMaxSaveNum, c.maxSave);
    EXPECT_EQ(M().LIST_BTN_DATA_SELECT.size(), 20u);
    // One slot under the other, 21 apart; nothing selected.
    EXPECT_EQ(M().mSelectDataIndex, -1);
    EXPECT_FALSE(Shows(M().CONTINUE_BOARD));
  }
}

TEST_F(Title, ASavedSlotShowsItsLevelJobAndMixMarkAndItsHero) {
  Save(0, JobId::NINJA, 12);
  Save(2, JobId::WIZARD, 7, 3, 60, 1);
  System().mMaxSaveNum = 1;  // no room for a new game
  Open();
  // Slot 2 was saved last: it is the current slot, marked ">".
  EXPECT_EQ(Shown(Slot(0).BF_DATA.get()), "  Lv12 NINJA");
  EXPECT_EQ(Shown(Slot(2).BF_DATA.get()), "> Lv7 WIZARD (MIX)");
  EXPECT_TRUE(Shows(Slot(0).HERO_DOLL->IMG_BODY));
  EXPECT_EQ(Slot(0).HERO_DOLL->GetHeroDollState(), HeroDoll::STATE::STAND);
  EXPECT_FALSE(Shows(Slot(1).ROOT));
}

TEST_F(Title, AWatchedVideoUnlocksOneMoreSlotAndAClosedOneNothing) {
  Save(0, JobId::KNIGHT);
  LoadVideo();
  Open();
  ASSERT_EQ(ListShown(), "0S 1A ");
  EXPECT_EQ(Shown(Slot(1).BF_DATA.get()).substr(1), " WATCH ADS FOR MORE SLOTS");
  OfflineAdProvider& ads = OfflineAdProvider::Instance();
  RemoveSavedFile(Global::Instance().GetSystemSavePath());

  // Closed before the countdown ends: nothing changes.
  Tap(Slot(1).ROOT);
  EXPECT_EQ(Played(SoundId::SE_OK), 1);
  ASSERT_EQ(ads.GetCard(), OfflineAdProvider::CARD::REWARD);
  runner.RunSeconds(1.0);
  Tap(ads.CardCloseButton());
  EXPECT_EQ(ads.GetCard(), OfflineAdProvider::CARD::NONE);
  EXPECT_TRUE(Slot(1).mAdFlg);
  EXPECT_EQ(System().mMaxSaveNum, 1);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 0);
  EXPECT_FALSE(SavedFileExists(Global::Instance().GetSystemSavePath()));

  // No video loaded yet: SE_OK then SE_NG, nothing shown.
  ASSERT_FALSE(VideoAdManager::Instance().IsRewardLoaded());
  audio.ClearEvents();
  Tap(Slot(1).ROOT);
  EXPECT_EQ(Played(SoundId::SE_OK), 1);
  EXPECT_EQ(Played(SoundId::SE_NG), 1);
  EXPECT_EQ(ads.GetCard(), OfflineAdProvider::CARD::NONE);

  // Watched to the end: one more slot, saved at once; the button is now a new-game slot.
  runner.RunSeconds(OfflineAdProvider::VIDEO_LOAD_TIME + 0.1);
  Tap(Slot(1).ROOT);
  ASSERT_EQ(ads.GetCard(), OfflineAdProvider::CARD::REWARD);
  runner.RunSeconds(OfflineAdProvider::REWARD_VIDEO_TIME + 0.1);
  Tap(ads.CardCloseButton());
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);
  EXPECT_EQ(System().mMaxSaveNum, 2);
  EXPECT_FALSE(Slot(1).mAdFlg);
  EXPECT_EQ(Shown(Slot(1).BF_DATA.get()), "  NEW DATA");
  ASSERT_TRUE(SavedFileExists(Global::Instance().GetSystemSavePath()));
  SystemSaveData saved;
  ASSERT_TRUE(SaveFile::LoadWithBackup(Global::Instance().GetSystemSavePath(),
                                       Global::Instance().GetSystemSaveBkPath(), saved));
  EXPECT_EQ(saved.mMaxSaveNum, 2);
  // It starts a new game in slot 1 through the job choice.
  Tap(Slot(1).ROOT);
  EXPECT_TRUE(Scene().mJobSelectBoard.IsOpenJobSelectBoard());
  EXPECT_EQ(System().mCurrentSaveIndex, 1);
}

// A normal visit: the title opens from the first scene before the rewarded video has loaded;
// when it arrives the list gains its unlock offer, so a second game can be started.
TEST_F(Title, TheUnlockOfferJoinsTheListWhenTheVideoArrivesAfterTheTitleOpened) {
  Save(0, JobId::KNIGHT);
  RegisterGameScenes(engine);
  engine.LoadScene(kFirstSceneName);
  runner.RunFrames(3);
  ASSERT_EQ(engine.CurrentSceneName(), TitleScene::NAME);
  ASSERT_FALSE(VideoAdManager::Instance().IsRewardLoaded());
  EXPECT_EQ(ListShown(), "0S ");
  Tap(Slot(0).ROOT);  // a slot selected meanwhile stays selected
  ASSERT_EQ(M().mSelectDataIndex, 0);
  runner.RunSeconds(OfflineAdProvider::VIDEO_INIT_TIME + OfflineAdProvider::VIDEO_LOAD_TIME + 0.1);
  ASSERT_TRUE(VideoAdManager::Instance().IsRewardLoaded());
  EXPECT_EQ(ListShown(), "0S 1A ");
  EXPECT_EQ(Shown(Slot(1).BF_DATA.get()).substr(1), " WATCH ADS FOR MORE SLOTS");
  EXPECT_EQ(M().mSelectDataIndex, 0);
  EXPECT_TRUE(Shows(M().CONTINUE_BOARD));
  // The offer plays the video.
  Tap(Slot(1).ROOT);
  EXPECT_EQ(OfflineAdProvider::Instance().GetCard(), OfflineAdProvider::CARD::REWARD);
}

// ---- Selecting, continuing, a new game -------------------------------------------------------

TEST_F(Title, TappingASlotShowsItsFloorAndTimeAndTappingAgainHidesThem) {
  Save(0, JobId::KNIGHT, 3, 0, 59);
  Save(3, JobId::MONK, 20, 12, 3723);
  System().mMaxSaveNum = 2;
  Open();
  ASSERT_EQ(ListShown(), "0S 1N 3S ");
  const float y3 = Slot(3).ROOT->position.y;
  Tap(Slot(0).ROOT);
  EXPECT_EQ(Played(SoundId::SE_OK), 1);
  EXPECT_EQ(M().mSelectDataIndex, 0);
  ASSERT_TRUE(Shows(M().CONTINUE_BOARD));
  EXPECT_EQ(Shown(M().BF_PLAY_FLOOR), "1F");
  EXPECT_EQ(Shown(M().BF_PLAY_TIME), "00:59");
  EXPECT_EQ(Slot(0).HERO_DOLL->GetHeroDollState(), HeroDoll::STATE::WALK);
  // The board opens under the slot and pushes the others down.
  EXPECT_EQ(M().CONTINUE_BOARD->position.y, Slot(0).ROOT->position.y);
  EXPECT_EQ(Slot(3).ROOT->position.y, y3 - TitleSceneManager::CONTINUE_BOARD_HEIGHT);
  Tap(Slot(3).ROOT);
  EXPECT_EQ(Shown(M().BF_PLAY_FLOOR), "B12F");
  EXPECT_EQ(Shown(M().BF_PLAY_TIME), "1:02:03");
  EXPECT_EQ(Slot(0).HERO_DOLL->GetHeroDollState(), HeroDoll::STATE::STAND);
  Tap(Slot(3).ROOT);
  EXPECT_EQ(M().mSelectDataIndex, -1);
  EXPECT_FALSE(Shows(M().CONTINUE_BOARD));
  EXPECT_EQ(Slot(3).ROOT->position.y, y3);
  // The list's height follows: header, three slots and the room under them.
  EXPECT_EQ(M().SCROLL_VIEW->scroll->contentHeight, 80 + 63 + 2 + 147);
}

TEST_F(Title, ContinueLoadsTheSlotAndTheMainScene) {
  Save(0, JobId::KNIGHT);
  Save(4, JobId::GAMBLER, 9, 7);
  Global::Instance().LoadPlayerSD(0);
  Open();
  // Nothing selected: refused.
  M().BtnContinue();
  EXPECT_EQ(Played(SoundId::SE_NG), 1);
  runner.RunFrames(2);
  EXPECT_EQ(engine.CurrentSceneName(), TitleScene::NAME);

  Tap(Slot(4).ROOT);
  RemoveSavedFile(Global::Instance().GetSystemSavePath());
  Tap(Scene().BTN_CONTINUE);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);
  EXPECT_EQ(System().mCurrentSaveIndex, 4);
  EXPECT_TRUE(SavedFileExists(Global::Instance().GetSystemSavePath()));
  runner.RunFrames(2);
  EXPECT_EQ(engine.CurrentSceneName(), "MainScene");
  EXPECT_EQ(Global::Instance().GetPlayerSD()->mJobId, JobId::GAMBLER);
  EXPECT_EQ(Global::Instance().GetPlayerSD()->mCurrentFloor, 7);
}

TEST_F(Title, ANewGameGoesThroughTheJobChoice) {
  struct Case {
    bool saved0;  // slot 0 holds a game: its NEW GAME replaces it
    int32_t clears;
    const char* started;
  };
  const Case cases[] = {{false, 0, "TutorialScene"}, {false, 1, "MainScene"}, {true, 0, "TutorialScene"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.started);
    FreshInstall();
    if (c.saved0) Save(0, JobId::MONK, 30, 40);
    System().mTotalClearNum = c.clears;
    Open();
    if (c.saved0) {
      Tap(Slot(0).ROOT);
      Tap(Scene().BTN_NEWGAME);
    } else {
      ASSERT_TRUE(Slot(0).mNewFlg);
      Tap(Slot(0).ROOT);
    }
    JobSelectBoard& board = Scene().mJobSelectBoard;
    ASSERT_TRUE(board.IsOpenJobSelectBoard());
    EXPECT_EQ(System().mCurrentSaveIndex, 0);
    // The board goes with the title once OK is tapped: what it started is read from the log.
    bf::LogCapture cap;
    Tap(board.BTN_OK);
    EXPECT_TRUE(cap.Contains(std::string("new game in slot 0 as KNIGHT -> ") + c.started));
    const PlayerSaveData& p = *Global::Instance().GetPlayerSD();
    EXPECT_EQ(p.mJobId, JobId::KNIGHT);
    EXPECT_EQ(p.mLevel, 1);
    EXPECT_EQ(p.mCurrentFloor, 0);
    // The first game of slot 0 before any clear goes through the walking lesson.
    runner.RunFrames(2);
    EXPECT_EQ(engine.CurrentSceneName(), c.started);
  }
}

// The tip strip belongs to the main scene: back at the title from the menu list, a new game's
// job board shows whole, as on a fresh start, and the strip comes back with the next game.
TEST_F(Title, BackFromAGameTheTipStripLeavesTheJobBoardWhole) {
  for (bool eng : {true, false}) {
    SCOPED_TRACE(eng ? "English" : "Japanese");
    FreshInstall();
    runner.RunFrames(2);  // the pre-title scene's own move to the title, before the game's
    Global::Instance().SetEnglishFlg(eng);
    StartRun();
    runner.RunSeconds(OfflineAdProvider::BANNER_LOAD_TIME + 0.5);
    ASSERT_TRUE(OfflineAdProvider::Instance().IsBannerShown());
    bf::Node* strip = OfflineAdProvider::Instance().BannerNode();
    // Menu list, "to the title", OK.
    Tap(Menus().TOP_MENU_LIST_BOARD->BTN_MENU);
    Tap(Find("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/BTN_TITLE"));
    runner.RunSeconds(0.3);
    MainScene& main = *static_cast<MainScene*>(engine.CurrentScene());
    ASSERT_EQ(main.mMenus.mCurrentTopMenu, main.mMenus.TM_GO_TITLE);
    Tap(main.mMenus.TM_GO_TITLE->BTN_OK);
    runner.RunFrames(2);
    ASSERT_EQ(engine.CurrentSceneName(), TitleScene::NAME);
    runner.RunSeconds(1.0);
    // A new game over the saved one (after a clear, so that it starts without the lesson).
    System().mTotalClearNum = 1;
    ASSERT_FALSE(Slot(0).mNewFlg);
    Tap(Slot(0).ROOT);
    Tap(Scene().BTN_NEWGAME);
    JobSelectBoard& board = Scene().mJobSelectBoard;
    ASSERT_TRUE(board.IsOpenJobSelectBoard());
    runner.RunFrames(20);
    const bf::Node& window = *board.ROOT->Find("WINDOW/IMG_WINDOW");
    const framecheck::PixelBox box = framecheck::BoxOf(engine, window);
    // Nothing the strip would paint lands on the board, and its bottom rows are the board's.
    const std::vector<framecheck::Pixel> onTop = framecheck::PixelsDrawnBy(engine, *strip);
    EXPECT_EQ(std::count_if(onTop.begin(), onTop.end(), [&](framecheck::Pixel p) { return box.Contains(p.x, p.y); }),
              0);
    EXPECT_FALSE(OfflineAdProvider::Instance().IsBannerShown());
    const std::vector<framecheck::Pixel> own = framecheck::PixelsDrawnBy(engine, *board.ROOT);
    int bottomRows = 0;
    for (framecheck::Pixel p : own) bottomRows += p.y >= box.y1 - 12 && p.y < box.y1;
    EXPECT_GE(bottomRows, 12 * (box.x1 - box.x0) * 9 / 10) << "the board's bottom rows are not its own";
    const std::filesystem::path out = std::filesystem::path(BF_BINARY_DIR) / "tests";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(engine.SaveFrame((out / (std::string("job_select_after_game_") + (eng ? "en" : "ja") + ".png")).string(), 3));
    // OK starts the game: the strip is back under it.
    Tap(board.BTN_OK);
    runner.RunFrames(2);
    runner.RunSeconds(1.0);
    ASSERT_EQ(engine.CurrentSceneName(), "MainScene");
    EXPECT_TRUE(OfflineAdProvider::Instance().IsBannerShown());
  }
}

// ---- Language, links, credits, back key ------------------------------------------------------

TEST_F(Title, TheLanguageSwitchChangesEveryTextAndIsKeptInTheSystemRecord) {
  Save(0, JobId::KNIGHT, 5, 0, 0, 2);
  System().mMaxSaveNum = 2;
  System().mLanguage = 1;
  RemoveSavedFile(Global::Instance().GetSystemSavePath());
  Open();
  TitleSceneManager& m = M();
  EXPECT_TRUE(Global::Instance().IsEnglish());
  Tap(Slot(0).ROOT);
  struct Text {
    BitmapFont* font;
    const char* en;
    const char* ja;
  };
  const std::vector<Text> texts = {
      {m.BF_NEWGAME_LABEL, "NEW GAME", "ﾆｭｰｹﾞｰﾑ"},
      {m.BF_CONTINUE_LABEL, "CONTINUE", "ｺﾝﾃﾆｭｰ"},
      {m.BF_PRIVACYPOLICY_LABEL, "PRIVACYPOLICY", "ﾌﾟﾗｲﾊﾞｼｰﾎﾟﾘｼｰ"},
      {m.BF_CREDIT_LABEL, "ま CREDIT", "ま ｸﾚｼﾞｯﾄ"},
      {m.BF_REVIEW_LABEL, "し REVIEW", "し ﾚﾋﾞｭｰ"},
      {m.BF_LANGUAGE_LABEL, "ENGLISH", "け ﾆﾎﾝｺﾞ"},
      {m.BF_HELP_LABEL, "こ HELP", "こ ﾍﾙﾌﾟ"},
      {Slot(0).BF_DATA.get(), "> Lv5 KNIGHT (MIX)", "> Lv5 ﾅｲﾄ (ﾐｯｸｽ)"},
      {Slot(1).BF_DATA.get(), "         NEW GAME", "          ﾆｭｰｹﾞｰﾑ"},
  };
  for (bool eng : {true, false, true}) {
    SCOPED_TRACE(eng ? "English" : "Japanese");
    if (Global::Instance().IsEnglish() != eng) Tap(Scene().BTN_LANGUAGE);
    EXPECT_EQ(Global::Instance().IsEnglish(), eng);
    EXPECT_EQ(System().mLanguage, eng ? 1 : 2);
    for (const Text& t : texts) EXPECT_EQ(GlyphsOf(t.font), Glyphs(eng ? t.en : t.ja)) << t.en;
    EXPECT_EQ(Shows(m.IMG_TITLE_LOGO_ENG), eng);
    EXPECT_EQ(Shows(m.IMG_TITLE_LOGO_JPN), !eng);
    // The selection stays, with its board.
    EXPECT_EQ(m.mSelectDataIndex, 0);
    EXPECT_TRUE(Shows(m.CONTINUE_BOARD));
  }
  // Kept in memory for the next system save; the title writes no file for it.
  EXPECT_FALSE(SavedFileExists(Global::Instance().GetSystemSavePath()));
  // The next visit to the title starts in the chosen language.
  Tap(Scene().BTN_LANGUAGE);
  Global::Instance().SetEnglishFlg(true);  // as the device's language would have it
  Open();
  EXPECT_FALSE(Global::Instance().IsEnglish());
  EXPECT_EQ(GlyphsOf(M().BF_HELP_LABEL), Glyphs("こ ﾍﾙﾌﾟ"));
}

// Help and privacy open the game's own page of the language in the browser: a file:// address
// of the copy in the asset folder, whose page is in that language.
TEST_F(Title, HelpAndPrivacyOpenTheGamesOwnPageOfTheLanguage) {
  Open();
  struct Case {
    bf::Node* TitleScene::*button;
    bool eng;
    const char* page;
  };
  const Case cases[] = {
      {&TitleScene::BTN_HELP, true, "help.en.html"},
      {&TitleScene::BTN_HELP, false, "help.ja.html"},
      {&TitleScene::BTN_PRIVACYPOLICY, true, "privacy.en.html"},
      {&TitleScene::BTN_PRIVACYPOLICY, false, "privacy.ja.html"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    if (Global::Instance().IsEnglish() != c.eng) Tap(Scene().BTN_LANGUAGE);
    device.openedUrls.clear();
    audio.ClearEvents();
    Tap(Scene().*c.button);
    ASSERT_EQ(device.openedUrls.size(), 1u);
    const std::string& url = device.openedUrls[0];
    const std::string want = std::filesystem::absolute(bf::AssetRoot() + "/pages/" + c.page).lexically_normal().string();
    ASSERT_EQ(url, "file://" + want);
    std::ifstream in(want);
    ASSERT_TRUE(in) << "no page at " << want;
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find(std::string("<html lang=\"") + (c.eng ? "en" : "ja") + "\">"), std::string::npos);
    EXPECT_EQ(Played(SoundId::SE_OK), 1);
  }
}

// The review button is there only when the build names a store page; without one the privacy
// button takes the row alone.
TEST_F(Title, TheReviewButtonOpensTheStorePageOnlyWhenTheBuildHasOne) {
  Open();
  EXPECT_FALSE(Shows(Scene().BTN_REVIEW));
  EXPECT_EQ(Scene().BTN_PRIVACYPOLICY->position.x, 0);
  TapAt(Scene().BTN_REVIEW->WorldPosition());
  EXPECT_TRUE(device.openedUrls.empty());
  GameSettings::Links().store = "https://store.test/brambleflit";
  Open();
  ASSERT_TRUE(Shows(Scene().BTN_REVIEW));
  EXPECT_NE(Scene().BTN_PRIVACYPOLICY->position.x, 0);
  Tap(Scene().BTN_REVIEW);
  ASSERT_EQ(device.openedUrls.size(), 1u);
  EXPECT_EQ(device.openedUrls[0], "https://store.test/brambleflit");
  EXPECT_EQ(Played(SoundId::SE_OK), 1);
}

// Nothing the title or its credits show names an example address, in either language; nor does
// any link the build is made with.
TEST_F(Title, NoTextShownNamesAnExampleAddress) {
  const GameLinks links = GameSettings::BuildLinks();
  for (const std::string* l : {&links.store, &links.social, &links.developer, &links.shareLink, &links.sharePost,
                               &links.creditSite})
    EXPECT_FALSE(menutest::NamesExampleAddress(*l)) << *l;
  Open();
  for (bool eng : {true, false}) {
    if (Global::Instance().IsEnglish() != eng) Tap(Scene().BTN_LANGUAGE);
    Tap(Scene().BTN_CREDIT);
    ASSERT_TRUE(Scene().mCreditBoard.IsOpenCreditBoard());
    std::vector<std::string> texts;
    menutest::ShownTexts(Scene().Root(), texts);
    ASSERT_FALSE(texts.empty());
    for (const std::string& t : texts) EXPECT_FALSE(menutest::NamesExampleAddress(t)) << t;
    TapAt({0, 0});
  }
}

TEST_F(Title, TheBackKeyClosesTheBoardOrTheCreditsElseQuits) {
  Open();
  // Credits: a tap closes them; so does the back key.
  Tap(Scene().BTN_CREDIT);
  ASSERT_TRUE(Scene().mCreditBoard.IsOpenCreditBoard());
  EXPECT_NE(Scene().mCreditBoard.TXT_LEFT->text->text.find("[CREDIT]"), std::string::npos);
  TapAt({0, 0});
  EXPECT_FALSE(Scene().mCreditBoard.IsOpenCreditBoard());
  Tap(Scene().BTN_CREDIT);
  Back();
  EXPECT_FALSE(Scene().mCreditBoard.IsOpenCreditBoard());
  EXPECT_FALSE(device.QuitRequested());
  // The job choice: the back key cancels it.
  Tap(Slot(0).ROOT);
  ASSERT_TRUE(Scene().mJobSelectBoard.IsOpenJobSelectBoard());
  audio.ClearEvents();
  Back();
  EXPECT_FALSE(Scene().mJobSelectBoard.IsOpenJobSelectBoard());
  EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), 1);
  EXPECT_FALSE(device.QuitRequested());
  EXPECT_EQ(engine.CurrentSceneName(), TitleScene::NAME);
  // Nothing open: the game ends.
  Back();
  EXPECT_TRUE(device.QuitRequested());
}

TEST_F(Title, TheLogoSwitchesTheBannerAdsOnlyOnNewerPhones) {
  struct ApiDevice : bf::FakeDevice {
    int api = 0;
    int ApiLevel() override { return api; }
  };
  Open();
  ApiDevice phone;
  phone.SetDataFolder(dir.string());
  bf::Device::Set(&phone);
  phone.api = 30;
  Tap(M().IMG_TITLE_LOGO_ENG);
  EXPECT_FALSE(AdManager::FORCE_INVALID_FLG);
  EXPECT_EQ(Played(SoundId::SE_OK), 0);
  phone.api = 31;
  Tap(M().IMG_TITLE_LOGO_ENG);
  EXPECT_TRUE(AdManager::FORCE_INVALID_FLG);
  EXPECT_EQ(M().IMG_TITLE_LOGO_JPN->image->color.g, bf::Color::Rgb255(255, 84, 72).g);
  Tap(M().IMG_TITLE_LOGO_ENG);
  EXPECT_FALSE(AdManager::FORCE_INVALID_FLG);
  EXPECT_EQ(M().IMG_TITLE_LOGO_JPN->image->color.g, 1.0f);
  bf::Device::Set(&device);
}

// ---- Texts in their boxes, pictures ----------------------------------------------------------

// How many half-width kana a text holds.
int KanaIn(const std::string& text) {
  int n = 0;
  for (char32_t c : bf::DecodeUtf8(text)) n += WideKana::FullForm(c, WideKana::PLAIN) != 0 ? 1 : 0;
  return n;
}

void ExpectInside(const BitmapFont* font, const bf::Node* box, float margin, const std::string& what) {
  const bf::Vec2 c = box->WorldPosition();
  const bf::Vec2 s = box->image->size;
  for (const bf::Node* g : font->mImageList) {
    // A wide kana's glyph is wider than the letters' box: each glyph by its own size.
    const bf::Vec2 p = g->WorldPosition();
    const float hw = g->image->size.x * 0.5f, hh = g->image->size.y * 0.5f;
    EXPECT_GE(p.x - hw, c.x - s.x * 0.5f + margin) << what;
    EXPECT_LE(p.x + hw, c.x + s.x * 0.5f - margin) << what;
    EXPECT_GE(p.y - hh, c.y - s.y * 0.5f) << what;
    EXPECT_LE(p.y + hh, c.y + s.y * 0.5f) << what;
  }
}

TEST_F(Title, EveryTextFitsItsBoxInBothLanguages) {
  for (bool eng : {true, false}) {
    SCOPED_TRACE(eng ? "English" : "Japanese");
    FreshInstall();
    ResetAds();
    System().mLanguage = eng ? 1 : 2;
    for (int32_t job = 1; job <= 20; ++job) Save(job - 1, job, 9999, 99999, 3599999, 1);  // 999:59:59
    Open();
    for (int32_t i = 0; i < 20; ++i) {
      Tap(Slot(i).ROOT);
      ExpectInside(Slot(i).BF_DATA.get(), Slot(i).ROOT, 3, "slot " + std::to_string(i));
      for (const BitmapFont* line : {M().BF_PLAY_FLOOR, M().BF_PLAY_TIME}) {
        ExpectInside(line, M().CONTINUE_BOARD->Find("IMG_BOARD"), 3, "floor and play time");
        const float end = line->mImageList.back()->WorldPosition().x + 4;
        EXPECT_LT(end, Scene().BTN_NEWGAME->WorldPosition().x - Scene().BTN_NEWGAME->image->size.x * 0.5f);
      }
      // The floor stands over the time, clear of it.
      EXPECT_GE(M().BF_PLAY_FLOOR->mImageList.front()->WorldPosition().y -
                    M().BF_PLAY_TIME->mImageList.front()->WorldPosition().y,
                M().BF_PLAY_TIME->mFontHeight);
    }
    const TitleScene& s = Scene();
    const TitleSceneManager& m = M();
    for (auto [button, label] : {std::pair{s.BTN_NEWGAME, m.BF_NEWGAME_LABEL},
                                 std::pair{s.BTN_CONTINUE, m.BF_CONTINUE_LABEL},
                                 std::pair{s.BTN_LANGUAGE, m.BF_LANGUAGE_LABEL}, std::pair{s.BTN_HELP, m.BF_HELP_LABEL},
                                 std::pair{s.BTN_CREDIT, m.BF_CREDIT_LABEL}, std::pair{s.BTN_REVIEW, m.BF_REVIEW_LABEL},
                                 std::pair{s.BTN_PRIVACYPOLICY, m.BF_PRIVACYPOLICY_LABEL}})
      ExpectInside(label, button, 3, button->name);
  }
  // The unlock offer's line, in both languages.
  for (bool eng : {true, false}) {
    Global::Instance().SetEnglishFlg(eng);
    Slot(0).InitDataSelectButton(0, true, true);
    ExpectInside(Slot(0).BF_DATA.get(), Slot(0).ROOT, 3, eng ? "offer en" : "offer ja");
    Slot(0).InitDataSelectButton(0, true, false);
    ExpectInside(Slot(0).BF_DATA.get(), Slot(0).ROOT, 3, eng ? "new en" : "new ja");
  }
}

// The title as a player sees it, kept in build/tests/: the slots' lines as drawn, and every
// slot's doll (a raised sword, a tall hat) painting only inside its button's outline.
TEST_F(Title, PicturesOfTheTitleKeepTheDollsOnTheirButtons) {
  const std::filesystem::path out = std::filesystem::path(BF_BINARY_DIR) / "tests";
  std::filesystem::create_directories(out);
  for (bool eng : {true, false}) {
    FreshInstall();
    ResetAds();
    System().mLanguage = eng ? 1 : 2;
    Save(0, JobId::KNIGHT, 34, 27, 15432);
    Save(1, JobId::WIZARD, 12, 8, 3100, 1);
    Save(2, JobId::NINJA, 58, 64, 40210);
    Save(3, JobId::SUCCUBUS, 3, 2, 420);
    // English with room for a new game, Japanese with the unlock offer.
    System().mMaxSaveNum = eng ? 5 : 4;
    LoadVideo();
    Open();
    Tap(Slot(2).ROOT);
    runner.RunSeconds(1.0);
    ASSERT_TRUE(engine.SaveFrame((out / (std::string("title_") + (eng ? "en" : "ja") + ".png")).string(), 3));
    const std::string mix = eng ? " (MIX)" : " (ﾐｯｸｽ)";
    const std::pair<int32_t, std::string> lines[] = {{JobId::KNIGHT, "Lv34 "}, {JobId::WIZARD, "Lv12 "},
                                                     {JobId::NINJA, "Lv58 "}, {JobId::SUCCUBUS, "Lv3 "}};
    for (int32_t i = 0; i < 4; ++i) {
      const DataSelectButton& b = Slot(i);
      // The last slot saved is the current one.
      const std::string line = (i == 3 ? "> " : "  ") + lines[i].second +
                               JobParamMaster::GetParam(lines[i].first).GetName(eng) + (i == 1 ? mix : "");
      EXPECT_EQ(GlyphsOf(b.BF_DATA.get()), Glyphs(line)) << line;
      // In Japanese these lines have room for the wide kana: every kana is drawn with one.
      EXPECT_EQ(WideKanaCount(*b.BF_DATA), eng ? 0 : KanaIn(line)) << line;
      const std::vector<framecheck::Pixel> ink = framecheck::PixelsDrawnBy(engine, *b.HERO_DOLL->GetNode());
      EXPECT_GT(ink.size(), 80u) << "slot " << i << " shows no doll";
      EXPECT_EQ(framecheck::Outside(ink, framecheck::BoxOf(engine, *b.ROOT, 1)), 0)
          << "the doll of slot " << i << " paints past its button";
    }
    // The buttons' labels too, and the unlock offer's line.
    for (const BitmapFont* label : {M().BF_NEWGAME_LABEL, M().BF_CONTINUE_LABEL, M().BF_LANGUAGE_LABEL,
                                    M().BF_HELP_LABEL, M().BF_CREDIT_LABEL, M().BF_PRIVACYPOLICY_LABEL})
      EXPECT_EQ(WideKanaCount(*label) > 0, !eng);
    if (!eng) {
      EXPECT_EQ(WideKanaCount(*Slot(4).BF_DATA), KanaIn("せ ｺｳｺｸ ｦ ﾐﾃ ﾃﾞｰﾀ ｦ ﾌﾔｽ"));
    }
    // The selected slot's floor and time on the board under it.
    EXPECT_EQ(Shown(M().BF_PLAY_FLOOR), "B64F");
    EXPECT_EQ(Shown(M().BF_PLAY_TIME), "11:10:10");
  }
}

}  // namespace
