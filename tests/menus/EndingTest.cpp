// The ending after the last boss, the title's credits panel and the store-review question, in
// the running main scene: a prepared run beats the boss of B100F on the real field, the ending
// plays with its credits and buttons, the clear is recorded, and play goes on below B100F.
#include <cmath>
#include <functional>
#include <utility>

#include "MenuSceneFixture.h"
#include "data/GameConst.h"
#include "data/JobId.h"
#include "engine/Font.h"
#include "menus/EndingWindow.h"
#include "menus/ReviewBoard.h"

using menutest::MenuScene;

namespace {

// Addresses of a store build, which shows the review and social buttons.
const char* const kStore = "https://store.test/brambleflit";
const char* const kSocial = "https://social.test/@brambleflit";

class Ending : public MenuScene {
 protected:
  Ending() {
    GameSettings::Links().store = kStore;
    GameSettings::Links().social = kSocial;
  }
  // A new knight's run in slot 0, changed by `edit` before the main scene loads it.
  void StartPrepared(const std::function<void(PlayerSaveData&)>& edit, bool english = true) {
    std::ostringstream out, err;
    ASSERT_EQ(NewGameFromTool(1, 0, out, err), 0) << err.str();
    Global& g = Global::Instance();
    // The scene's windows are made in the language of the moment.
    g.SetEnglishFlg(english);
    if (edit) edit(*g.GetPlayerSD());
    g.GetShareData().mHeroStatusData.InitHeroStatusData(g.GetPlayerSD());
    engine.drawEveryFrame = false;  // only the screenshots are looked at
    RegisterGameScenes(engine);
    engine.LoadScene("MainScene");
    runner.RunSeconds(1.0);
    ASSERT_EQ(State(), GameStateManager::MAIN_GAME);
  }
  // A run that has the window built but never plays the ending: the window is driven by hand.
  void StartPlain(bool english = true) {
    StartPrepared({}, english);
    Menus().CloseMenu();
    runner.RunSeconds(0.2);
    audio.ClearEvents();
  }
  GameStateManager::STATE State() { return Scene().mGameState.GetState(); }
  EndingWindow& Window() { return Scene().mEndingWindow; }
  PlayerSaveData& Player() { return *Global::Instance().GetPlayerSD(); }
  bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
      if (done()) return true;
      runner.Step();
    }
    return done();
  }
  // Drives the window as the state machine does in its ending state.
  void Step(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Window().UpdateEndingWindow(1.0f / 60);
  }
  void Shot(const std::string& name) {
    engine.drawEveryFrame = true;
    runner.RunFrames(1);
    engine.drawEveryFrame = false;
    const std::string lang = Global::Instance().IsEnglish() ? "_en" : "_ja";
    ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/" + name + lang + ".png", 3));
  }
  int Opened(const std::string& url) const {
    return static_cast<int>(std::count(device.openedUrls.begin(), device.openedUrls.end(), url));
  }
  // A row's text as written: a row folded onto lines of its own is read back whole (the fold
  // and the indent of the lines under the first).
  std::string LeftRow(size_t i) {
    const std::u32string shown = bf::DecodeUtf8(Window().LIST_TXT_LEFT.at(i)->text->text);
    std::u32string whole;
    for (size_t k = 0; k < shown.size(); ++k) {
      if (shown[k] != U'\n') {
        whole.push_back(shown[k]);
        continue;
      }
      while (k + 1 < shown.size() && shown[k + 1] == U'\u3000') ++k;
    }
    return bf::EncodeUtf8(whole);
  }
};

// A hero far beyond B100F: the boss falls to a few blows and cannot hurt him much.
void StrongKnightBeforeTheLastBoss(PlayerSaveData& p) {
  p.mCurrentFloor = GameConst::LAST_BOSS_FLOOR - 1;
  p.mMaxFloor = GameConst::LAST_BOSS_FLOOR;
  p.mPrevEnterDir = 1;
  p.mLevel = 2000;
  p.mStPtStr = 20000;
  p.mStPtVit = 20000;
  p.mStPtSpd = 3000;
  p.mHpMax = p.mHpNow = 999999;
  p.mPlayTime = 3600;
}

