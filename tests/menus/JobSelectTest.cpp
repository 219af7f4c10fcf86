// The job choice of a new game on its own scene, driven by taps: which jobs the king's coins
// unlock, the mastered star, a locked job that only a watched rewarded video can start, the
// new game's record and the tutorial's seed for the very first game, and texts that fit their
// boxes in both languages.
#include <filesystem>

#include "MenuSceneFixture.h"
#include "data/JobId.h"
#include "data/JobParamData.h"
#include "data/JobParamMaster.h"
#include "engine/Font.h"
#include "flow/JobSelectScene.h"
#include "menus/JobSelectBoard.h"
#include "presentation/AsciiMaster.h"
#include "services/VideoAdManager.h"
#include "tests/FrameChecks.h"
#include "tests/SavedFiles.h"

using menutest::MenuScene;
using menutest::Glyphs;
using menutest::GlyphsOf;
using menutest::Shown;

namespace {

class JobSelect : public MenuScene {
 protected:
  JobSelect() { ResetAds(); }
  ~JobSelect() override { ResetAds(); }
  static void ResetAds() {
    VideoAdManager& ads = VideoAdManager::Instance();
    ads.mRewardLoadFlg = false;
    ads.mRewardCallbackFunk = nullptr;
  }
  SystemSaveData& System() { return Global::Instance().GetSystemSD(); }
  // The scene a new game in `slot` opens, with `coins` in the king's treasury.
  void Open(int32_t slot = 0, int32_t coins = 0) {
    if (coins > 0) System().AddKingsCoin(coins);
    Global::Instance().LoadPlayerSD(slot);
    RegisterGameScenes(engine);
    engine.LoadScene(JobSelectScene::NAME);
    runner.RunFrames(2);
    ASSERT_EQ(engine.CurrentSceneName(), JobSelectScene::NAME);
    ASSERT_TRUE(Board().IsOpenJobSelectBoard());
    audio.ClearEvents();
  }
  JobSelectScene& Select() { return *static_cast<JobSelectScene*>(engine.CurrentScene()); }
  JobSelectBoard& Board() { return Select().mBoard; }
  JobSelectButton& Button(int32_t jobId) { return *Board().LIST_BTN_JOB_SELECT[static_cast<size_t>(jobId - 1)]; }
  bool Shows(const bf::Node* n) const { return n && n->ActiveInHierarchy(); }
};

TEST_F(JobSelect, TheKingsCoinsUnlockTheJobsInOrderOfTheirCost) {
  struct Case {
    int32_t coins;
    int32_t unlocked;  // jobs 1..unlocked are free, the rest locked
  };
  const Case cases[] = {{0, 2}, {49, 2}, {50, 3}, {149, 3}, {150, 4}, {2000, 10}, {9949, 19}, {9950, 20}};
  Open();
  int32_t added = 0;
  for (const Case& c : cases) {
    System().AddKingsCoin(c.coins - added);
    added = c.coins;
    Board().OpenJobSelectBoard();
    ASSERT_EQ(Board().LIST_BTN_JOB_SELECT.size(), 20u);
    for (int32_t id = 1; id <= 20; ++id) {
      JobSelectButton& b = Button(id);
      const bool locked = id > c.unlocked;
      EXPECT_EQ(b.mLockFlg, locked) << c.coins << " coins, job " << id;
      EXPECT_EQ(b.GetJobParam()->mJobId, id);
      // A locked job is a silhouette with its lock and its cost.
      EXPECT_EQ(Shows(b.HERO_DOLL->IMG_SILHOUETTE_BODY), locked) << id;
      EXPECT_EQ(Shows(b.IMG_LOCK), locked) << id;
      EXPECT_EQ(Shown(b.BF_COST.get()), locked ? std::to_string(JobId::GetUnlockCoinNum(id)) : "") << id;
    }
    EXPECT_EQ(Shown(Board().BF_KINGS_COIN).substr(1), std::to_string(c.coins));
  }
  // Five columns, four rows, 28 apart.
  EXPECT_EQ(Button(7).ROOT->position.x, 28.0f);
  EXPECT_EQ(Button(7).ROOT->position.y, -28.0f);
  EXPECT_EQ(Button(20).ROOT->position.x, 112.0f);
  EXPECT_EQ(Button(20).ROOT->position.y, -84.0f);
}

TEST_F(JobSelect, AJobWithAClearTimeInTheRecordCarriesTheStar) {
  RecordSaveData& record = Global::Instance().GetRecordSD();
  record.mJobClearTimeArray = std::vector<int32_t>(JobId::NUM, 0);
  (*record.mJobClearTimeArray)[JobId::MONK] = 5400;
  (*record.mJobClearTimeArray)[JobId::WIZARD] = 1;  // mastered, though now locked
  Open();
  for (int32_t id = 1; id <= 20; ++id)
    EXPECT_EQ(Shows(Button(id).IMG_STAR), id == JobId::MONK || id == JobId::WIZARD) << id;
  // The selected job's star follows its name.
  EXPECT_FALSE(Shows(Board().IMG_SELECT_STAR));
  Tap(Button(JobId::MONK).ROOT);
  EXPECT_TRUE(Shows(Board().IMG_SELECT_STAR));
  Tap(Button(JobId::WIZARD).ROOT);
  EXPECT_TRUE(Shows(Board().IMG_SELECT_STAR));
  EXPECT_TRUE(Shows(Board().IMG_SELECT_LOCK));
}

TEST_F(JobSelect, TappingAJobShowsItsStartValuesAndMarksItsButton) {
  Open(0, 300);
  // The board opens on the knight.
  EXPECT_EQ(Board().mSelectJobParam->mJobId, JobId::KNIGHT);
  EXPECT_TRUE(Button(JobId::KNIGHT).IsSelected());
  Tap(Button(JobId::GAMBLER).ROOT);
  EXPECT_EQ(Played(SoundId::SE_OK), 1);
  const JobParamData& gambler = JobParamMaster::GetParam(JobId::GAMBLER);
  EXPECT_EQ(Board().mSelectJobParam, &gambler);
  EXPECT_FALSE(Board().mLockFlg);
  EXPECT_EQ(Shown(Board().BF_NAME), "GAMBLER");
  // Start HP ratio 14 (x10), the gambler's start weapon and shield, its options (+ the gear's).
  EXPECT_EQ(Shown(Board().BF_EQUIP).substr(0, 6), "HP120 ");
  EXPECT_EQ(Board().BF_EQUIP->mImageList.size(),
            Glyphs(Shown(Board().BF_EQUIP)).size());
  // Move: the job 1, the dice 1, the beer mug 2; slow: dice 2, mug 2; poison and suck: the mug.
  EXPECT_EQ(GlyphsOf(Board().BF_OPTION), Glyphs("あ0 い0 う0 え0 お4 か1 き4 く1"));
  // Bars of the start points STR 2 VIT 2 INT 2 SPD 3 LUK 6.
  const bf::Node* bars[5] = {Board().IMG_STBAR_STR, Board().IMG_STBAR_VIT, Board().IMG_STBAR_INT,
                             Board().IMG_STBAR_SPD, Board().IMG_STBAR_LUK};
  const float points[5] = {2, 2, 2, 3, 6};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bars[i]->scale.x, points[i]) << i;
  EXPECT_EQ(Board().TXT_SKILL->text->text, "ＲＡＮＤＯＭＬＹ　ＥＮＨＡＮＣＥ\nＣＲＩＴＩＣＡＬ");
  // Only the tapped button is marked: red frame, walking doll.
  for (int32_t id = 1; id <= 20; ++id) {
    EXPECT_EQ(Button(id).IsSelected(), id == JobId::GAMBLER) << id;
    EXPECT_EQ(Button(id).HERO_DOLL->GetHeroDollState(),
              id == JobId::GAMBLER ? HeroDoll::STATE::WALK : HeroDoll::STATE::STAND);
  }
  EXPECT_TRUE(Shows(Board().BTN_OK));
  EXPECT_FALSE(Shows(Board().BTN_AD));
}

