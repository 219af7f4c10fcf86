// The monster-info menu: its lines for a monster (HP and attack shortened on the mini board,
// the guard's share, the element marks), in the running main scene the HP that follows the
// fight, the swap between the full and the mini board that the system save keeps, and texts
// that fit their boards in both languages.
#include <algorithm>
#include <filesystem>
#include <set>

#include "MenuSceneFixture.h"
#include "battle/MonsterStatusData.h"
#include "data/MonsterParamMaster.h"
#include "engine/Font.h"
#include "menus/TopMonsterInfoMenu.h"
#include "presentation/AsciiMaster.h"
#include "tests/FrameChecks.h"

using menutest::MenuScene;
using menutest::Glyphs;
using menutest::GlyphsOf;
using menutest::Shown;

namespace {

// A monster of the table with the guard and resistances of a test: the packed guard column
// is 1 GG F W E A 000.
MonsterStatusData Monster(MonsterId::ID id, int32_t level, int32_t guard, const int32_t (&resist)[4]) {
  MonsterStatusData st;
  st.InitMonsterStatusData(id, level, false);
  const MonsterParamData& row = MonsterParamMaster::GetParam(id);
  st.mMonsterParam = MonsterParamData(id, row.mNameEng, row.mNameJpn, row.mSizePicFlyWidthCoin, row.mHpAtkExp,
                                      1000000000 + guard * 10000000 + resist[0] * 1000000 + resist[1] * 100000 +
                                          resist[2] * 10000 + resist[3] * 1000,
                                      row.mActionSettings, row.mPetOptionLevels);
  st.mResistanceFire = resist[0];
  st.mResistanceWater = resist[1];
  st.mResistanceElec = resist[2];
  st.mResistanceEarth = resist[3];
  return st;
}

TEST(MonsterInfoLines, TheMiniLineShortensLargeHpAndAttack) {
  struct Case {
    int32_t hp, atk;
    const char* line;
  };
  const Case cases[] = {
      {0, 1, "HP 0 / c1"},
      {99999, 999999, "HP 99999 / c999999"},
      {100000, 1000000, "HP 100K / c1000K"},
      {99999999, 123456789, "HP 99999K / c123456K"},
      {123456789, 5, "HP 123M / c5"},
  };
  for (const Case& c : cases) EXPECT_EQ(TopMonsterInfoMenu::CreateNameMiniStr(c.hp, c.atk), c.line) << c.hp;
}

// The menu built on plain nodes, as the manager builds it.
class InfoMenu : public MenuScene {
 protected:
  InfoMenu() {
    glyph.AddImage();
    m.Build(&root, &glyph, &bottom);
  }
  TopMonsterInfoMenu& Menu() { return *m.TM_MONSTER_INFO; }
  bf::Node root{"ROOT"}, bottom{"BOTTOM"}, glyph{"IMG_GLYPH"};
  TopMenuManager m;
};

TEST_F(InfoMenu, TheGuardLineAndTheElementMarksInBothLanguages) {
  struct Case {
    int32_t guard;
    int32_t resist[4];
    const char* guardEng;
    const char* guardJpn;
    const char* marksEng;  // fire, water, elec, earth
    const char* marksJpn;
  };
  const Case cases[] = {
      {0, {0, 0, 0, 0}, "", "", "++++", "hhhh"},
      {5, {0, 1, 2, 0}, " DAMAGE- 5%", " ﾀﾞﾒｰｼﾞ- 5%", "+-*+", "hljh"},
      {50, {2, 2, 1, 1}, " DAMAGE-50%", " ﾀﾞﾒｰｼﾞ-50%", "**--", "jjll"},
  };
  for (bool eng : {true, false}) {
    Global::Instance().SetEnglishFlg(eng);
    for (const Case& c : cases) {
      MonsterStatusData st = Monster(MonsterId::RABBY, 7, c.guard, c.resist);
      Menu().InitMonsterInfoMenu(st);
      EXPECT_EQ(GlyphsOf(Menu().BF_GUARD), Glyphs(eng ? c.guardEng : c.guardJpn)) << c.guard << " " << eng;
      const BitmapFont* marks[4] = {Menu().BF_FIRE, Menu().BF_WATER, Menu().BF_ELEC, Menu().BF_EARTH};
      const std::string expected = eng ? c.marksEng : c.marksJpn;
      for (int i = 0; i < 4; ++i) EXPECT_EQ(GlyphsOf(marks[i]), Glyphs(expected.substr(i, 1))) << c.guard << " " << i;
      EXPECT_EQ(Shown(Menu().BF_LEVEL), "Lv7");
    }
  }
  // A resistance outside the table shows "?".
  MonsterStatusData odd = Monster(MonsterId::RABBY, 1, 0, {0, 0, 0, 0});
  odd.mResistanceEarth = 3;
  Menu().InitMonsterInfoMenu(odd);
  EXPECT_EQ(Shown(Menu().BF_EARTH), "?");
  // The element marks wear their element's colour.
  EXPECT_FLOAT_EQ(Menu().BF_FIRE->mColor.r, GameConst::OPT_COLOR_FIRE.r);
  EXPECT_FLOAT_EQ(Menu().BF_WATER->mColor.b, GameConst::OPT_COLOR_WATER.b);
}

TEST_F(InfoMenu, TheHpLineFollowsTheMonsterOnEitherBoard) {
  Global::Instance().SetEnglishFlg(true);
  MonsterStatusData st = Monster(MonsterId::RABBY, 3, 0, {0, 0, 0, 0});
  st.mHpMax = st.mHpNow = 150000;
  st.mAttackPower = 42;
  m.OpenMonsterInfoMenu(st);
  EXPECT_EQ(Shown(Menu().BF_HP), "150000");
  EXPECT_EQ(Shown(Menu().BF_NAME_MINI), "HP 150K / c42");
  EXPECT_EQ(Shown(Menu().BF_LEVEL_MINI), "Lv3 RABBY");
  st.AddHp(-50001);
  m.UpdateMonsterNowHp(st);
  EXPECT_EQ(Shown(Menu().BF_HP), "99999");
  EXPECT_EQ(Menu().mNowHp, 99999);
  // On the mini board only the mini line follows.
  Menu().mMiniSizeFlg = true;
  st.AddHp(-99000);
  m.UpdateMonsterNowHp(st);
  EXPECT_EQ(Shown(Menu().BF_NAME_MINI), "HP 999 / c42");
  EXPECT_EQ(Shown(Menu().BF_HP), "99999");
}

// Two taps of the size button within the swap make one swap: fold 0.1 s, swap, unfold 0.1 s.
TEST_F(InfoMenu, TheSizeButtonFoldsSwapsAndUnfoldsOnce) {
  MonsterStatusData st = Monster(MonsterId::RABBY, 3, 0, {0, 0, 0, 0});
  m.OpenMonsterInfoMenu(st);
  for (int i = 0; i < 8; ++i) m.UpdateTopMenuManager(0.05f);
  ASSERT_FALSE(Menu().mMiniSizeFlg);
  ASSERT_TRUE(Menu().BOARD_NORMAL->active);
  Menu().BtnSize();
  m.UpdateTopMenuManager(0.05f);
  EXPECT_NEAR(Menu().ROOT->scale.y, 0.5f, 1e-4f);  // folding
  Menu().BtnSize();                                 // ignored: a swap is running
  m.UpdateTopMenuManager(0.05f);
  EXPECT_TRUE(Menu().mMiniSizeFlg);
  EXPECT_TRUE(Menu().BOARD_MINI->active);
  EXPECT_FALSE(Menu().BOARD_NORMAL->active);
  EXPECT_TRUE(Global::Instance().GetSystemSD().mMonsterInfoMiniFlg);
  m.UpdateTopMenuManager(0.05f);
  EXPECT_NEAR(Menu().ROOT->scale.y, 0.5f, 1e-4f);  // unfolding
  for (int i = 0; i < 4; ++i) m.UpdateTopMenuManager(0.05f);
  EXPECT_FLOAT_EQ(Menu().ROOT->scale.y, 1.0f);
  EXPECT_TRUE(Menu().mMiniSizeFlg);
  EXPECT_EQ(Played(SoundId::SE_OK), 1);
}

TEST_F(InfoMenu, TheHelpButtonOpensTheMonstersPageOrIsRefusedWithoutOne) {
  std::vector<std::string> lines;
  const int sink = bf::Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
  Menu().BtnHelp();
  EXPECT_EQ(Played(SoundId::SE_NG), 1);
  MonsterStatusData st = Monster(MonsterId::FLAME, 3, 0, {0, 0, 0, 0});
  Menu().InitMonsterInfoMenu(st);
  Menu().BtnHelp();
  bf::Log::RemoveSink(sink);
  EXPECT_EQ(Played(SoundId::SE_MENU_OPEN), 1);
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.find("OpenMonsterHelp") != std::string::npos; }),
            lines.end());
}