TEST_F(Ending, TheLastBossFallsTheEndingPlaysTheClearIsRecordedAndPlayGoesOnBelowB100F) {
  StartPrepared(StrongKnightBeforeTheLastBoss);
  Menus().CloseMenu();
  ASSERT_FALSE(Scene().mHero.IsLeft());
  Tap(Scene().mAutoButton.BTN_AUTO);
  ASSERT_TRUE(Scene().mInputPanel.IsAutoInput());

  // Down to B100F and through its boss on the real field.
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::ENDING_WAIT; }, 120))
      << "floor " << Player().mCurrentFloor << ", state " << GameStateManager::StateName(State());
  EXPECT_EQ(Player().mCurrentFloor, GameConst::LAST_BOSS_FLOOR);
  // The clear is on record before the ending starts: in memory and in the files.
  EXPECT_GE(Player().mClearTime, 3600);
  EXPECT_EQ(Global::Instance().GetSystemSD().mTotalClearNum, 1);
  EXPECT_EQ(Global::Instance().GetRecordSD().GetBestClearTime(JobId::KNIGHT), Player().mClearTime);
  const int32_t clearTime = Player().mClearTime;

  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::ENDING_MAIN; }, 5));
  ASSERT_TRUE(Window().IsOpenEndingWindow());
  EXPECT_EQ(Window().GetStep(), EndingWindow::OPEN);
  EXPECT_EQ(LeftRow(0), "Brambleflit");
  EXPECT_EQ(Window().mContentHeight, 664) << "a knight who never changed job gets no first-clear block";
  runner.RunSeconds(1.2);
  EXPECT_EQ(Window().GetStep(), EndingWindow::SCROLL);
  EXPECT_EQ(AudioManager::Instance().GetBgm(), SoundId::BGM_BRAVE);
  Shot("ending");
  runner.RunSeconds(10);
  Shot("ending_credits");

  // Skipping runs the page 30 times as fast; the review button unfolds first.
  EXPECT_EQ(Window().BTN_REVIEW->scale.y, 0);
  for (int i = 0; i < 2; ++i) {
    Tap(Window().BTN_SKIP);
    runner.RunSeconds(0.5);
  }
  ASSERT_TRUE(RunUntil([&] { return Window().BTN_REVIEW->scale.y >= 1; }, 20));
  EXPECT_EQ(Window().BTN_RETURN->scale.y, 0);
  const int okBefore = Played(SoundId::SE_OK);
  Tap(Window().BTN_REVIEW);
  EXPECT_EQ(Opened(kStore), 1);
  EXPECT_EQ(Played(SoundId::SE_OK), okBefore + 1);

  while (Window().GetStep() == EndingWindow::SCROLL) {
    Tap(Window().BTN_SKIP);
    runner.RunSeconds(0.5);
  }
  ASSERT_EQ(Window().GetStep(), EndingWindow::WAIT);
  EXPECT_FALSE(Window().BTN_SKIP->active);
  EXPECT_EQ(AudioManager::Instance().GetBgm(), SoundId::NUM);
  Shot("ending_end");

  Tap(Window().BTN_RETURN);
  EXPECT_EQ(Window().GetStep(), EndingWindow::CLOSE);
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 5));
  EXPECT_FALSE(Window().IsOpenEndingWindow());
  EXPECT_EQ(Player().mCurrentFloor, GameConst::LAST_BOSS_FLOOR) << "play resumes where the boss fell";

  // The endless game: on below B100F, and no boss kill plays the ending again.
  if (!Scene().mInputPanel.IsAutoInput()) Tap(Scene().mAutoButton.BTN_AUTO);
  ASSERT_TRUE(RunUntil([&] { return Player().mCurrentFloor == GameConst::LAST_BOSS_FLOOR + 1; }, 30));
  EXPECT_EQ(Player().mClearTime, clearTime);
  ASSERT_TRUE(RunUntil([&] { return Player().mCurrentFloor == 106; }, 240));
  EXPECT_GE(Player().mMaxFloor, 106) << "the boss of B105F was beaten";
  EXPECT_NE(State(), GameStateManager::ENDING_WAIT);
  EXPECT_EQ(Global::Instance().GetSystemSD().mTotalClearNum, 1);

  // What reached the disk: a fresh start reads the clear back.
  Global::ResetInstance();
  EXPECT_EQ(Global::Instance().GetSystemSD().mTotalClearNum, 1);
  EXPECT_EQ(Global::Instance().GetRecordSD().GetBestClearTime(JobId::KNIGHT), clearTime);
}

