// The help window in the running main scene: its pages built from line pools, the folding of
// long texts inside the column, scrolling by every input within the page, the world standing
// still while it is shown, the status-point page's boards and the job-change page.
#include <algorithm>
#include <functional>

#include "MenuSceneFixture.h"
#include "battle/HeroStatusData.h"
#include "battle/MonsterStatusData.h"
#include "data/ItemId.h"
#include "data/JobParamMaster.h"
#include "data/MonsterParamMaster.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamMaster.h"
#include "menus/AutoPointBoard.h"
#include "menus/BatchPointBoard.h"
#include "menus/HelpWindow.h"
#include "menus/JobChangeLine.h"
#include "menus/TopKingMessageMenu.h"
#include "menus/TopMenuManager.h"
#include "presentation/StringConvertUtil.h"
#include "presentation/AsciiMaster.h"
#include "tests/FrameChecks.h"
#include "tests/GlyphReader.h"

using menutest::MenuScene;
using menutest::Shown;

namespace {

class Help : public MenuScene {
 public:
  void SetUp() override { StartRun(); }
  bf::HeadlessRunner& Runner() { return runner; }
  bf::Engine& Eng() { return engine; }
  HelpWindow& Window() { return *Menus().HELP_WINDOW; }
  HeroStatusData& Hero() { return MenuHeroStatus(); }
  PlayerSaveData& Player() { return *Global::Instance().GetPlayerSD(); }
  SystemSaveData& System() { return Global::Instance().GetSystemSD(); }
  void SetKingsCoin(int32_t coins) {
    System().mKingsCoinHigh = 0;
    System().mKingsCoinLow = coins;
  }
  // The texts of the shown text lines, top to bottom.
  std::vector<std::string> Texts(bool left = true) {
    std::vector<std::string> out;
    for (bf::Node* n : left ? Window().LIST_LEFT_TXT_LINE : Window().LIST_RIGHT_TXT_LINE)
      if (n->active) out.push_back(n->text->text);
    return out;
  }
  bool HasText(const std::string& s) {
    for (bool left : {true, false})
      for (const std::string& t : Texts(left))
        if (t == s) return true;
    return false;
  }
  bool HasTextStarting(const std::string& s) {
    for (const std::string& t : Texts())
      if (t.rfind(s, 0) == 0) return true;
    return false;
  }
  std::vector<JobChangeLine*> ShownJobLines() {
    std::vector<JobChangeLine*> out;
    for (JobChangeLine* l : Window().LIST_JOB_CHANGE_LINE)
      if (l->ROOT->active) out.push_back(l);
    return out;
  }
  // Scrolls until the node is in the middle of the view, then taps it.
  void ScrollToAndTap(const bf::Node* node) {
    ASSERT_NE(node, nullptr);
    const float viewMid = Window().SCROLL_VIEW->WorldPosition().y;
    Window().SetScrollOffset(Window().ScrollOffset() + (viewMid - node->WorldPosition().y));
    runner.RunFrames(1);
    Tap(node);
  }

  // Every text of the page lies inside the column, and no right text runs into the left text
  // of its row; bitmap-font lines too.
  void ExpectTextsFit(const std::string& what) {
    HelpWindow& w = Window();
    const float width = w.ColumnWidth();
    EXPECT_GE(w.ColumnLeft(), -HelpWindow::WINDOW_WIDTH * 0.5f + 5) << what;
    for (bf::Node* n : w.LIST_LEFT_TXT_LINE) {
      if (!n->active) continue;
      EXPECT_LE(n->position.x + HelpWindow::TextWidth(n->text->text), width) << what << ": " << n->text->text;
      for (bf::Node* r : w.LIST_RIGHT_TXT_LINE)
        if (r->active && r->position.y == n->position.y) {
          EXPECT_LE(HelpWindow::TextWidth(n->text->text) + 4, width - HelpWindow::TextWidth(r->text->text))
              << what << ": " << n->text->text << " | " << r->text->text;
        }
    }
    for (bf::Node* r : w.LIST_RIGHT_TXT_LINE)
      if (r->active) {
        EXPECT_LE(HelpWindow::TextWidth(r->text->text), width) << what << ": " << r->text->text;
        // A value stands on the row of its label, not under it.
        bool labelled = false;
        for (bf::Node* n : w.LIST_LEFT_TXT_LINE) labelled = labelled || (n->active && n->position.y == r->position.y);
        EXPECT_TRUE(labelled) << what << ": " << r->text->text << " has no label on its row";
      }
    for (BitmapFont* f : w.LIST_BF_LINE) {
      if (!f->mTextObject->active || f->mImageList.empty()) continue;
      const float right = f->mTextObject->position.x + f->mImageList.back()->position.x + f->mFontWidth * 0.5f;
      EXPECT_LE(right, width + 4) << what << ": " << menutest::Shown(f);
    }
    for (JobChangeLine* l : ShownJobLines()) {
      const float nameRight = l->BF_NAME->mTextObject->position.x + l->BF_NAME->Width();
      EXPECT_LE(nameRight, l->BTN_CHANGE->position.x - 19) << what;
      // The job's name and the button's label draw their kana with the wide glyphs, and the
      // label's glyphs lie inside the button.
      for (const BitmapFont* f : {l->BF_NAME, l->BF_CHANGE_LABEL})
        for (const bf::Node* g : f->mImageList)
          EXPECT_FALSE(IsNarrowKanaPicture(g->image->picture)) << what << ": " << menutest::Shown(f) << " draws a narrow kana";
      const float half = l->BTN_CHANGE->image->size.x * 0.5f;
      for (const bf::Node* g : l->BF_CHANGE_LABEL->mImageList) {
        if (!IsWideKanaPicture(g->image->picture) && g->image->picture.index == AsciiMaster::GetCodeIndex(U' '))
          continue;  // a voicing mark folded into its kana draws nothing
        const float x = g->WorldPosition().x - l->BTN_CHANGE->WorldPosition().x;
        EXPECT_GE(x - g->image->size.x * 0.5f, -half + 1) << what << ": " << menutest::Shown(l->BF_CHANGE_LABEL);
        EXPECT_LE(x + g->image->size.x * 0.5f, half - 1) << what << ": " << menutest::Shown(l->BF_CHANGE_LABEL);
      }
      // A skill wider than its box is clipped to it and slides.
      if (l->SkillOverflow() > 0) {
        EXPECT_TRUE(l->SKILL_BOX->clipChildren) << what;
      }
    }
    EXPECT_LE(HelpWindow::TextWidth(w.BF_TITLE ? Shown(w.BF_TITLE) : "") , HelpWindow::WINDOW_WIDTH) << what;
  }