// Every glyph of a line inside a board (its window frame), away from the board's buttons.
void ExpectInside(const BitmapFont* font, const bf::Node* window, const std::string& what) {
  const bf::Vec2 c = window->WorldPosition();
  const bf::Vec2 half{window->image->size.x * 0.5f - 4, window->image->size.y * 0.5f - 4};
  for (const bf::Node* g : font->mImageList) {
    const bf::Vec2 p = g->WorldPosition();
    EXPECT_GE(p.x - font->mFontWidth * 0.5f, c.x - half.x) << what;
    EXPECT_LE(p.x + font->mFontWidth * 0.5f, c.x + half.x) << what;
    EXPECT_GE(p.y - font->mFontHeight * 0.5f, c.y - half.y - 1) << what;
    EXPECT_LE(p.y + font->mFontHeight * 0.5f, c.y + half.y + 1) << what;
  }
}
// The right end of a line stays left of a button.
void ExpectLeftOf(const BitmapFont* font, const bf::Node* button, const std::string& what) {
  if (font->mImageList.empty()) return;
  const bf::Node* last = font->mImageList.back();
  const float rowGap = std::abs(last->WorldPosition().y - button->WorldPosition().y);
  if (rowGap > button->image->size.y * 0.5f + font->mFontHeight * 0.5f) return;  // another row
  EXPECT_LT(last->WorldPosition().x + 3, button->WorldPosition().x - button->image->size.x * 0.5f) << what;
}