TEST_F(Ending, WithoutSkipsTheButtonsUnfoldReviewThenSocialThenReturnNearTheEnd) {
  StartPlain();
  Window().OpenEndingWindow();
  // When each button starts to show, in seconds after the window opened.
  double review = -1, social = -1, back = -1;
  double t = 0;
  while (Window().GetStep() != EndingWindow::WAIT && t < 130) {
    Step(1.0 / 60);
    t += 1.0 / 60;
    if (review < 0 && Window().BTN_REVIEW->scale.y > 0) review = t;
    if (social < 0 && Window().BTN_TWITTER->scale.y > 0) social = t;
    if (back < 0 && Window().BTN_RETURN->scale.y > 0) back = t;
  }
  ASSERT_EQ(Window().GetStep(), EndingWindow::WAIT);
  EXPECT_NEAR(t, 1 + 118, 0.05);
  EXPECT_NEAR(review, 1 + 0.31 * 118, 0.05);
  EXPECT_NEAR(social, 1 + 0.38 * 118, 0.05);
  EXPECT_NEAR(back, 1 + 0.95 * 118, 0.05);
  EXPECT_EQ(Played(SoundId::SE_OK), 0);
  // The page scrolled to its own piece, which was not cut at its last chord when the page stopped.
  const std::string piece = SoundId::GetOnceResourcePath(SoundId::BGM_BRAVE);
  using Ev = bf::HeadlessAudioDevice::Event;
  EXPECT_EQ(audio.Count(Ev::PLAY, piece), 1);
  EXPECT_EQ(audio.Count(Ev::PLAY, SoundId::GetResourcePath(SoundId::BGM_BRAVE)), 0) << "not the stage tune";
  EXPECT_EQ(audio.Count(Ev::STOP, piece), 0);
  EXPECT_EQ(AudioManager::Instance().GetBgm(), SoundId::NUM);
}

TEST_F(Ending, SkippingRushesPastTheButtonsYetTheyAllStandInWait) {
  StartPlain(false);
  Window().OpenEndingWindow();
  // A skip during the fade-in takes the cover away after about a thirtieth of a second.
  Window().BtnSkip();
  Step(2.0 / 60);
  EXPECT_EQ(Window().GetStep(), EndingWindow::SCROLL);
  EXPECT_EQ(Window().IMG_SCREEN->image->color.a, 0);
  Step(55);
  Shot("ending_page");
  // Press after press: 118 s of page pass in a few seconds, faster than a button unfolds.
  for (int i = 0; i < 9 && Window().GetStep() == EndingWindow::SCROLL; ++i) {
    Window().BtnSkip();
    Step(0.5);
  }
  ASSERT_EQ(Window().GetStep(), EndingWindow::WAIT);
  for (const bf::Node* b : {Window().BTN_REVIEW, Window().BTN_TWITTER, Window().BTN_RETURN}) EXPECT_EQ(b->scale.y, 1);
  EXPECT_EQ(Window().SCROLL_OFFSET->position.y - Window().LIST_TXT_LEFT[0]->Parent()->position.y, 0);
  Shot("ending_end");
  // In WAIT skip is refused; once CLOSE has begun the social and review buttons do nothing.
  audio.ClearEvents();
  Window().BtnSkip();
  EXPECT_EQ(Played(SoundId::SE_NG), 1);
  Window().BtnOk();
  EXPECT_EQ(Window().GetStep(), EndingWindow::CLOSE);
  audio.ClearEvents();
  Window().BtnTwitter();
  Window().BtnReview();
  EXPECT_EQ(Played(SoundId::SE_OK), 0);
  EXPECT_TRUE(device.openedUrls.empty());
  // The cover closes over two seconds, then the window hides itself; a second press hides it at once.
  Step(1.0);
  EXPECT_NEAR(Window().IMG_SCREEN->image->color.a, 0.5f, 0.02f);
  Window().BtnOk();
  EXPECT_FALSE(Window().IsOpenEndingWindow());
}