  // What the page draws of its lines, in canvas units: each text line's ink (8 high on its
  // node's centre) and each drawn glyph of a bitmap-font line.
  struct Box {
    float x0, y0, x1, y1;
    std::string text;
  };
  std::vector<Box> LineBoxes() {
    std::vector<Box> out;
    HelpWindow& w = Window();
    for (bool left : {true, false})
      for (bf::Node* n : left ? w.LIST_LEFT_TXT_LINE : w.LIST_RIGHT_TXT_LINE) {
        if (!n->active || n->text->text.empty()) continue;
        // The ink runs from the first character that is not a space to the last.
        const std::u32string t = bf::DecodeUtf8(n->text->text);
        const size_t first = t.find_first_not_of(U" \u3000"), last = t.find_last_not_of(U" \u3000");
        if (first == std::u32string::npos) continue;
        const bf::Vec2 p = n->WorldPosition();
        const float start = (left ? p.x : p.x - HelpWindow::TextWidth(n->text->text)) +
                            HelpWindow::TextWidth(bf::EncodeUtf8(t.substr(0, first)));
        const float width = HelpWindow::TextWidth(bf::EncodeUtf8(t.substr(first, last + 1 - first)));
        out.push_back({start, p.y - 4, start + width, p.y + 4, n->text->text});
      }
    for (BitmapFont* f : w.LIST_BF_LINE) {
      if (!f->mTextObject->active) continue;
      for (const bf::Node* g : f->mImageList) {
        if (g->image->picture.index == 0) continue;  // a space draws nothing
        const bf::Vec2 p = g->WorldPosition();
        out.push_back({p.x - f->mFontWidth * 0.5f, p.y - f->mFontHeight * 0.5f, p.x + f->mFontWidth * 0.5f,
                       p.y + f->mFontHeight * 0.5f, Shown(f)});
      }
    }
    return out;
  }
  // No two lines of the page touch: side by side they keep a pixel apart, one over the other
  // a pixel of parchment between them.
  void ExpectRowsApart(const std::string& what) {
    const std::vector<Box> boxes = LineBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& a = boxes[i];
        const Box& b = boxes[j];
        const bool across = a.x0 < b.x1 && b.x0 < a.x1;
        const bool above = a.y0 < b.y1 + 1 && b.y0 < a.y1 + 1;
        if (a.text == b.text && a.y0 == b.y0) continue;  // two glyphs of one line
        EXPECT_FALSE(across && above) << what << ": \"" << a.text << "\" and \"" << b.text << "\" touch";
      }
  }
  // The bitmap-font lines in view are written in ink: no white letter and no black outline
  // on the parchment (the coloured marks aside).
  // Returns how many letters it looked at.
  int ExpectInkLines(const std::string& what) {
    const bf::Framebuffer& fb = engine.FrameBufferRef();
    const bf::Vec2 view = Window().SCROLL_VIEW->WorldPosition();
    const float viewHalf = Window().ViewportHeight() * 0.5f;
    int letters = 0;
    for (BitmapFont* f : Window().LIST_BF_LINE) {
      if (!f->mTextObject->active) continue;
      for (const bf::Node* g : f->mImageList) {
        const int32_t glyph = g->image->picture.index;
        const bool letter = (glyph >= 16 && glyph <= 25) || (glyph >= 33 && glyph <= 58);
        const bf::Vec2 p = g->WorldPosition();
        if (!letter || p.y + 5 > view.y + viewHalf || p.y - 5 < view.y - viewHalf) continue;
        ++letters;
        const int px = static_cast<int>(p.x + 90 - f->mFontWidth * 0.5f);
        const int py = static_cast<int>(160 - p.y - f->mFontHeight * 0.5f);
        for (int y = py; y < py + static_cast<int>(f->mFontHeight); ++y)
          for (int x = px; x < px + static_cast<int>(f->mFontWidth); ++x) {
            const uint32_t c = fb.At(x, y);
            const int r = c >> 24, gr = (c >> 16) & 255, b = (c >> 8) & 255;
            EXPECT_FALSE(r > 235 && gr > 235 && b > 235) << what << ": white in " << Shown(f);
            EXPECT_FALSE(r < 40 && gr < 40 && b < 40) << what << ": black in " << Shown(f);
          }
      }
    }
    return letters;
  }
  // Scrolled to its end, the page shows its last line whole inside the view; at its top, its
  // first line.
  void ExpectEndsInView(const std::string& what) {
    const bf::Vec2 view = Window().SCROLL_VIEW->WorldPosition();
    const float viewHalf = Window().ViewportHeight() * 0.5f;
    auto extremes = [this](float& top, float& bottom) {
      top = -1e9f, bottom = 1e9f;
      for (const Box& b : LineBoxes()) top = std::max(top, b.y1), bottom = std::min(bottom, b.y0);
    };
    float top = 0, bottom = 0;
    Window().SetScrollOffset(0);
    runner.RunFrames(1);
    extremes(top, bottom);
    EXPECT_LE(top, view.y + viewHalf) << what << ": the first line is cut off";
    Window().SetScrollOffset(1e6f);
    runner.RunFrames(1);
    extremes(top, bottom);
    EXPECT_GE(bottom, view.y - viewHalf) << what << ": the last line is out of reach";
    Window().SetScrollOffset(0);
    runner.RunFrames(1);
  }
};

