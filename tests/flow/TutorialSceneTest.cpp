// The first game's walking lesson, played headless as a player would: touches on the thumb
// panel and the arrow keys, the curtain, and the main game that follows from the saved run.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "data/JobId.h"
#include "data/SoundId.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessRunner.h"
#include "data/JobParamMaster.h"
#include "flow/GameScenes.h"
#include "flow/JobSelectScene.h"
#include "flow/TutorialSceneManager.h"
#include "menus/JobSelectBoard.h"
#include "save/Global.h"
#include "save/SaveTool.h"
#include "services/AudioManager.h"
#include "tests/GameSandboxTest.h"

namespace {

using STEP = TutorialSceneManager::STEP;

constexpr bf::Vec2 kLeftThumb{-50, -110};
constexpr bf::Vec2 kRightThumb{50, -110};

class Tutorial : public GameSandboxTest {
 protected:
  Tutorial() : GameSandboxTest("bf_tutorial") {
    RegisterGameScenes(engine);
  }

  // A new game of `job` in slot 0 of a fresh installation, and the lesson loaded.
  void StartLesson(int32_t job = JobId::KNIGHT) {
    std::ostringstream out, err;
    ASSERT_EQ(NewGameFromTool(job, 0, out, err), 0) << err.str();
    ASSERT_EQ(Global::Instance().GetPlayerSD()->mRandomSeed, 0);
    engine.LoadScene(TutorialScene::NAME);
    runner.RunFrames(2);
    ASSERT_EQ(engine.CurrentSceneName(), TutorialScene::NAME);
  }
  TutorialScene& Scene() { return *static_cast<TutorialScene*>(engine.CurrentScene()); }
  TutorialSceneManager& Lesson() { return Scene().mManager; }
  STEP Step() { return Lesson().GetStep(); }
  float HeroX() { return Lesson().mHeroPosX; }
  HeroDoll& Doll() { return *Scene().mHeroDoll; }
  void Seconds(double s) { runner.RunSeconds(s); }
  void Key(bf::Key k, bool held) {
    engine.SetKeyHeld(k, held);
    runner.RunFrames(1);
  }
  int Played(SoundId::ID id) const {
    const std::string path = SoundId::GetResourcePath(id);
    return audio.Count(bf::HeadlessAudioDevice::Event::PLAY_ONE_SHOT, path) +
           audio.Count(bf::HeadlessAudioDevice::Event::PLAY, path);
  }
  MainScene* Main() { return dynamic_cast<MainScene*>(engine.CurrentScene()); }