TEST_F(Ending, TheReturnButtonLeavesTheScrollAtOnceAndTheCoverClosesOverTwoSeconds) {
  StartPlain();
  Window().OpenEndingWindow();
  Step(20);
  Window().BtnOk();
  EXPECT_EQ(Window().GetStep(), EndingWindow::CLOSE);
  Step(1.9);
  EXPECT_TRUE(Window().IsOpenEndingWindow());
  Step(0.2);
  EXPECT_FALSE(Window().IsOpenEndingWindow());
  EXPECT_EQ(Window().IMG_SCREEN->image->color.a, 1);
}

TEST_F(Ending, TheFirstClearBlockShowsOnlyOnTheGamesFirstClearOfAMixedJob) {
  struct Case {
    int32_t clears;
    int32_t jobChanges;
    bool block;
  };
  for (const Case& c : {Case{1, 2, true}, Case{2, 2, false}, Case{1, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.clears) + " clears, " + std::to_string(c.jobChanges) + " job changes");
    if (!engine.CurrentScene()) StartPlain(false);
    Global::Instance().GetSystemSD().mTotalClearNum = c.clears;
    Player().mJobChangeNum = c.jobChanges;
    Window().OpenEndingWindow();
    EXPECT_EQ(Window().mContentHeight, c.block ? 704 : 664);
    const size_t last = c.block ? 31 : 28;
    EXPECT_EQ(LeftRow(last), "おしまい");
    EXPECT_EQ(LeftRow(c.block ? 23 : 20), "②タイムアタック");
    if (c.block) {
      EXPECT_EQ(LeftRow(20), "★☆★初回クリア時のみ特別サービス★☆★");
      // In the body font the sentence written over two rows reads on as one text.
      EXPECT_EQ(LeftRow(21), "　今回だけ最終ジョブのナイトがマスターしたことになります！");
      EXPECT_FALSE(Window().LIST_TXT_LEFT.at(22)->active);
    }
    Window().CloseEndingWindow();
  }
  // The page of the block, in English.
  Global::Instance().SetEnglishFlg(true);
  Global::Instance().GetSystemSD().mTotalClearNum = 1;
  Player().mJobChangeNum = 1;
  Window().OpenEndingWindow();
  EXPECT_EQ(LeftRow(21), "　The current job has been mastered.");
}

// ---- The store-review question ----------------------------------------------------------------

TEST_F(Ending, TheReviewQuestionComesOnB11FUntilItIsAnsweredYesOrNo) {
  StartPrepared([](PlayerSaveData& p) {
    p.mCurrentFloor = 10;
    p.mMaxFloor = 10;
    p.mPrevEnterDir = 1;
  });
  ReviewBoard& board = Scene().mReviewBoard;
  WorldManager& world = Scene().mWorld;
  ASSERT_EQ(world.GetCurrentFieldId(), FieldId::BOSS);
  // Down from the boss field: asked. "Later" keeps the question for next time.
  world.EnterFloor(11, 1);
  ASSERT_TRUE(board.IsOpenReviewBoard());
  audio.ClearEvents();
  Tap(board.BTN_LATER);
  EXPECT_FALSE(board.IsOpenReviewBoard());
  EXPECT_EQ(Played(SoundId::SE_CANCEL), 1);
  EXPECT_FALSE(Global::Instance().GetSystemSD().mReviewRequestFlg);

  struct Answer {
    const char* name;
    std::function<bf::Node*()> button;
    SoundId::ID sound;
    int storeOpened;
  };
  for (const Answer& a : {Answer{"yes", [&] { return board.BTN_YES; }, SoundId::SE_OK, 1},
                          Answer{"no", [&] { return board.BTN_NO; }, SoundId::SE_CANCEL, 0}}) {
    SCOPED_TRACE(a.name);
    Global::Instance().GetSystemSD().mReviewRequestFlg = false;
    device.openedUrls.clear();
    Player().mMaxFloor = 10;  // the boss of B10F unbeaten again
    world.EnterFloor(10, -1);
    world.EnterFloor(11, 1);
    ASSERT_TRUE(board.IsOpenReviewBoard());
    // The board takes the touches meant for the field under it.
    const bool autoBefore = Scene().mInputPanel.IsAutoInput();
    TapAt(Scene().mAutoButton.BTN_AUTO->WorldPosition());
    EXPECT_EQ(Scene().mInputPanel.IsAutoInput(), autoBefore);
    audio.ClearEvents();
    Tap(a.button());
    EXPECT_FALSE(board.IsOpenReviewBoard());
    EXPECT_EQ(Played(a.sound), 1);
    EXPECT_EQ(Opened(kStore), a.storeOpened);
    EXPECT_TRUE(Global::Instance().GetSystemSD().mReviewRequestFlg);
    // Answered: never again.
    Player().mMaxFloor = 10;
    world.EnterFloor(10, -1);
    world.EnterFloor(11, 1);
    EXPECT_FALSE(board.IsOpenReviewBoard());
  }
}