struct Page {
  const char* name;
  std::function<void(Help&)> open;
};

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = {
      {"status_data", [](Help& t) { t.Window().OpenStatusDataHelp(); }},
      {"record_data", [](Help& t) { t.Window().OpenRecordDataHelp(); }},
      {"status_point", [](Help& t) { t.Window().OpenStatusPointHelp(MenuHeroStatus()); }},
      {"shop_weapon", [](Help& t) { t.Window().OpenShopWeaponHelp(WeaponParamMaster::GetParam(WeaponId::ID(8)), MenuHeroStatus()); }},
      {"shop_shield", [](Help& t) { t.Window().OpenShopShieldHelp(ShieldParamMaster::GetParam(ShieldId::ID(8)), MenuHeroStatus()); }},
      {"shop_item", [](Help& t) { t.Window().OpenShopItemHelp(ItemId::POTION_STR, MenuHeroStatus()); }},
      {"monster", [](Help& t) {
         MonsterStatusData m;
         m.mMonsterParam = MonsterParamMaster::GetParam(MonsterId::ID(12));
         m.mLevel = 7, m.mExp = 35, m.mHpMax = 240, m.mHpNow = 118, m.mAttackPower = 31;
         m.mResistanceFire = 1, m.mResistanceWater = 2;
         t.Window().OpenMonsterHelp(m);
       }},
      {"job_change", [](Help& t) { t.Window().OpenJobChangeHelp(); }},
  };
  return pages;
}

// A hero well into a run: a pet, a mastered job, coins for seven jobs, a cleared job's record.
void Dress(Help& t) {
  t.SetKingsCoin(1234);
  Global::Instance().GetRecordSD().mJobClearTimeArray = std::vector<int32_t>(21, 0);
  (*Global::Instance().GetRecordSD().mJobClearTimeArray)[JobId::MONK] = 5025;
  Global::Instance().GetRecordSD().mJobMaxFloorArray = std::vector<int32_t>(21, 0);
  (*Global::Instance().GetRecordSD().mJobMaxFloorArray)[JobId::KNIGHT] = 37;
  t.Hero().ChangePet(MonsterParamMaster::GetParam(MonsterId::ID(5)), 4);
  t.Hero().mPetCount = 3;
  t.Hero().mFreeStatusPoint = 25;
  t.Player().mAutoPointNum = 2;
}

TEST_F(Help, EveryPageFitsItsColumnInBothLanguagesAndOpensAtTheTop) {
  Dress(*this);
  int inkLetters = 0;
  for (bool eng : {true, false}) {
    Global::Instance().SetEnglishFlg(eng);
    for (const Page& p : Pages()) {
      const std::string what = std::string(p.name) + (eng ? " en" : " ja");
      Window().SetScrollOffset(1000);
      p.open(*this);
      ASSERT_TRUE(Window().IsOpenHelpWindow()) << what;
      EXPECT_EQ(Window().ScrollOffset(), 0.0f) << what;
      ExpectTextsFit(what);
      ExpectRowsApart(what);
      ExpectEndsInView(what);
      runner.RunFrames(2);
      inkLetters += ExpectInkLines(what);
      ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/help_" + p.name + (eng ? "_en" : "_ja") + ".png", 3));
      // And further down the page.
      Window().SetScrollOffset(Window().ScrollOffset() + 120);
      runner.RunFrames(2);
      inkLetters += ExpectInkLines(what + " further down");
      ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/help_" + p.name + "_more" + (eng ? "_en" : "_ja") + ".png", 3));
      // And at its end.
      Window().SetScrollOffset(Window().MaxScrollOffset());
      runner.RunFrames(2);
      inkLetters += ExpectInkLines(what + " at the end");
      ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/help_" + p.name + "_end" + (eng ? "_en" : "_ja") + ".png", 3));
      Window().BtnClose();
    }
  }
  EXPECT_GT(inkLetters, 40);
}