TEST_F(InfoMenu, EveryTextFitsItsBoardInBothLanguages) {
  // The longest names, a deep level and the largest numbers each line can show.
  const MonsterId::ID longest[] = {MonsterId::DEVILSOLDIER, MonsterId::DRAGONRIDER, MonsterId::BRONZEKNIGHT};
  for (bool eng : {true, false}) {
    Global::Instance().SetEnglishFlg(eng);
    for (MonsterId::ID id : longest) {
      MonsterStatusData st = Monster(id, 9999, 50, {2, 1, 0, 2});
      st.mHpNow = st.mHpMax = 99999;
      st.mAttackPower = 999999;
      for (int k = 0; k < 1000; ++k) Global::Instance().GetSystemSD().AddKillNum(id);
      TopMonsterInfoMenu& menu = Menu();
      menu.ROOT->SetActive(true);
      menu.InitMonsterInfoMenu(st);
      const std::string what = std::string(eng ? "en " : "ja ") + st.mMonsterParam.mNameEng;
      const bf::Node* full = menu.BOARD_NORMAL->Find("IMG_WINDOW");
      for (const BitmapFont* f : {menu.BF_LEVEL, menu.BF_NAME, menu.BF_HP, menu.BF_ATK, menu.BF_GUARD, menu.BF_FIRE,
                                  menu.BF_WATER, menu.BF_ELEC, menu.BF_EARTH, menu.BF_KILL, menu.BF_KILL_LABEL}) {
        ExpectInside(f, full, what);
        for (const bf::Node* b : {menu.BTN_HELP, menu.BTN_SIZE, menu.BTN_CLOSE}) ExpectLeftOf(f, b, what);
      }
      // The name follows the level, the attack the HP, the guard the attack, the kills the marks.
      auto end = [](const BitmapFont* f) { return f->mImageList.back()->WorldPosition().x + 4; };
      auto start = [](const BitmapFont* f) { return f->mImageList.front()->WorldPosition().x - 4; };
      EXPECT_LE(end(menu.BF_LEVEL), start(menu.BF_NAME) + 4) << what;
      EXPECT_LE(end(menu.BF_HP), start(menu.BF_ATK) - 6) << what;
      EXPECT_LE(end(menu.BF_ATK), start(menu.BF_GUARD) + 4) << what;
      EXPECT_LE(end(menu.BF_EARTH), start(menu.BF_KILL_LABEL)) << what;
      // The mini board with the widest mini line.
      st.mHpNow = 99999999;
      menu.mMiniSizeFlg = true;
      menu.UpdateMonsterNowHp();
      menu.mMiniSizeFlg = false;
      const bf::Node* mini = menu.BOARD_MINI->Find("IMG_WINDOW");
      for (const BitmapFont* f : {menu.BF_LEVEL_MINI, menu.BF_NAME_MINI}) {
        ExpectInside(f, mini, what + " mini");
        for (const bf::Node* b : {menu.BTN_SIZE_MINI, menu.BTN_CLOSE_MINI}) ExpectLeftOf(f, b, what + " mini");
      }
    }
  }
}