// A build that names no store and no social page (the default): the buttons that would open
// them stay away, the store question is never asked, and no tap opens anything.
TEST_F(Ending, WithoutStoreAndSocialPagesTheirButtonsAndTheQuestionStayAway) {
  GameSettings::Links() = GameLinks{};
  StartPrepared([](PlayerSaveData& p) {
    p.mCurrentFloor = 10;
    p.mMaxFloor = 10;
    p.mPrevEnterDir = 1;
  });
  Menus().CloseMenu();
  Scene().mWorld.EnterFloor(11, 1);
  EXPECT_FALSE(Scene().mReviewBoard.IsOpenReviewBoard());
  EXPECT_FALSE(Global::Instance().GetSystemSD().mReviewRequestFlg) << "not asked is not answered";
  Window().OpenEndingWindow();
  Step(125);
  ASSERT_EQ(Window().GetStep(), EndingWindow::WAIT);
  EXPECT_FALSE(Window().BTN_REVIEW->ActiveInHierarchy());
  EXPECT_FALSE(Window().BTN_TWITTER->ActiveInHierarchy());
  EXPECT_TRUE(Window().BTN_RETURN->ActiveInHierarchy());
  audio.ClearEvents();
  TapAt(Window().BTN_REVIEW->WorldPosition());
  TapAt(Window().BTN_TWITTER->WorldPosition());
  EXPECT_TRUE(device.openedUrls.empty());
  EXPECT_EQ(Played(SoundId::SE_OK), 0);
  std::vector<std::string> texts;
  menutest::ShownTexts(Scene().Root(), texts);
  for (const std::string& t : texts) EXPECT_FALSE(menutest::NamesExampleAddress(t)) << t;
  Shot("ending_no_links");
}

// ---- Texts in their boxes, both languages ----------------------------------------------------

struct Box {
  float left, right, bottom, top;
};
Box BoxOf(const bf::Node& n) {
  const bf::Vec2 p = n.WorldPosition();
  const bf::Vec2 s = n.image->DrawSize();
  return {p.x - s.x * 0.5f, p.x + s.x * 0.5f, p.y - s.y * 0.5f, p.y + s.y * 0.5f};
}
std::pair<float, float> TextExtent(const bf::Node& n) {
  const std::u32string s = bf::DecodeUtf8(n.text->text);
  float w = 0;
  size_t start = 0;
  for (size_t i = 0; i <= s.size(); ++i)
    if (i == s.size() || s[i] == U'\n') {
      w = std::max(w, static_cast<float>(
                          bf::Font::For(n.text->face)->LineWidth(std::u32string_view(s).substr(start, i - start))));
      start = i + 1;
    }
  const float x = n.WorldPosition().x;
  switch (n.text->align) {
    case bf::TextAlign::Left: return {x, x + w};
    case bf::TextAlign::Right: return {x - w, x};
    default: return {x - std::floor(w * 0.5f), x + w - std::floor(w * 0.5f)};
  }
}
// Every text label under `n` lies within [left, right]; every bitmap-font glyph of a button
// lies on its button.
void CheckInside(const bf::Node& n, float left, float right, const std::string& what) {
  if (n.text && !n.text->text.empty()) {
    auto [l, r] = TextExtent(n);
    EXPECT_GE(l, left) << what << ": \"" << n.text->text << "\"";
    EXPECT_LE(r, right) << what << ": \"" << n.text->text << "\"";
  }
  if (n.name.rfind("BTN_", 0) == 0 && n.image) {
    const Box b = BoxOf(n);
    if (const bf::Node* label = n.Find("Label/FACE/BF_LABEL"))
      for (const auto& g : label->Children()) {
        const Box gb = BoxOf(*g);
        EXPECT_GE(gb.left, b.left + 2) << what << ": a glyph of " << n.name;
        EXPECT_LE(gb.right, b.right - 2) << what << ": a glyph of " << n.name;
      }
  }
  for (const auto& c : n.Children()) CheckInside(*c, left, right, what);
}