TEST_F(Help, ANewPageHidesTheOldLinesAndThePoolsOnlyGrow) {
  Window().OpenStatusDataHelp();
  const size_t leftPool = Window().LIST_LEFT_TXT_LINE.size(), bfPool = Window().LIST_BF_LINE.size();
  const size_t shownBefore = Texts().size();
  EXPECT_GE(leftPool, 30u);
  EXPECT_EQ(shownBefore, static_cast<size_t>(Window().mLeftLineIndex));
  // The monster page is short: the rest of the pool stays, hidden.
  MonsterStatusData m;
  Window().OpenMonsterHelp(m);
  EXPECT_EQ(Window().LIST_LEFT_TXT_LINE.size(), leftPool);
  EXPECT_EQ(Window().LIST_BF_LINE.size(), bfPool);
  EXPECT_EQ(Texts().size(), static_cast<size_t>(Window().mLeftLineIndex));
  EXPECT_LT(Texts().size(), shownBefore);
  EXPECT_FALSE(HasText("ＬＶ" + StringConvertUtil::ConvHalf2Full(std::to_string(Hero().mLevel))));
  int shownImages = 0;
  for (bf::Node* n : Window().LIST_IMG_LINE) shownImages += n->active;
  EXPECT_EQ(shownImages, 0);
  EXPECT_FALSE(Window().BATCH_POINT_BOARD->ROOT->active);
  // The short page reaches no further than its lines.
  ExpectEndsInView("monster after status");
  // The title goes with the page; the monster page has an icon, the status page none.
  EXPECT_TRUE(Window().OBJ_ICON->active);
  Window().OpenStatusDataHelp();
  EXPECT_FALSE(Window().OBJ_ICON->active);
  EXPECT_EQ(Shown(Window().BF_TITLE), " STATUS DATA ");
  EXPECT_TRUE(Window().BTN_OK->active);
  EXPECT_FALSE(Window().BTN_CANCEL->active);
}

TEST_F(Help, DataPagesShowWhatTheRecordsHold) {
  // No pet, no clear, the camp: no pet block, dashes for the clear time, "1F".
  Window().OpenStatusDataHelp();
  EXPECT_FALSE(HasTextStarting("　　　　→"));
  Window().OpenRecordDataHelp();
  EXPECT_TRUE(HasText("ーー：ーー"));
  EXPECT_TRUE(HasText("１Ｆ"));
  // The mix row is always there; a locked job shows its cost.
  EXPECT_TRUE(HasText("　ＭＩＸ"));
  EXPECT_TRUE(HasTextStarting("　？？？　ＮＥＥＤ　ＫＩＮＧＳ"));
  // A weapon without magic has no magic block; a magic power that rounds below 2 shows 1.
  const WeaponParamData* plain = nullptr;
  const WeaponParamData* magic = nullptr;
  for (const auto& [id, w] : WeaponParamMaster::GetParamMap()) {
    if (id == WeaponId::ZERO) continue;
    if (!plain && w.GetMagicRatio() == 0) plain = &w;
    if (!magic && w.GetMagicRatio() > 0 && w.GetMagicRatio() < 150) magic = &w;
  }
  ASSERT_TRUE(plain && magic);
  Window().OpenShopWeaponHelp(*plain, Hero());
  EXPECT_FALSE(HasText("　ＭＡＧＩＣ　ＥＮＥＲＧＹ"));
  Hero().SetStatusPoint(StatusTypeId::INT, 1);
  Window().OpenShopWeaponHelp(*magic, Hero());
  EXPECT_TRUE(HasText("　ＭＡＧＩＣ　ＥＮＥＲＧＹ"));
  const std::vector<std::string> right = Texts(false);
  EXPECT_NE(std::find(right.begin(), right.end(), "１"), right.end());
}