// ---- In the running main scene ---------------------------------------------------------------

class InfoInFight : public MenuScene {
 protected:
  TopMonsterInfoMenu& Menu() { return *Menus().TM_MONSTER_INFO; }
  // Walks on automatically until the first fight opens the menu.
  void FightUntilTheMenuOpens() {
    if (!mWalking) {
      // A touch right of the line turns the hero to the dungeon; then he walks on by himself.
      TapAt({60, -100});
      runner.RunFrames(6);
      Tap(Scene().mAutoButton.BTN_AUTO);
      mWalking = true;
    }
    for (int i = 0; i < 60 * 60 && !(Menus().IsOpenMonsterInfoMenu() && Menu().ROOT->scale.y >= 1.0f); ++i)
      runner.Step();
    ASSERT_TRUE(Menus().IsOpenMonsterInfoMenu())
        << "floor " << Global::Instance().GetPlayerSD()->mCurrentFloor << " menu " << Menus().mLastRequest << " hero x "
        << Scene().mHero.ROOT->position.x;
    ASSERT_NE(Menu().mMonsterStatusData, nullptr);
  }
  bool mWalking = false;
  // The HP line now, on whichever board shows.
  std::string HpShown() {
    return Menu().mMiniSizeFlg ? Shown(Menu().BF_NAME_MINI) : Shown(Menu().BF_HP);
  }
  std::string HpExpected() {
    const MonsterStatusData& st = *Menu().mMonsterStatusData;
    return Menu().mMiniSizeFlg ? TopMonsterInfoMenu::CreateNameMiniStr(st.mHpNow, st.mAttackPower)
                               : std::to_string(st.mHpNow);
  }
  // Plays while the menu stays open on its monster; how many different HP values it showed,
  // each matching the monster's HP right after the blows.
  int FollowTheFight(double seconds) {
    std::set<std::string> seen;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (!Menus().IsOpenMonsterInfoMenu() || !Menu().mMonsterStatusData ||
          Menu().mMonsterStatusData->mHpNow <= 0 || Menu().mSizeChangeCount > 0)
        break;
      EXPECT_EQ(HpShown(), HpExpected()) << "frame " << i;
      seen.insert(HpShown());
      runner.Step();
    }
    return static_cast<int>(seen.size());
  }
};