// The page as it scrolls by, in both languages with the longest page: its rows keep 6 pixels
// of margin at both sides, no two rows touch, and nothing of the page is drawn in the top
// strip beside and above the skip button.
TEST_F(Ending, ThePageScrollsWithinItsMarginsAndNeverUnderTheSkipButton) {
  for (bool eng : {true, false}) {
    const std::string lang = eng ? "en" : "ja";
    Global::ResetInstance();
    Global::Instance().SetEnglishFlg(eng);
    std::ostringstream out, err;
    ASSERT_EQ(NewGameFromTool(1, 0, out, err), 0);
    Global::Instance().SetEnglishFlg(eng);
    Global::Instance().GetSystemSD().mTotalClearNum = 1;
    Global::Instance().GetPlayerSD()->mJobChangeNum = 1;
    Global::Instance().GetPlayerSD()->mJobId = JobId::GLADIATOR;
    RegisterGameScenes(engine);
    engine.LoadScene("MainScene");
    runner.RunSeconds(0.5);
    Window().OpenEndingWindow();
    const Box skip = BoxOf(*Window().BTN_SKIP);
    int rowsSeen = 0;
    for (int stop = 0; stop < 40; ++stop) {
      Step(3);
      const std::string what = lang + " at " + std::to_string(stop * 3 + 3) + " s";
      // The rows, as their texts are drawn: 8 pixels a line, one above the other.
      struct Row {
        float left, right, bottom, top;
        std::string text;
      };
      std::vector<Row> rows;
      for (const auto* list : {&Window().LIST_TXT_LEFT, &Window().LIST_TXT_RIGHT})
        for (const bf::Node* n : *list) {
          if (!n->active || n->text->text.empty() || n->text->text == "　") continue;
          const auto [l, r] = TextExtent(*n);
          size_t lines = 1;
          for (char c : n->text->text) lines += c == '\n';
          const float half = static_cast<float>(lines * n->text->lineHeight) * 0.5f;
          const float y = n->WorldPosition().y;
          rows.push_back({l, r, y - half + 1, y + half - 1, n->text->text});
          EXPECT_GE(l, -84.0f) << what << ": \"" << n->text->text << "\"";
          EXPECT_LE(r, 84.0f) << what << ": \"" << n->text->text << "\"";
        }
      for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j) {
          const Row& a = rows[i];
          const Row& b = rows[j];
          const bool across = a.left < b.right && b.left < a.right;
          const bool touching = a.bottom < b.top + 1 && b.bottom < a.top + 1;
          EXPECT_FALSE(across && touching) << what << ": \"" << a.text << "\" and \"" << b.text << "\"";
        }
      // The strip of the skip button's row, left of the button and above it: sky and stars
      // only (the page's texts are all brighter).
      engine.drawEveryFrame = true;
      runner.RunFrames(1);
      engine.drawEveryFrame = false;
      const bf::Framebuffer& fb = engine.FrameBufferRef();
      const int stripBottom = static_cast<int>(160 - skip.bottom) + 2;
      for (int y = 0; y < stripBottom; ++y)
        for (int x = 0; x < 180; ++x) {
          const bool onButton = x >= skip.left + 90 - 1 && x < skip.right + 90 + 1 && y >= 160 - skip.top - 1;
          if (onButton) continue;
          const uint32_t c = fb.At(x, y);
          const int hi = std::max({static_cast<int>(c >> 24), static_cast<int>((c >> 16) & 255),
                                   static_cast<int>((c >> 8) & 255)});
          if (hi > 180) {
            ADD_FAILURE() << what << ": the page shows at (" << x << ", " << y << ") in the skip button's strip";
            y = stripBottom;
            break;
          }
        }
      rowsSeen += static_cast<int>(rows.size());
      if (stop == 20) Shot("ending_page");
    }
    EXPECT_GT(rowsSeen, 100) << lang;
    Window().CloseEndingWindow();
  }
}