TEST_F(Help, LongTextsFoldInsideTheColumnUnderTheirFirstWords) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> rows;
  } cases[] = {
      {"ＳＴＲ", 164, {"ＳＴＲ"}},
      {"　→　ＳＨＩＥＬＤ　ＤＥＦＥＮＳＥ　ＰＯＷＥＲ", 100, {"　→　ＳＨＩＥＬＤ　ＤＥＦＥＮＳＥ", "　　　ＰＯＷＥＲ"}},
      {"　　セーブデータであそんでいるときも　ゆうこうです。", 164, {"　　セーブデータであそんでいるときも", "　　ゆうこうです。"}},
      // No space to break at: between characters, but never before a prolonged sound mark.
      {"クリティカルダメージにランダムボーナスボーナス", 164, {"クリティカルダメージにランダムボーナス", "ボーナス"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> rows = HelpWindow::FoldText(c.text, c.width);
    EXPECT_EQ(rows, c.rows) << c.text;
    for (const std::string& r : rows) EXPECT_LE(HelpWindow::TextWidth(r), c.width) << r;
  }
  // A folded line takes the rows below it; a right text moves past a long left one.
  Global::Instance().SetEnglishFlg(false);
  Hero().ChangePet(MonsterParamMaster::GetParam(MonsterId::ID(5)), 2);
  Window().OpenStatusDataHelp();
  ExpectTextsFit("pet");
}

TEST_F(Help, EveryInputScrollsWithinThePage) {
  Window().OpenStatusDataHelp();
  runner.RunFrames(1);
  const float max = Window().MaxScrollOffset();
  ASSERT_GT(max, 200.0f);
  const bf::Vec2 mid = Window().SCROLL_VIEW->WorldPosition();
  struct Input {
    const char* name;
    std::function<void(Help&, bool down)> act;
  } inputs[] = {
      {"drag", [mid](Help& t, bool down) {
         t.Runner().TouchDown(mid);
         t.Runner().RunFrames(1);
         for (int i = 1; i <= 40; ++i) {
           t.Runner().TouchMove({mid.x, mid.y + (down ? 12.0f : -12.0f) * static_cast<float>(i)});
           t.Runner().RunFrames(1);
         }
         t.Runner().TouchUp({mid.x, mid.y + (down ? 480.0f : -480.0f)});
         t.Runner().RunFrames(1);
       }},
      {"wheel", [mid](Help& t, bool down) {
         for (int i = 0; i < 40; ++i) {
           t.Runner().Wheel(mid, down ? -1.0f : 1.0f);
           t.Runner().RunFrames(1);
         }
       }},
      {"arrow keys", [](Help& t, bool down) {
         const bf::Key k = down ? bf::Key::Down : bf::Key::Up;
         t.Eng().SetKeyHeld(k, true);
         t.Runner().RunSeconds(6);
         t.Eng().SetKeyHeld(k, false);
         t.Runner().RunFrames(1);
       }},
      {"page keys", [](Help& t, bool down) {
         for (int i = 0; i < 10; ++i) {
           t.Runner().PressKey(down ? bf::Key::PageDown : bf::Key::PageUp);
           t.Runner().RunFrames(3);
         }
       }},
  };
  for (const Input& in : inputs) {
    Window().SetScrollOffset(0);
    in.act(*this, true);
    EXPECT_EQ(Window().ScrollOffset(), max) << in.name << " down to the end";
    in.act(*this, false);
    EXPECT_EQ(Window().ScrollOffset(), 0.0f) << in.name << " up to the top";
  }
  // One page key turns a page less a row; an arrow key held for a moment scrolls a little.
  Window().SetScrollOffset(0);
  runner.PressKey(bf::Key::PageDown);
  runner.RunFrames(3);
  EXPECT_EQ(Window().ScrollOffset(), Window().ViewportHeight() - HelpWindow::ROW_PITCH);
  engine.SetKeyHeld(bf::Key::Up, true);
  runner.RunSeconds(0.25);
  engine.SetKeyHeld(bf::Key::Up, false);
  runner.RunFrames(1);
  EXPECT_NEAR(Window().ScrollOffset(),
              Window().ViewportHeight() - HelpWindow::ROW_PITCH - HelpWindow::KEY_SCROLL_SPEED * 0.25f, 6.0f);
  // A tap on the page without a drag scrolls nothing.
  const float at = Window().ScrollOffset();
  Tap(Window().SCROLL_VIEW);
  EXPECT_EQ(Window().ScrollOffset(), at);
}

TEST_F(Help, TheWorldStandsStillWhileTheWindowIsShownAndRunsAgainAfter) {
  engine.SetKeyHeld(bf::Key::Right, true);
  runner.RunSeconds(0.3);
  const float walking = Scene().mHero.ROOT->position.x;
  runner.RunSeconds(0.3);
  ASSERT_NE(Scene().mHero.ROOT->position.x, walking) << "the hero walks with the key held";
  Window().OpenRecordDataHelp();
  const float stopped = Scene().mHero.ROOT->position.x;
  const int32_t playTime = Player().mPlayTime;
  runner.RunSeconds(1.2);
  EXPECT_EQ(Scene().mHero.ROOT->position.x, stopped);
  EXPECT_GT(Player().mPlayTime, playTime) << "play time still counts";
  Back();
  EXPECT_FALSE(Window().IsOpenHelpWindow());
  EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), 1);
  runner.RunSeconds(0.3);
  EXPECT_NE(Scene().mHero.ROOT->position.x, stopped);
  engine.SetKeyHeld(bf::Key::Right, false);
}