  bf::Engine engine;
  bf::HeadlessRunner runner{engine, &device};
};

// The three prompts come in order, and each gives way only to what it asks for: a tap on the
// prompt window or the confirm key walks nobody; walking teaches the touch; standing again the
// lift; only an edge ends the lesson.
TEST_F(Tutorial, StepsComeInOrderAndEachAdvancesOnlyOnItsInput) {
  StartLesson();
  EXPECT_EQ(Step(), STEP::TOUCH);
  EXPECT_EQ(Played(SoundId::BGM_BRAVE), 1);
  // Without input the hero stands and the scene never ends by itself.
  Seconds(6);
  EXPECT_EQ(Step(), STEP::TOUCH);
  EXPECT_EQ(HeroX(), 0.0f);
  EXPECT_EQ(Doll().GetHeroDollState(), HeroDoll::STATE::STAND);
  // Not the thumb panel, not a walk.
  runner.Tap(Scene().mPromptWindow->WorldPosition());
  Key(bf::Key::Confirm, true);
  Key(bf::Key::Confirm, false);
  Seconds(0.5);
  EXPECT_EQ(Step(), STEP::TOUCH);
  EXPECT_EQ(HeroX(), 0.0f);

  // The thumb down on the right half: he walks right, and the lesson asks for the lift.
  runner.TouchDown(kRightThumb);
  Seconds(0.5);
  EXPECT_EQ(Step(), STEP::LIFT);
  EXPECT_EQ(Doll().GetHeroDollState(), HeroDoll::STATE::WALK);
  EXPECT_FALSE(Doll().mLeftFlg);
  EXPECT_NEAR(HeroX(), 10.0f, 0.5f);
  EXPECT_NEAR(Doll().GetNode()->position.x, HeroX(), 1e-4f);
  // Dragging across the centre line turns him round without lifting: still the lift prompt.
  runner.TouchMove(kLeftThumb);
  Seconds(0.25);
  EXPECT_EQ(Step(), STEP::LIFT);
  EXPECT_TRUE(Doll().mLeftFlg);
  EXPECT_NEAR(HeroX(), 5.0f, 0.5f);

  // Lifted: he stands, and the edge is the lesson now.
  runner.TouchUp(kLeftThumb);
  Seconds(0.25);
  EXPECT_EQ(Step(), STEP::EDGE);
  EXPECT_EQ(Doll().GetHeroDollState(), HeroDoll::STATE::STAND);
  const float stoppedAt = HeroX();
  Seconds(2);
  EXPECT_EQ(HeroX(), stoppedAt);
  EXPECT_EQ(Step(), STEP::EDGE);

  // The arrow keys walk as the thumb does: left to the far edge.
  Key(bf::Key::Left, true);
  EXPECT_TRUE(Doll().mLeftFlg);
  while (Step() == STEP::EDGE && runner.Now() < 30) runner.RunFrames(1);
  EXPECT_EQ(Step(), STEP::CURTAIN);
  EXPECT_LE(HeroX(), -TutorialSceneManager::GOAL_POS_X);
  EXPECT_GT(HeroX(), -TutorialSceneManager::GOAL_POS_X - 1.0f);
  Key(bf::Key::Left, false);
  EXPECT_EQ(engine.CurrentSceneName(), TutorialScene::NAME);
  EXPECT_GE(Played(SoundId::SE_OK), 2);
  EXPECT_EQ(Played(SoundId::SE_STAIRS), 1);
}

// Holding right from the first frame reaches x = 55 after 2.75 s; the curtain closes in one
// second and the main scene loads on the frame after; the doll stays where it stopped. The run
// the main scene then plays is the one the new game saved.
TEST_F(Tutorial, HoldingRightWalksOffAndTheCurtainOpensOnTheSavedRun) {
  StartLesson(JobId::MONK);
  runner.TouchDown(kRightThumb);
  runner.RunFrames(1);
  const int start = runner.Frames();
  while (Step() != STEP::CURTAIN && runner.Frames() - start < 600) runner.RunFrames(1);
  const double walked = (runner.Frames() - start + 1) / 60.0;  // the press frame walks too
  EXPECT_NEAR(walked, 2.75, 2.0 / 60) << walked;
  const float stoppedAt = HeroX();
  EXPECT_GE(stoppedAt, TutorialSceneManager::GOAL_POS_X);

  // The curtain closes over one second, the hero does not move on, the thumb walks nobody.
  const bf::Node* curtain = Scene().mCurtain;
  EXPECT_EQ(curtain->image->color.a, 0.0f);
  Seconds(0.5);
  EXPECT_NEAR(curtain->image->color.a, 0.5f, 0.02f);
  EXPECT_EQ(HeroX(), stoppedAt);
  EXPECT_FALSE(Scene().mManager.IMG_HAND->active);
  int frames = 0;
  while (engine.CurrentSceneName() == TutorialScene::NAME && frames < 120) runner.RunFrames(1), ++frames;
  EXPECT_NEAR(30 + frames, 62, 2) << "frames from the edge to the main scene";
  runner.TouchUp(kRightThumb);

  ASSERT_NE(Main(), nullptr);
  for (int i = 0; i < 120 && Main()->mGameState.GetState() != GameStateManager::MAIN_GAME; ++i) runner.RunFrames(1);
  EXPECT_EQ(Main()->mGameState.GetState(), GameStateManager::MAIN_GAME);
  // The monk's run of the first game: seed 0, at the camp, his job on the hero — and the same
  // record on disk.
  const PlayerSaveData& player = *Global::Instance().GetPlayerSD();
  EXPECT_EQ(player.mRandomSeed, 0);
  EXPECT_EQ(player.GetJobId(), JobId::MONK);
  EXPECT_EQ(player.mCurrentFloor, 0);
  EXPECT_EQ(Global::Instance().GetShareData().mHeroStatusData.mJobParam->mJobId, JobId::MONK);
  Global::ResetInstance();
  ASSERT_TRUE(Global::Instance().IsExistPlayerSD(0));
  Global::Instance().LoadPlayerSD(0);
  EXPECT_EQ(Global::Instance().GetPlayerSD()->GetJobId(), JobId::MONK);
  EXPECT_EQ(Global::Instance().GetPlayerSD()->mRandomSeed, 0);
}

// The back key skips the lesson at once, from any step; a lesson without a run goes back to
// the title.
TEST_F(Tutorial, BackKeySkipsAndNoRunGoesToTheTitle) {
  StartLesson();
  runner.TouchDown(kRightThumb);
  Seconds(0.3);
  ASSERT_EQ(Step(), STEP::LIFT);
  runner.PressKey(bf::Key::Back);
  runner.RunFrames(1);
  EXPECT_NE(Main(), nullptr);
  runner.TouchUp(kRightThumb);

  Global::ResetInstance();
  ASSERT_EQ(Global::Instance().GetPlayerSD(), nullptr);
  bool titleAsked = false;
  engine.RegisterScene("TitleScene", [&titleAsked] {
    titleAsked = true;
    return std::make_unique<bf::Scene>("TitleScene");
  });
  engine.LoadScene(TutorialScene::NAME);
  runner.RunFrames(3);
  EXPECT_TRUE(titleAsked);
  EXPECT_EQ(engine.CurrentSceneName(), "TitleScene");
}

// Only the first game of slot 0 before any clear goes through the lesson; the job board sends
// every other new game straight into the dungeon.
TEST_F(Tutorial, OnlyTheFirstGameOfSlotZeroBeforeAnyClearTakesTheLesson) {
  struct Case {
    int32_t slot;
    int32_t clears;
    const char* scene;
  };
  const Case cases[] = {{0, 0, TutorialScene::NAME}, {0, 1, "MainScene"}, {3, 0, "MainScene"}};
  for (const Case& c : cases) {
    Global::ResetInstance();
    Global& g = Global::Instance();
    g.GetSystemSD().mTotalClearNum = c.clears;
    g.GetSystemSD().mCurrentSaveIndex = c.slot;
    g.LoadPlayerSD(c.slot);
    engine.LoadScene(JobSelectScene::NAME);
    runner.RunFrames(2);
    JobSelectBoard& board = static_cast<JobSelectScene*>(engine.CurrentScene())->mBoard;
    ASSERT_TRUE(board.IsOpenJobSelectBoard());
    board.SelectJob(&JobParamMaster::GetParam(JobId::KNIGHT), false);
    board.BtnOk();
    runner.RunFrames(2);
    EXPECT_EQ(engine.CurrentSceneName(), c.scene) << "slot " << c.slot << ", clears " << c.clears;
  }
}

// Every prompt, hint and label fits its box in both languages.
TEST_F(Tutorial, EveryTextFitsItsBoxInBothLanguages) {
  const bf::Font* font = bf::Font::Default();
  ASSERT_NE(font, nullptr);
  for (bool eng : {true, false}) {
    Global::ResetInstance();
    Global::Instance().SetEnglishFlg(eng);
    StartLesson();
    const std::string lang = eng ? "en " : "ja ";
    const bf::Node* window = Scene().mPromptWindow;
    const bf::Vec2 c = window->WorldPosition();
    const bf::Vec2 inner{window->image->size.x - 12, window->image->size.y - 8};
    auto lines = [](const std::string& s) {
      std::vector<std::string> out(1);
      for (char ch : s) {
        if (ch == '\n') out.emplace_back();
        else out.back().push_back(ch);
      }
      return out;
    };
    // A text block centred on its node: each line within the window's inside, the block too.
    auto expectInside = [&](const bf::Node* node, const std::string& text, const std::string& what) {
      const auto ls = lines(text);
      const float h = static_cast<float>(ls.size() * node->text->lineHeight);
      const bf::Vec2 p = node->WorldPosition();
      EXPECT_GE(p.y - h * 0.5f, c.y - inner.y * 0.5f) << what;
      EXPECT_LE(p.y + h * 0.5f, c.y + inner.y * 0.5f) << what;
      // Measured in the font the text is drawn with (a Japanese prompt: the body font).
      const bf::Font* font = bf::Font::For(node->text->face);
      for (const std::string& l : ls) {
        const float w = static_cast<float>(font->LineWidth(bf::DecodeUtf8(l)));
        EXPECT_LE(w, inner.x) << what << ": " << l;
        EXPECT_EQ(l.find('?'), std::string::npos) << what;
        for (char32_t ch : bf::DecodeUtf8(l)) EXPECT_NE(font->Find(ch), font->Find(U'?')) << what << ": " << l;
      }
    };
    // The pixels of a text label's colour in the box its lines take on the frame.
    auto InkPixels = [&](const bf::Node* node, const std::vector<std::string>& ls) {
      const bf::Framebuffer& fb = engine.FrameBufferRef();
      const bf::Color col = node->text->color;
      const bf::Vec2 p = node->WorldPosition();
      const bf::Font* font = bf::Font::For(node->text->face);
      float w = 0;
      for (const std::string& l : ls) w = std::max(w, static_cast<float>(font->LineWidth(bf::DecodeUtf8(l))));
      const float h = static_cast<float>(ls.size() * node->text->lineHeight);
      const float left = node->text->align == bf::TextAlign::Left ? p.x : p.x - w * 0.5f;
      int n = 0;
      for (int y = static_cast<int>(160 - p.y - h * 0.5f); y < static_cast<int>(160 - p.y + h * 0.5f); ++y)
        for (int x = static_cast<int>(90 + left); x < static_cast<int>(90 + left + w); ++x) {
          const uint32_t c = fb.At(x, y);
          const auto near = [](int a, float b) { return std::abs(a - static_cast<int>(b * 255 + 0.5f)) <= 2; };
          n += near(static_cast<int>(c >> 24), col.r) && near(static_cast<int>((c >> 16) & 255), col.g) &&
               near(static_cast<int>((c >> 8) & 255), col.b);
        }
      return n;
    };
    std::vector<std::string> prompts;
    // Each step's texts as the lesson shows them, the thumb playing it through.
    auto checkStep = [&](STEP s) {
      ASSERT_EQ(Step(), s);
      const std::string what = lang + TutorialSceneManager::StepName(s);
      const std::string& prompt = Lesson().TXT_PROMPT->text->text;
      const std::string& hint = Lesson().TXT_HINT->text->text;
      EXPECT_FALSE(prompt.empty()) << what;
      // Each step asks for something new, and the window shows it: the prompt's ink is on the
      // frame inside its box (but under the closing curtain).
      EXPECT_EQ(std::find(prompts.begin(), prompts.end(), prompt), prompts.end()) << what << ": " << prompt;
      prompts.push_back(prompt);
      runner.RunFrames(1);
      if (s != STEP::CURTAIN) {
        EXPECT_GT(InkPixels(Lesson().TXT_PROMPT, lines(prompt)), 20) << what << ": not drawn";
      }
      EXPECT_LE(lines(prompt).size(), 2u) << what;
      expectInside(Lesson().TXT_PROMPT, prompt, what + " prompt");
      if (hint.empty()) return;
      expectInside(Lesson().TXT_HINT, hint, what + " hint");
      // The prompt and the small line under it do not overlap.
      const float promptBottom = Lesson().TXT_PROMPT->WorldPosition().y -
                                 lines(prompt).size() * Lesson().TXT_PROMPT->text->lineHeight * 0.5f;
      const float hintTop = Lesson().TXT_HINT->WorldPosition().y + Lesson().TXT_HINT->text->lineHeight * 0.5f;
      EXPECT_LE(hintTop, promptBottom) << what;
    };
    checkStep(STEP::TOUCH);
    runner.TouchDown(kRightThumb);
    runner.RunFrames(2);
    checkStep(STEP::LIFT);
    runner.TouchUp(kRightThumb);
    runner.RunFrames(2);
    checkStep(STEP::EDGE);
    runner.TouchDown(kRightThumb);
    while (Step() == STEP::EDGE && runner.Now() < 60) runner.RunFrames(1);
    checkStep(STEP::CURTAIN);
    runner.TouchUp(kRightThumb);
    // The bitmap-font labels: the title and the step count on their strip, apart; the names of
    // the halves on their plates.
    auto expectOn = [](const BitmapFont* f, const bf::Node* box, const std::string& what) {
      ASSERT_NE(f, nullptr);
      ASSERT_FALSE(f->mImageList.empty()) << what;
      const bf::Vec2 bc = box->WorldPosition();
      const bf::Vec2 bs = box->image->size;
      for (const bf::Node* g : f->mImageList) {
        const bf::Vec2 p = g->WorldPosition();
        EXPECT_GE(p.x - f->mFontWidth * 0.5f, bc.x - bs.x * 0.5f + 3) << what;
        EXPECT_LE(p.x + f->mFontWidth * 0.5f, bc.x + bs.x * 0.5f - 3) << what;
        EXPECT_GE(p.y - f->mFontHeight * 0.5f, bc.y - bs.y * 0.5f + 2) << what;
        EXPECT_LE(p.y + f->mFontHeight * 0.5f, bc.y + bs.y * 0.5f - 2) << what;
      }
    };
    const bf::Node* strip = Scene().Root().Find("TOP_GROUP/IMG_TITLE_PLATE");
    expectOn(Lesson().BF_TITLE, strip, lang + "title");
    expectOn(Lesson().BF_STEP, strip, lang + "step");
    EXPECT_LT(Lesson().BF_TITLE->mImageList.back()->WorldPosition().x + 8,
              Lesson().BF_STEP->mImageList.front()->WorldPosition().x)
        << lang;
    for (bf::Node* plate : {Lesson().IMG_SIDE_LEFT, Lesson().IMG_SIDE_RIGHT}) {
      bf::Node* label = plate->Find("BF_SIDE");
      ASSERT_NE(label, nullptr);
      EXPECT_FALSE(label->Children().empty());
      for (const auto& g : label->Children()) {
        const bf::Vec2 p = g->WorldPosition();
        EXPECT_GE(p.x - 4, plate->WorldPosition().x - plate->image->size.x * 0.5f + 3) << lang << plate->name;
        EXPECT_LE(p.x + 4, plate->WorldPosition().x + plate->image->size.x * 0.5f - 3) << lang << plate->name;
      }
    }
    engine.LoadScene("MainScene");
    runner.RunFrames(2);
  }
}

// The lesson as a player sees it, step by step in both languages, kept in build/tests/.
TEST_F(Tutorial, PicturesOfEachStep) {
  const std::filesystem::path out = std::filesystem::path(BF_BINARY_DIR) / "tests";
  std::filesystem::create_directories(out);
  for (bool eng : {true, false}) {
    Global::ResetInstance();
    Global::Instance().SetEnglishFlg(eng);
    StartLesson(eng ? JobId::KNIGHT : JobId::MONK);
    const std::string lang = eng ? "_en.png" : "_ja.png";
    // The hand pressing the left half.
    Seconds(0.5);
    ASSERT_TRUE(engine.SaveFrame((out / ("tutorial_touch" + lang)).string(), 3));
    runner.TouchDown(kRightThumb);
    Seconds(0.7);
    ASSERT_TRUE(engine.SaveFrame((out / ("tutorial_lift" + lang)).string(), 3));
    runner.TouchUp(kRightThumb);
    Seconds(0.6);
    ASSERT_TRUE(engine.SaveFrame((out / ("tutorial_edge" + lang)).string(), 3));
    runner.TouchDown(kRightThumb);
    while (Step() != STEP::CURTAIN && runner.Now() < 30) runner.RunFrames(1);
    Seconds(0.4);
    ASSERT_TRUE(engine.SaveFrame((out / ("tutorial_curtain" + lang)).string(), 3));
    runner.TouchUp(kRightThumb);
    engine.LoadScene("MainScene");
    runner.RunFrames(2);
  }
}

}  // namespace