TEST_F(Ending, EveryTextFitsItsBoxInBothLanguages) {
  for (bool eng : {true, false}) {
    const std::string lang = eng ? "en" : "ja";
    // The windows are built in the language of the scene, as the game builds them.
    Global::ResetInstance();
    Global::Instance().SetEnglishFlg(eng);
    engine.drawEveryFrame = false;
    std::ostringstream out, err;
    ASSERT_EQ(NewGameFromTool(1, 0, out, err), 0);
    Global::Instance().SetEnglishFlg(eng);
    Global::Instance().GetSystemSD().mTotalClearNum = 1;
    Global::Instance().GetPlayerSD()->mJobChangeNum = 1;  // the longest page, with its block
    Global::Instance().GetPlayerSD()->mJobId = JobId::GLADIATOR;
    RegisterGameScenes(engine);
    engine.LoadScene("MainScene");
    runner.RunSeconds(0.5);

    Window().OpenEndingWindow();
    CheckInside(*Window().ROOT, -90, 90, "ending " + lang);
    // The Japanese sentences are drawn in the body font, which has a glyph of its own for each
    // of their characters (a missing one would show as '?'); the English page keeps the label font.
    const bf::Font* body = bf::Font::Body();
    ASSERT_NE(body, nullptr);
    int bodyRows = 0;
    for (const bf::Node* n : Window().LIST_TXT_LEFT) {
      if (!n->active || n->text->text.empty()) continue;
      EXPECT_EQ(n->text->face, eng ? bf::TextFace::Label : bf::TextFace::Body) << n->text->text;
      if (n->text->face != bf::TextFace::Body) continue;
      ++bodyRows;
      for (char32_t c : bf::DecodeUtf8(n->text->text))
        if (c != U'\n') {
          EXPECT_TRUE(body->Has(c)) << n->text->text << ": U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
    EXPECT_EQ(bodyRows > 0, !eng);
    Step(1.2);
    Shot("ending");
    Step(10);
    Shot("ending_credits");
    Window().CloseEndingWindow();
    ReviewBoard& review = Scene().mReviewBoard;
    review.OpenReviewBoard();
    const Box w = BoxOf(*review.IMG_WINDOW);
    CheckInside(*review.IMG_WINDOW, w.left + 5, w.right - 5, "review " + lang);
    Shot("review");
    review.BtnReviewCancel();

    CreditBoard credits;
    credits.Build(&Scene().Root());
    credits.OpenCreditBoard();
    const bf::Node* frame = credits.ROOT->Find("IMG_WINDOW");
    const Box f = BoxOf(*frame);
    CheckInside(*frame, f.left + 5, f.right - 5, "credits " + lang);
    // Roles and names side by side never run into each other, and the lines stay in the frame.
    auto Lines = [](const std::string& s) {
      std::vector<std::string> out(1);
      for (char c : s) {
        if (c == '\n') out.emplace_back();
        else out.back().push_back(c);
      }
      return out;
    };
    const auto roles = Lines(credits.TXT_LEFT->text->text);
    const auto names = Lines(credits.TXT_RIGHT->text->text);
    ASSERT_EQ(roles.size(), names.size());
    EXPECT_LE(static_cast<float>(roles.size() * credits.TXT_LEFT->text->lineHeight), f.top - f.bottom - 10) << lang;
    const bf::Font* font = bf::Font::Default();
    for (size_t i = 0; i < roles.size(); ++i) {
      const float roleEnd = credits.TXT_LEFT->WorldPosition().x + font->LineWidth(bf::DecodeUtf8(roles[i]));
      const float nameStart = credits.TXT_RIGHT->WorldPosition().x - font->LineWidth(bf::DecodeUtf8(names[i]));
      EXPECT_LT(roleEnd + 4, nameStart) << lang << ": " << roles[i] << " | " << names[i];
    }
    engine.drawEveryFrame = true;
    runner.RunFrames(1);
    ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/credits_" + lang + ".png", 3));
    engine.drawEveryFrame = false;
    credits.CloseCreditBoard();
  }
}

}  // namespace