TEST_F(Help, TheJobChangePageListsTheUnlockedJobsAndTheNextOne) {
  struct Case {
    int32_t coins;
    size_t lines;
    const char* next;  // full-width name of the next job, or empty
  } cases[] = {{49, 2, "ＳＵＣＣＵＢＵＳ"}, {50, 3, "ＴＨＩＥＦ"}, {1150, 8, "ＮＩＮＪＡ"}, {9950, 20, ""}};
  for (const Case& c : cases) {
    SetKingsCoin(c.coins);
    Window().OpenJobChangeHelp();
    const std::vector<JobChangeLine*> lines = ShownJobLines();
    ASSERT_EQ(lines.size(), c.lines) << c.coins;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i]->mJobParam->mJobId, static_cast<JobId::ID>(i + 1));
      // The knight's line (the current job) has no change button.
      EXPECT_EQ(lines[i]->BTN_CHANGE->active, i != 0) << c.coins << " line " << i;
      EXPECT_EQ(Shown(lines[i]->BF_NAME), lines[i]->mJobParam->GetName(true));
    }
    if (*c.next) {
      EXPECT_TRUE(HasText(std::string("　ＮＥＸＴ：　") + c.next)) << c.coins;
    } else {
      EXPECT_FALSE(HasTextStarting("　ＮＥＸＴ")) << c.coins;
    }
    EXPECT_FALSE(Window().BTN_OK->active);
    EXPECT_TRUE(Window().BTN_CANCEL->active);
    EXPECT_EQ(Shown(Window().BF_CANCEL_LABEL), "CANCEL");
  }
}

// Each job-change line's doll, walking, paints only inside its line's frame and left of the
// line's name and skill: no long weapon reaches past its corner. And the skill's text paints
// nothing under the change button.
TEST_F(Help, EveryJobChangeLineKeepsItsDollAndSkillClearOfTheirNeighbours) {
  SetKingsCoin(9950);
  Window().OpenJobChangeHelp();
  const std::vector<JobChangeLine*> lines = ShownJobLines();
  ASSERT_EQ(lines.size(), 20u);
  for (JobChangeLine* l : lines) {
    const float viewMid = Window().SCROLL_VIEW->WorldPosition().y;
    Window().SetScrollOffset(Window().ScrollOffset() + (viewMid - l->IMG_FRAME->WorldPosition().y));
    runner.RunFrames(1);
    framecheck::PixelBox corner = framecheck::BoxOf(engine, *l->IMG_FRAME, 2);
    const bf::Vec2 firstGlyph = l->BF_NAME->mImageList.front()->WorldPosition();
    corner.x1 = std::min(corner.x1, static_cast<int>(firstGlyph.x - l->BF_NAME->mIntervalX * 0.5f) +
                                        engine.CanvasWidth() / 2);
    for (int pose = 0; pose < 2; ++pose) {
      l->HERO_DOLL->SetHeroDollState(pose ? HeroDoll::STATE::WALK : HeroDoll::STATE::STAND);
      const std::vector<framecheck::Pixel> ink = framecheck::PixelsDrawnBy(engine, *l->HERO_DOLL->GetNode());
      EXPECT_GT(ink.size(), 60u) << l->mJobParam->GetName(true);
      EXPECT_EQ(framecheck::Outside(ink, corner), 0) << l->mJobParam->GetName(true) << " pose " << pose;
    }
    if (!l->BTN_CHANGE->active) continue;
    const std::vector<framecheck::Pixel> skill = framecheck::PixelsDrawnBy(engine, *l->TXT_SKILL);
    EXPECT_GT(skill.size(), 30u) << l->mJobParam->GetName(true);
    const framecheck::PixelBox button = framecheck::BoxOf(engine, *l->BTN_CHANGE);
    EXPECT_EQ(framecheck::Outside(skill, button), static_cast<int>(skill.size()))
        << l->mJobParam->GetName(true) << "'s skill runs under the change button";
  }
}

TEST_F(Help, AJobChangeReEquipsTheHeroMarksTheMixJobAndTheKingSpeaks) {
  SetKingsCoin(300);
  Hero().mLevel = 9;
  Hero().SetStatusPoint(StatusTypeId::STR, 30);
  const int32_t coins = Player().mCoinNum;
  Window().OpenJobChangeHelp();
  runner.RunFrames(2);
  ASSERT_FALSE(Player().IsMixJob());
  JobChangeLine* monk = ShownJobLines().at(1);
  ScrollToAndTap(monk->BTN_CHANGE);
  const JobParamData& job = JobParamMaster::GetParam(JobId::MONK);
  EXPECT_EQ(Hero().mJobParam->mJobId, JobId::MONK);
  EXPECT_EQ(Hero().mWeaponParam->mWeaponId, job.GetStartEquipWeaponId());
  EXPECT_EQ(Hero().mShieldParam->mShieldId, job.GetStartEquipShieldId());
  EXPECT_EQ(Hero().mHpNow, Hero().mHpMax);
  EXPECT_EQ(Hero().mLevel, 9);
  EXPECT_EQ(Hero().GetStatusPoint(StatusTypeId::STR), 30);
  EXPECT_EQ(Player().mCoinNum, coins);
  EXPECT_TRUE(Player().IsMixJob());
  EXPECT_FALSE(Window().IsOpenHelpWindow());
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);
  runner.RunSeconds(0.3);
  EXPECT_EQ(Menus().mCurrentTopMenu, static_cast<TopMenuBase*>(Menus().TM_KING_MSG_MENU));
  // Next time the page names the mix job, and the monk's line has no button.
  Window().OpenJobChangeHelp();
  EXPECT_TRUE(HasText("ＭＯＮＫ　(ＭＩＸ)"));
  EXPECT_FALSE(ShownJobLines().at(1)->BTN_CHANGE->active);
  EXPECT_TRUE(ShownJobLines().at(0)->BTN_CHANGE->active);
}