TEST_F(InfoInFight, TheMenuOpensInAFightFollowsTheHpAndSwapsToMiniAndBack) {
  Global::Instance().GetSystemSD().mOptMonsterInfo = 0;  // shown on every hit
  StartRun();
  FightUntilTheMenuOpens();
  // The monster on the menu is the field's own: made tough, it stays for the whole test.
  MonsterStatusData& st = const_cast<MonsterStatusData&>(*Menu().mMonsterStatusData);
  st.mHpMax = st.mHpNow = 250000;
  Menus().UpdateMonsterNowHp(st);
  EXPECT_EQ(Shown(Menu().BF_HP), "250000");
  EXPECT_TRUE(Menu().BOARD_NORMAL->ActiveInHierarchy());
  EXPECT_EQ(Shown(Menu().BF_NAME), st.mMonsterParam.GetName(true));
  EXPECT_EQ(Shown(Menu().BF_LEVEL), "Lv" + std::to_string(st.mLevel));
  EXPECT_EQ(Shown(Menu().BF_ATK), std::to_string(st.mAttackPower));
  EXPECT_TRUE(Menu().IMG_MONSTER->image->picture.Valid());
  EXPECT_EQ(Menu().IMG_UNDERBAR->scale.x, static_cast<float>(st.mMonsterParam.GetName(true).size()));
  EXPECT_GE(FollowTheFight(3.0), 2);  // the line moved with the blows
  ASSERT_TRUE(Menus().IsOpenMonsterInfoMenu());

  // To the mini board and back by taps; the system save keeps the choice.
  Tap(Menu().BTN_SIZE);
  runner.RunSeconds(0.25);
  ASSERT_TRUE(Menus().IsOpenMonsterInfoMenu());
  EXPECT_TRUE(Menu().mMiniSizeFlg);
  EXPECT_TRUE(Global::Instance().GetSystemSD().mMonsterInfoMiniFlg);
  EXPECT_TRUE(Menu().BOARD_MINI->ActiveInHierarchy());
  EXPECT_FALSE(Menu().BOARD_NORMAL->ActiveInHierarchy());
  EXPECT_EQ(Shown(Menu().BF_LEVEL_MINI), "Lv" + std::to_string(st.mLevel) + " " + st.mMonsterParam.GetName(true));
  EXPECT_EQ(Shown(Menu().BF_NAME_MINI).substr(0, 3), "HP ");
  EXPECT_NE(Shown(Menu().BF_NAME_MINI).find("K / c"), std::string::npos);  // 249999 and so on: thousands
  // Below 100000 the mini line follows every blow in full.
  st.mHpNow = 90000;
  Menus().UpdateMonsterNowHp(st);
  EXPECT_EQ(Shown(Menu().BF_NAME_MINI), "HP 90000 / c" + std::to_string(st.mAttackPower));
  EXPECT_GE(FollowTheFight(3.0), 2);
  ASSERT_TRUE(Menus().IsOpenMonsterInfoMenu());
  Tap(Menu().BTN_SIZE_MINI);
  runner.RunSeconds(0.25);
  EXPECT_FALSE(Menu().mMiniSizeFlg);
  EXPECT_FALSE(Global::Instance().GetSystemSD().mMonsterInfoMiniFlg);
  EXPECT_TRUE(Menu().BOARD_NORMAL->ActiveInHierarchy());
  EXPECT_EQ(Shown(Menu().BF_HP), std::to_string(st.mHpNow));
  EXPECT_GE(FollowTheFight(2.0), 2);
  EXPECT_EQ(Played(SoundId::SE_OK), 3);  // the AUTO button and the two swaps
}