// A locked job: no OK; the ad button only while a rewarded video is loaded; only a video
// watched to the end starts the game, and the job stays locked.
TEST_F(JobSelect, ALockedJobStartsOnlyThroughAWatchedVideo) {
  Open(0, 49);
  Tap(Button(JobId::SUCCUBUS).ROOT);
  EXPECT_TRUE(Board().mLockFlg);
  EXPECT_FALSE(Shows(Board().BTN_OK));
  EXPECT_FALSE(Shows(Board().BTN_AD));
  EXPECT_EQ(Board().TXT_SKILL->text->text, "ＮＥＥＤ　ＫＩＮＧＳ　ＣＯＩＮ\n５０Ｇ");
  // The hidden OK refuses all the same (a key, a stray call).
  Board().BtnOk();
  EXPECT_EQ(Played(SoundId::SE_NG), 1);
  runner.RunFrames(4);
  Board().BtnAd();
  EXPECT_EQ(Played(SoundId::SE_NG), 2);
  runner.RunFrames(3);
  EXPECT_EQ(engine.CurrentSceneName(), JobSelectScene::NAME);
  EXPECT_FALSE(SavedFileExists(Global::Instance().GetPlayerSavePath()));

  // A video is there: the ad button shows once the job is selected again.
  VideoAdManager& ads = VideoAdManager::Instance();
  ads.mRewardLoadFlg = true;
  Tap(Button(JobId::SUCCUBUS).ROOT);
  ASSERT_TRUE(Shows(Board().BTN_AD));
  EXPECT_EQ(Shown(Board().BF_BTN_AD_LABEL).substr(1), " ADS AND USE");
  Tap(Board().BTN_AD);
  EXPECT_FALSE(ads.mRewardLoadFlg);
  // Closed before its end: nothing starts, the board stays on the locked job.
  ads.OnShowComplete(VideoAdManager::VIDEO_ADS_REWARD_ID, ads::ShowCompletionState::SKIPPED);
  runner.RunFrames(3);
  EXPECT_EQ(engine.CurrentSceneName(), JobSelectScene::NAME);
  EXPECT_EQ(Board().mSelectJobParam->mJobId, JobId::SUCCUBUS);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 0);

  // Watched to the end: the game starts with the locked job.
  ads.mRewardLoadFlg = true;
  Tap(Board().BTN_AD);
  ads.OnShowComplete(VideoAdManager::VIDEO_ADS_REWARD_ID, ads::ShowCompletionState::COMPLETED);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);
  EXPECT_EQ(Global::Instance().GetPlayerSD()->mJobId, JobId::SUCCUBUS);
  EXPECT_TRUE(SavedFileExists(Global::Instance().GetPlayerSavePath()));
  EXPECT_EQ(System().GetKingsCoin(), 49);
  runner.RunFrames(2);
  // The first game of slot 0: through the walking lesson.
  EXPECT_EQ(engine.CurrentSceneName(), "TutorialScene");
  // Another video show that ends later finds no board to start from.
  EXPECT_FALSE(static_cast<bool>(ads.mRewardCallbackFunk));
}