TEST_F(Help, TheNotesFollowTheClearAndTheMixJob) {
  System().mCurrentSaveIndex = 1;  // not the very first game
  struct Case {
    bool cleared, mix;
    const char* first;
    bool cantMaster;
  } cases[] = {{false, false, "★　ＩＦ　ＹＯＵ　ＤＯＮＴ", false},
               {true, false, "★　ＩＦ　ＹＯＵ　ＣＨＡＮＧＥ", false},
               {false, true, "＊　ＹＯＵ　ＣＨＡＮＧＥＤ", true},
               {true, true, "＊　ＹＯＵ　ＣＨＡＮＧＥＤ", false}};
  for (const Case& c : cases) {
    Player().mClearTime = c.cleared ? 4000 : 0;
    Player().mJobChangeNum = c.mix ? 1 : 0;
    Window().OpenJobChangeHelp();
    EXPECT_TRUE(HasTextStarting(c.first)) << c.cleared << c.mix;
    EXPECT_EQ(HasTextStarting("　　ＹＯＵ　ＣＡＮＴ"), c.cantMaster) << c.cleared << c.mix;
  }
  // The very first game has no notes.
  System().mCurrentSaveIndex = 0;
  Player().mJobChangeNum = 0;
  Window().OpenJobChangeHelp();
  EXPECT_FALSE(HasTextStarting("★"));
  EXPECT_FALSE(HasTextStarting("＊"));
}

// As a player: the status-point menu's INFO button, a scroll down the page, the batch board
// and the plan board, then the back key.
TEST_F(Help, FromTheInfoButtonThroughBothBoardsToTheBackKey) {
  Hero().mFreeStatusPoint = 12;
  Player().mAutoPointNum = 0;
  const int32_t str = Hero().GetStatusPoint(StatusTypeId::STR);
  Tap(Menus().TOP_MENU_LIST_BOARD->BTN_MENU);
  Tap(Find("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/BTN_STATUS_PT"));
  runner.RunSeconds(0.15);
  Tap(Menus().TM_STATUS_POINT->BTN_HELP);
  ASSERT_TRUE(Window().IsOpenHelpWindow());
  EXPECT_EQ(Window().mPageName, "STATUS_POINT");
  EXPECT_EQ(Shown(Window().BF_TITLE), " LEVEL UP ");

  // Down the page by the wheel until the batch board is in view.
  const bf::Vec2 mid = Window().SCROLL_VIEW->WorldPosition();
  for (int i = 0; i < 30 && Window().ScrollOffset() < 140; ++i) {
    runner.Wheel(mid, -1);
    runner.RunFrames(1);
  }
  BatchPointBoard& batch = *Window().BATCH_POINT_BOARD;
  const bf::Node* addTen = nullptr;
  for (const auto& b : batch.mButtons)
    if (b.statusId == StatusTypeId::STR && b.value == 10) addTen = b.node;
  ScrollToAndTap(addTen);
  EXPECT_EQ(Hero().GetStatusPoint(StatusTypeId::STR), str + 10);
  EXPECT_EQ(Hero().mFreeStatusPoint, 2);
  EXPECT_EQ(batch.TXT_LBL_STR->text->text, "ＳＴＲ　　\n" + StringConvertUtil::ConvHalf2Full(std::to_string(str + 10)));
  EXPECT_EQ(Shown(Menus().TM_STATUS_POINT->BF_POINT), "> 2pt");
  // A second batch of ten is refused whole.
  ScrollToAndTap(addTen);
  EXPECT_EQ(Hero().mFreeStatusPoint, 2);
  EXPECT_EQ(Played(SoundId::SE_NG), 1);

  AutoPointBoard& plan = *Window().AUTO_POINT_BOARD;
  ScrollToAndTap(plan.BTN_NUM_PLUS);
  ScrollToAndTap(plan.BTN_NUM_PLUS);
  EXPECT_EQ(Player().mAutoPointNum, 2);
  ScrollToAndTap(plan.LIST_AUTO_BTN.at(1)->NODE);
  EXPECT_EQ(Player().GetAutoPoint(1), StatusTypeId::VIT);
  ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/help_status_point_boards.png", 3));

  Back();
  EXPECT_FALSE(Window().IsOpenHelpWindow());
  // The status-point menu beneath stays.
  EXPECT_EQ(Menus().mCurrentTopMenu, static_cast<TopMenuBase*>(Menus().TM_STATUS_POINT));
}

}  // namespace