// Opened by the hero's hits or only by a monster's blow: while the board shows, its HP is the
// monster's HP now, blow after blow of the hero.
TEST_F(InfoInFight, WithEitherOptionTheShownHpFollowsTheHerosHits) {
  for (int32_t option : {0, 1}) {
    SCOPED_TRACE(option ? "when taking damage" : "in battle");
    if (engine.CurrentScene()) {
      engine.LoadScene("PreTitleScene");
      runner.RunFrames(2);
    }
    Global::ResetInstance();
    Global::Instance().GetSystemSD().mOptMonsterInfo = option;
    StartRun();
    mWalking = false;
    FightUntilTheMenuOpens();
    // Made tough, the monster on the board stays for the whole fight.
    MonsterStatusData& st = const_cast<MonsterStatusData&>(*Menu().mMonsterStatusData);
    st.mHpMax = st.mHpNow = 5000;
    Menus().UpdateMonsterNowHp(st);
    EXPECT_GE(FollowTheFight(3.0), 3);
    EXPECT_LT(st.mHpNow, 5000);
  }
}

TEST_F(InfoInFight, TheBoardChoiceSurvivesARestart) {
  Global::Instance().GetSystemSD().mMonsterInfoMiniFlg = true;
  ASSERT_TRUE(Global::Instance().SaveSystemSD());
  Global::ResetInstance();
  EXPECT_TRUE(Global::Instance().GetSystemSD().mMonsterInfoMiniFlg);
  StartRun();
  EXPECT_TRUE(Menu().mMiniSizeFlg);
  EXPECT_TRUE(Menu().BOARD_MINI->active);
  EXPECT_FALSE(Menu().BOARD_NORMAL->active);
}