// The rewarded video comes a moment after the board opens: a locked job chosen before it came
// gets its video button as soon as it does, without being chosen again.
TEST_F(JobSelect, TheVideoButtonOfALockedJobAppearsWhenTheVideoArrives) {
  Open(0, 49);
  Tap(Button(JobId::SUCCUBUS).ROOT);
  ASSERT_TRUE(Board().mLockFlg);
  EXPECT_FALSE(Shows(Board().BTN_AD));
  VideoAdManager::Instance().OnAdLoaded(VideoAdManager::VIDEO_ADS_REWARD_ID);
  runner.RunFrames(2);
  EXPECT_TRUE(Shows(Board().BTN_AD));
  // An unlocked job keeps its OK and no video button.
  Tap(Button(JobId::KNIGHT).ROOT);
  EXPECT_FALSE(Shows(Board().BTN_AD));
  EXPECT_TRUE(Shows(Board().BTN_OK));
}

TEST_F(JobSelect, TheVeryFirstGameInSlotZeroGetsTheTutorialSeed) {
  struct Case {
    int32_t slot;
    int32_t clears;
    bool tutorial;
  };
  const Case cases[] = {{0, 0, true}, {0, 1, false}, {3, 0, false}};
  for (const Case& c : cases) {
    // Off the main scene of the last case before its data goes.
    if (engine.CurrentScene()) {
      engine.LoadScene(JobSelectScene::NAME);
      runner.RunFrames(1);
    }
    Global::ResetInstance();
    System().mTotalClearNum = c.clears;
    Open(c.slot);
    // The slot held a run with a changed job: the new game is a job of its own again.
    Global::Instance().GetPlayerSD()->mJobChangeNum = 3;
    Tap(Button(JobId::MONK).ROOT);
    // The board goes with its scene once OK is tapped: what it started is read before.
    std::string started;
    JobSelectBoard* board = &Board();
    const int sink = bf::Log::AddSink([&](std::string_view line) {
      if (line.find("JOB_SELECT_BOARD new game") != std::string_view::npos) started = board->mStartedSceneName;
    });
    Tap(Board().BTN_OK);
    bf::Log::RemoveSink(sink);
    const PlayerSaveData& p = *Global::Instance().GetPlayerSD();
    EXPECT_EQ(p.mJobId, JobId::MONK) << c.slot;
    EXPECT_FALSE(p.IsMixJob());
    EXPECT_EQ(p.mRandomSeed == 0, c.tutorial) << c.slot << " " << c.clears;
    EXPECT_EQ(started, c.tutorial ? "TutorialScene" : "MainScene");
    // The new game is saved in its slot, with the job's start values.
    const std::string file = (dir / ("brambleflit_" + std::to_string(c.slot) + "_player.bytes")).string();
    EXPECT_TRUE(SavedFileExists(file)) << file;
    EXPECT_TRUE(SavedFileExists(Global::Instance().GetSystemSavePath()));
    const HeroStatusData& hero = Global::Instance().GetShareData().mHeroStatusData;
    EXPECT_EQ(hero.mLevel, 1);
    EXPECT_EQ(hero.mHpMax, hero.mHpNow);
    runner.RunFrames(2);
    EXPECT_EQ(engine.CurrentSceneName(), c.tutorial ? "TutorialScene" : "MainScene");
  }
}