namespace {

// Every page's text keeps clear of the scroll bar by the same margin: no text pixel within
// SCROLL_BAR_MARGIN columns left of the bar, anywhere on the page (scrolled from top to end),
// with the record page's longest values, in both languages.
TEST_F(Help, NoPageWritesIntoTheScrollBarsMargin) {
  Dress(*this);
  // The longest values the record page writes: a long play, kills and deaths of many runs, the
  // king's coins in the billions, a deep best floor and long clear times.
  System().mTotalPlayTime = 359999 * 99;
  System().mTotalClearNum = 99999;
  System().mTotalDeathNum = 999999;
  System().mKingsCoinHigh = 9;
  System().mKingsCoinLow = 999999999;
  Player().mPlayTime = Player().mClearTime = 359999;
  Player().mMaxFloor = 99999;
  Player().mKillNum = 9999999;
  Player().mDeathNum = 99999;
  Global::Instance().GetRecordSD().mJobClearTimeArray = std::vector<int32_t>(21, 359999);
  Global::Instance().GetRecordSD().mJobMaxFloorArray = std::vector<int32_t>(21, 99999);
  for (bool eng : {true, false}) {
    Global::Instance().SetEnglishFlg(eng);
    for (const Page& p : Pages()) {
      const std::string what = std::string(p.name) + (eng ? " en" : " ja");
      p.open(*this);
      runner.RunFrames(1);
      if (!Window().IMG_SCROLL_BAR->active) continue;  // a page that does not scroll has no bar
      const float max = Window().MaxScrollOffset();
      int closest = 1000;
      for (float at = 0;; at = std::min(at + 40.0f, max)) {
        Window().SetScrollOffset(at);
        runner.RunFrames(1);
        const framecheck::PixelBox bar = framecheck::BoxOf(engine, *Window().IMG_SCROLL_BAR);
        for (framecheck::Pixel q : framecheck::PixelsDrawnBy(engine, *Window().CONTENT_RECT))
          if (q.x < bar.x0) closest = std::min(closest, bar.x0 - 1 - q.x);
        if (at >= max) break;
      }
      EXPECT_GE(closest, HelpWindow::SCROLL_BAR_MARGIN) << what;
    }
  }
}

}  // namespace

namespace {

// A folded paragraph never ends on a row of one character and its full stop: the fold moves one
// character earlier (further, past marks that may not start a row), and no row starts with a
// closing mark, a prolonged sound mark or a small kana.
TEST(HelpFold, TheLastRowNeverHoldsALoneCharacter) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> rows;
  } cases[] = {
      // Nine kana to a row: "す。" alone would be the last row.
      {"あいうえおかきくす。", 72, {"あいうえおかき", "くす。"}},
      {"あいうえおかきくす！", 72, {"あいうえおかき", "くす！"}},
      {"あいうえおかきくす」", 72, {"あいうえおかき", "くす」"}},
      // The character pulled down may not start a row after a small kana: two come down.
      {"あいうえおかきっす。", 72, {"あいうえおか", "きっす。"}},
      // Indented rows: the last row under the first row's words.
      {"　　あいうえおかきくけこさす。", 104, {"　　あいうえおかきくけこ", "　　さす。"}},
      // Two characters on the last row, or a word after a space: left as they are.
      {"あいうえおかきくすす。", 72, {"あいうえおかきく", "すす。"}},
      {"あいうえ　おかきくす。", 72, {"あいうえ", "おかきくす。"}},
      // A fold that only fits: nothing changes.
      {"あいうえおかきくす", 72, {"あいうえおかきくす"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> rows = HelpWindow::FoldText(c.text, c.width);
    EXPECT_EQ(rows, c.rows) << c.text;
    for (const std::string& r : rows) EXPECT_LE(HelpWindow::TextWidth(r), c.width) << r;
  }
}

// On every Japanese page as drawn: the last row of a folded paragraph inks more than one
// character's width past its indent.
TEST_F(Help, NoFoldedParagraphOnAPageEndsOnALoneCharacter) {
  Dress(*this);
  Global::Instance().SetEnglishFlg(false);
  int folded = 0;
  for (const Page& p : Pages()) {
    p.open(*this);
    runner.RunFrames(1);
    const std::vector<bf::Node*>& lines = Window().LIST_LEFT_TXT_LINE;
    for (size_t i = 1; i < lines.size(); ++i) {
      bf::Node* row = lines[i];
      const bf::Node* above = lines[i - 1];
      if (!row->active || !above->active) continue;
      // A row that carries on the one above it: right under it, indented like it.
      const std::u32string text = bf::DecodeUtf8(row->text->text);
      size_t indent = 0;
      while (indent < text.size() && text[indent] == U'\u3000') ++indent;
      const bool carriesOn = std::abs(above->position.y - row->position.y - HelpWindow::ROW_PITCH) < 0.5f &&
                             HelpWindow::TextWidth(above->text->text) > Window().ColumnWidth() - 17 &&
                             indent > 0 && bf::DecodeUtf8(above->text->text).rfind(std::u32string(indent, U'\u3000'), 0) == 0;
      if (!carriesOn || (i + 1 < lines.size() && lines[i + 1]->active &&
                         std::abs(row->position.y - lines[i + 1]->position.y - HelpWindow::ROW_PITCH) < 0.5f))
        continue;
      ++folded;
      Window().SetScrollOffset(std::max(0.0f, -row->position.y - 40));
      runner.RunFrames(1);
      const std::vector<framecheck::Pixel> ink = framecheck::PixelsDrawnBy(engine, *row);
      if (ink.empty()) continue;
      int x0 = 1000, x1 = -1;
      for (framecheck::Pixel q : ink) x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
      EXPECT_GT(x1 - x0 + 1, 12) << p.name << ": [" << row->text->text << "]";
    }
  }
  EXPECT_GT(folded, 3);
}

}  // namespace