// Every monster's menu as drawn, in both languages and on both boards, with the longest values
// the rows hold (a deep level, seven-digit HP, six-digit attack, a guard and 99999 kills): the
// pixels of every text lie inside its board (the level inside the picture's well), on no button
// and on no other text, and every half-width kana is drawn with its full-width glyph.
TEST_F(InfoInFight, EveryMonstersTextsStayInTheirBoxesWithWideKana) {
  // No shake: the field stands still between two drawings of one frame.
  Global::Instance().GetSystemSD().mOptDisplayEffect = 1;
  StartRun();
  FightUntilTheMenuOpens();
  TopMonsterInfoMenu& menu = Menu();
  // The menu shows the test's monsters; the field's own comes back when the test ends.
  struct Back {
    TopMonsterInfoMenu& menu;
    const MonsterStatusData* monster;
    ~Back() { menu.InitMonsterInfoMenu(*monster); }
  } back{menu, menu.mMonsterStatusData};
  struct Part {
    const char* what;
    const BitmapFont* font;  // or the node alone
    bf::Node* node;
    const bf::Node* box;     // the box its pixels stay in, inside its rim
    float rim = 3;
  };
  // The pixels of every part, each inside its box, on no button, none shared by two parts.
  auto check = [&](const std::vector<Part>& parts, const std::vector<bf::Node*>& buttons, const std::string& what) {
    std::vector<int> owner(static_cast<size_t>(engine.CanvasWidth() * engine.CanvasHeight()), -1);
    for (size_t k = 0; k < parts.size(); ++k) {
      const Part& p = parts[k];
      const std::string label = what + " " + p.what;
      if (p.font) {
        for (const bf::Node* g : p.font->mImageList)
          EXPECT_FALSE(IsNarrowKanaPicture(g->image->picture)) << label;  // no narrow half-width kana
      }
      const std::vector<framecheck::Pixel> px = framecheck::PixelsDrawnBy(engine, *p.node);
      if (p.font && !p.font->mImageList.empty()) {
        EXPECT_GT(px.size(), 4u) << label << " is not drawn";
      }
      EXPECT_EQ(framecheck::Outside(px, framecheck::BoxOf(engine, *p.box, p.rim)), 0) << label << " leaves its box";
      for (const bf::Node* b : buttons) {
        const framecheck::PixelBox bb = framecheck::BoxOf(engine, *b);
        EXPECT_EQ(std::count_if(px.begin(), px.end(), [&](framecheck::Pixel q) { return bb.Contains(q.x, q.y); }), 0)
            << label << " runs into " << b->name;
      }
      int shared = 0, with = -1;
      for (framecheck::Pixel q : px) {
        int& o = owner[static_cast<size_t>(q.y * engine.CanvasWidth() + q.x)];
        if (o >= 0) ++shared, with = o;
        o = static_cast<int>(k);
      }
      EXPECT_EQ(shared, 0) << label << " overlaps " << (with >= 0 ? parts[static_cast<size_t>(with)].what : "");
    }
  };
  bf::Node* full = menu.BOARD_NORMAL->Find("IMG_WINDOW");
  bf::Node* well = menu.BOARD_NORMAL->Find("IMG_PICTURE_WELL");
  bf::Node* mini = menu.BOARD_MINI->Find("IMG_WINDOW");
  auto node = [&](const char* name) { return menu.BOARD_NORMAL->Find(name); };
  int wideNames = 0;
  for (bool eng : {false, true}) {
    Global::Instance().SetEnglishFlg(eng);
    for (int32_t id = MonsterId::ZERO + 1; id < MonsterId::NUM; ++id) {
      const auto mid = static_cast<MonsterId::ID>(id);
      MonsterStatusData st = Monster(mid, 9999, 50, {2, 1, 0, 2});
      st.mHpNow = st.mHpMax = 9999999;
      st.mAttackPower = 999999;
      Global::Instance().GetSystemSD().mKillNumArray->at(static_cast<size_t>(id)) = 99999;
      const std::string what = std::string(eng ? "en " : "ja ") + st.mMonsterParam.mNameEng;
      // The full board.
      menu.BOARD_NORMAL->SetActive(true);
      menu.BOARD_MINI->SetActive(false);
      menu.mMiniSizeFlg = false;
      menu.InitMonsterInfoMenu(st);
      ASSERT_TRUE(menu.BOARD_NORMAL->ActiveInHierarchy()) << what;
      ASSERT_FLOAT_EQ(menu.ROOT->scale.y, 1.0f);
      wideNames += WideKanaCount(*menu.BF_NAME);
      std::vector<Part> parts = {
          {"level", menu.BF_LEVEL, menu.BF_LEVEL->mTextObject, well, 2},
          {"name", menu.BF_NAME, menu.BF_NAME->mTextObject, full},
          {"underline", nullptr, menu.IMG_UNDERBAR, full},
          {"HP label", nullptr, node("BF_HP_LABEL"), full},
          {"HP", menu.BF_HP, menu.BF_HP->mTextObject, full},
          {"attack mark", menu.BF_ATK_LABEL, menu.BF_ATK_LABEL->mTextObject, full},
          {"attack", menu.BF_ATK, menu.BF_ATK->mTextObject, full},
          {"guard", menu.BF_GUARD, menu.BF_GUARD->mTextObject, full},
          {"fire mark", nullptr, node("BF_FIRE_MARK"), full},
          {"fire", menu.BF_FIRE, menu.BF_FIRE->mTextObject, full},
          {"water mark", nullptr, node("BF_WATER_MARK"), full},
          {"water", menu.BF_WATER, menu.BF_WATER->mTextObject, full},
          {"elec mark", nullptr, node("BF_ELEC_MARK"), full},
          {"elec", menu.BF_ELEC, menu.BF_ELEC->mTextObject, full},
          {"earth mark", nullptr, node("BF_EARTH_MARK"), full},
          {"earth", menu.BF_EARTH, menu.BF_EARTH->mTextObject, full},
          {"kills label", menu.BF_KILL_LABEL, menu.BF_KILL_LABEL->mTextObject, full},
          {"kills", menu.BF_KILL, menu.BF_KILL->mTextObject, full},
      };
      check(parts, {menu.BTN_HELP, menu.BTN_SIZE, menu.BTN_CLOSE}, what);
      // The mini board with its widest HP line.
      menu.BOARD_NORMAL->SetActive(false);
      menu.BOARD_MINI->SetActive(true);
      menu.mMiniSizeFlg = true;
      st.mHpNow = 99999999;
      menu.UpdateMonsterNowHp();
      check({{"mini level and name", menu.BF_LEVEL_MINI, menu.BF_LEVEL_MINI->mTextObject, mini},
             {"mini HP", menu.BF_NAME_MINI, menu.BF_NAME_MINI->mTextObject, mini}},
            {menu.BTN_SIZE_MINI, menu.BTN_CLOSE_MINI}, what + " mini");
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(wideNames, 500);  // the Japanese names are drawn in wide kana
}

// The menu as a player sees it in a fight, full and mini, kept in build/tests/.
TEST_F(InfoInFight, PicturesOfTheMenu) {
  const std::filesystem::path out = std::filesystem::path(BF_BINARY_DIR) / "tests";
  std::filesystem::create_directories(out);
  for (bool eng : {true, false}) {
    if (engine.CurrentScene()) {
      // The pre-title scene moves on to the title on its first frame: let it, so that the
      // main scene loaded next is not overtaken by that load.
      engine.LoadScene("PreTitleScene");
      runner.RunFrames(2);
    }
    Global::ResetInstance();
    Global::Instance().SetEnglishFlg(eng);
    StartRun();
    mWalking = false;
    const std::string lang = eng ? "en" : "ja";
    FightUntilTheMenuOpens();
    runner.RunFrames(2);
    ASSERT_TRUE(engine.SaveFrame((out / ("monster_info_full_" + lang + ".png")).string(), 3));
    // The monster's name, level and HP now as drawn; its picture in its well, the menu in its
    // window.
    const MonsterStatusData& st = *Menu().mMonsterStatusData;
    EXPECT_EQ(GlyphsOf(Menu().BF_NAME), Glyphs(st.mMonsterParam.GetName(eng)));
    EXPECT_EQ(Shown(Menu().BF_LEVEL), "Lv" + std::to_string(st.mLevel));
    EXPECT_EQ(Shown(Menu().BF_HP), std::to_string(st.mHpNow));
    const std::vector<framecheck::Pixel> picture = framecheck::PixelsDrawnBy(engine, *Menu().IMG_MONSTER);
    EXPECT_GT(picture.size(), 40u);
    EXPECT_EQ(framecheck::Outside(picture, framecheck::BoxOf(engine, *Menu().BOARD_NORMAL->Find("IMG_PICTURE_WELL"), 1)), 0);
    EXPECT_EQ(framecheck::Outside(framecheck::PixelsDrawnBy(engine, *Menu().ROOT),
                                  framecheck::BoxOf(engine, *Menu().IMG_WINDOW)),
              0);
    Tap(Menu().BTN_SIZE);
    runner.RunSeconds(0.25);
    // The picture of the settled board: not while it unfolds, nor while it folds away after a
    // kill (the next monster's board then opens).
    for (int frame = 0; frame < 600; ++frame) {
      if (!Menus().IsOpenMonsterInfoMenu()) FightUntilTheMenuOpens();
      if (Menu().ROOT->scale.y == 1.0f && Menus().IsOpenMonsterInfoMenu()) break;
      runner.RunFrames(1);
    }
    ASSERT_EQ(Menu().ROOT->scale.y, 1.0f);
    ASSERT_TRUE(Menu().mMiniSizeFlg);
    ASSERT_TRUE(engine.SaveFrame((out / ("monster_info_mini_" + lang + ".png")).string(), 3));
    const MonsterStatusData& now = *Menu().mMonsterStatusData;
    EXPECT_EQ(GlyphsOf(Menu().BF_LEVEL_MINI),
              Glyphs("Lv" + std::to_string(now.mLevel) + " " + now.mMonsterParam.GetName(eng)));
    EXPECT_EQ(Shown(Menu().BF_NAME_MINI), TopMonsterInfoMenu::CreateNameMiniStr(now.mHpNow, now.mAttackPower));
    EXPECT_EQ(framecheck::Outside(framecheck::PixelsDrawnBy(engine, *Menu().ROOT),
                                  framecheck::BoxOf(engine, *Menu().IMG_WINDOW)),
              0);
  }
}

}  // namespace