TEST_F(JobSelect, CancelAndTheBackKeyCloseTheBoard) {
  Open();
  Back();
  EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), 1);
  EXPECT_FALSE(Board().IsOpenJobSelectBoard());
  // There is no slot list to go back to on this scene: the game ends.
  runner.RunFrames(2);
  EXPECT_TRUE(device.QuitRequested());
  EXPECT_FALSE(SavedFileExists(Global::Instance().GetPlayerSavePath()));
}

// ---- Texts in their boxes, both languages ---------------------------------------------------

// Every glyph of a line inside a box given by its centre and size (canvas units).
void ExpectInside(const BitmapFont* font, bf::Vec2 centre, bf::Vec2 size, const std::string& what) {
  for (const bf::Node* g : font->mImageList) {
    const bf::Vec2 p = g->WorldPosition();
    const float half = font->mFontWidth * 0.5f;
    EXPECT_GE(p.x - half, centre.x - size.x * 0.5f) << what;
    EXPECT_LE(p.x + half, centre.x + size.x * 0.5f) << what;
    EXPECT_GE(p.y - font->mFontHeight * 0.5f, centre.y - size.y * 0.5f) << what;
    EXPECT_LE(p.y + font->mFontHeight * 0.5f, centre.y + size.y * 0.5f) << what;
  }
}

TEST_F(JobSelect, EveryTextFitsItsBoxInBothLanguages) {
  const bf::Font* font = bf::Font::Default();
  ASSERT_NE(font, nullptr);
  for (bool eng : {true, false}) {
    Global::ResetInstance();
    Global::Instance().SetEnglishFlg(eng);
    Open(0, 4000);
    JobSelectBoard& b = Board();
    const bf::Node* panel = b.ROOT->Find("INFO_PANEL/IMG_PANEL");
    const bf::Vec2 panelSize = panel->image->size;
    const bf::Vec2 panelCentre = panel->WorldPosition();
    // Inside the sunken panel, within its rim.
    const bf::Vec2 inner{panelSize.x - 6, panelSize.y - 6};
    const std::string lang = eng ? "en " : "ja ";
    for (int32_t id = 1; id <= 20; ++id) {
      b.SelectJob(&JobParamMaster::GetParam(id), Button(id).mLockFlg);
      const std::string what = lang + std::to_string(id);
      ExpectInside(b.BF_NAME, panelCentre, inner, what + " name");
      ExpectInside(b.BF_EQUIP, panelCentre, inner, what + " equipment");
      ExpectInside(b.BF_OPTION, panelCentre, inner, what + " options");
      // The skill lines: right of the large doll, at most three, each within the panel.
      const std::string& text = b.TXT_SKILL->text->text;
      size_t lines = 1;
      size_t start = 0;
      for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        const int w = font->LineWidth(bf::DecodeUtf8(text.substr(start, i - start)));
        EXPECT_LE(b.TXT_SKILL->WorldPosition().x + static_cast<float>(w), panelCentre.x + inner.x * 0.5f) << what;
        start = i + 1;
        if (i < text.size()) ++lines;
      }
      EXPECT_LE(lines, 4u) << what << " " << text;
      // The marks after the name stay inside too, and clear of the name's last glyph (a wide
      // kana is wider than a letter).
      const bf::Node* last = b.BF_NAME->mImageList.back();
      const float nameEnd = last->WorldPosition().x + last->image->size.x * 0.5f;
      for (const bf::Node* mark : {b.IMG_SELECT_STAR, b.IMG_SELECT_LOCK}) {
        EXPECT_LE(mark->WorldPosition().x + 6, panelCentre.x + inner.x * 0.5f) << what;
        if (mark->active) {
          EXPECT_GE(mark->WorldPosition().x - mark->image->size.x * 0.5f, nameEnd) << what << " " << mark->name;
        }
      }
    }
    // Button labels on their buttons, the title and the coins on the title row.
    b.SelectJob(&JobParamMaster::GetParam(JobId::MINSTREL), true);
    for (auto [button, label] : {std::pair{b.BTN_OK, b.BF_BTN_OK_LABEL}, std::pair{b.BTN_AD, b.BF_BTN_AD_LABEL},
                                 std::pair{b.BTN_CANCEL, b.BF_BTN_CANCEL_LABEL}})
      ExpectInside(label, button->WorldPosition(), {button->image->size.x - 6, button->image->size.y}, lang + button->name);
    const bf::Node* win = b.ROOT->Find("WINDOW/IMG_WINDOW");
    ExpectInside(b.BF_TITLE, win->WorldPosition(), win->image->size, lang + "title");
    ExpectInside(b.BF_KINGS_COIN, win->WorldPosition(), win->image->size, lang + "coins");
    const float titleEnd = b.BF_TITLE->mImageList.back()->WorldPosition().x + 4;
    const float coinStart = b.BF_KINGS_COIN->mImageList.front()->WorldPosition().x - 4;
    EXPECT_LT(titleEnd, coinStart) << lang;
    // A locked job's cost fits its button.
    for (int32_t id = 1; id <= 20; ++id)
      ExpectInside(Button(id).BF_COST.get(), Button(id).ROOT->WorldPosition(),
                   {JobSelectButton::SIZE, JobSelectButton::SIZE}, lang + "cost " + std::to_string(id));
  }
}

// The board as a player sees it, kept in build/tests/ for people to look at: every doll, the
// silhouettes of locked jobs too, paints only inside its cell's rim, and the large doll only on
// its plate.
TEST_F(JobSelect, PicturesOfTheBoardKeepEveryDollInsideItsFrame) {
  const std::filesystem::path out = std::filesystem::path(BF_BINARY_DIR) / "tests";
  std::filesystem::create_directories(out);
  for (bool eng : {true, false}) {
    SCOPED_TRACE(eng ? "English" : "Japanese");
    Global::ResetInstance();
    Global::Instance().SetEnglishFlg(eng);
    RecordSaveData& record = Global::Instance().GetRecordSD();
    record.mJobClearTimeArray = std::vector<int32_t>(JobId::NUM, 0);
    (*record.mJobClearTimeArray)[JobId::KNIGHT] = 7200;
    VideoAdManager::Instance().mRewardLoadFlg = !eng;
    Open(0, 1200);
    Tap(Button(eng ? JobId::GAMBLER : JobId::NINJA).ROOT);
    runner.RunFrames(20);
    ASSERT_TRUE(engine.SaveFrame((out / (std::string("job_select_") + (eng ? "en" : "ja") + ".png")).string(), 3));
    // The selected job's name as drawn; the locked ones show their cost.
    EXPECT_EQ(GlyphsOf(Board().BF_NAME), Glyphs(JobParamMaster::GetParam(eng ? JobId::GAMBLER : JobId::NINJA).GetName(eng)));
    EXPECT_EQ(Shown(Button(JobId::WEREWOLF).BF_COST.get()), "3100");
    for (int32_t id = 1; id <= 20; ++id) {
      JobSelectButton& b = Button(id);
      // Walking dolls change pose: each is looked at standing and in its second pose.
      for (int pose = 0; pose < 2; ++pose) {
        b.HERO_DOLL->SetHeroDollState(pose ? HeroDoll::STATE::WALK : HeroDoll::STATE::STAND);
        const std::vector<framecheck::Pixel> ink = framecheck::PixelsDrawnBy(engine, *b.HERO_DOLL->GetNode());
        EXPECT_GT(ink.size(), 60u) << "job " << id << " is hardly drawn";
        EXPECT_EQ(framecheck::Outside(ink, framecheck::BoxOf(engine, *b.IMG_FRAME, JobSelectButton::RIM)), 0)
            << "job " << id << " pose " << pose << " paints past its cell";
      }
    }
    const bf::Node* plate = Board().ROOT->Find("INFO_PANEL/IMG_DOLL_PLATE");
    for (int32_t id = 1; id <= 20; ++id) {
      Board().SelectJob(&JobParamMaster::GetParam(id), Button(id).mLockFlg);
      const std::vector<framecheck::Pixel> ink = framecheck::PixelsDrawnBy(engine, *Board().SELECT_DOLL->GetNode());
      EXPECT_GT(ink.size(), 300u) << "job " << id;
      EXPECT_EQ(framecheck::Outside(ink, framecheck::BoxOf(engine, *plate, JobSelectButton::RIM)), 0)
          << "the large doll of job " << id << " paints past its plate";
    }
  }
}

}  // namespace
