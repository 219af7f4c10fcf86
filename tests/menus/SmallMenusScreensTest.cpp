// Every small menu and the option window, built in English and in Japanese with their longest
// values: no text runs past its box, and each is saved as an enlarged screenshot
// (build/tests/menus_<name>_en.png / _ja.png) for a person to look at.
#include "SmallMenusFixture.h"
#include "battle/HeroStatusData.h"
#include "data/JobId.h"
#include "menus/OptionWindow.h"
#include "menus/TopDataMenu.h"
#include "menus/TopGiveUpMenu.h"
#include "menus/TopGoTitleMenu.h"
#include "menus/TopInputEditMenu.h"
#include "menus/TopMenuListBoard.h"
#include "menus/TopSoundEditMenu.h"

using menutest::SmallMenuScene;
using menutest::TextsPastTheirBoxes;

namespace {

class SmallMenuScreens : public SmallMenuScene, public ::testing::WithParamInterface<bool> {
 protected:
  std::string Suffix() const { return GetParam() ? "_en" : "_ja"; }
  void ExpectTextsInside(const bf::Node* root, const std::string& what) {
    ASSERT_NE(root, nullptr);
    for (const std::string& s : TextsPastTheirBoxes(*root)) ADD_FAILURE() << what << ": " << s;
  }
};

TEST_P(SmallMenuScreens, EveryTextStaysInItsBox) {
  // The longest values: the last slot, a play time of almost a hundred hours, a minstrel's
  // music button and full volumes.
  StartAs(1, GetParam(), 19, [] {
    Global::Instance().GetPlayerSD()->mPlayTime = 359999;
    Global::Instance().GetSystemSD().mSeVolume = 100;
  });
  MenuHeroStatus().mSkillLevelMap[JobId::MINSTREL] = 1;
  struct Case {
    const char* button;
    const char* name;
  };
  const Case cases[] = {{"BTN_DATA", "data"},   {"BTN_GIVE_UP", "give_up"}, {"BTN_TITLE", "go_title"},
                        {"BTN_INPUT", "input"}, {"BTN_SOUND", "sound"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenFromList(c.button);
    // From one menu to the next takes a fold and an unfold.
    runner.RunSeconds(0.1);
    TopMenuBase* menu = Menus().mCurrentTopMenu;
    ASSERT_NE(menu, nullptr);
    ASSERT_FLOAT_EQ(menu->ROOT->scale.y, 1.0f);
    ExpectTextsInside(menu->ROOT, c.name);
    Shot(std::string("menus_") + c.name + Suffix());
  }
  Menus().CloseMenu();
  runner.RunSeconds(0.15);

  // The option window with every switch at 0, then at 1.
  OptionWindow& window = *Menus().OPTION_WINDOW;
  Tap(Find("BOTTOM_GROUP/TOP_MENU_LIST_BOARD/BTN_OPTION"));
  ASSERT_TRUE(window.IsOpenOptionWindow());
  // Each setting reads on the one line its row has room for.
  auto expectOneLine = [&window](const std::string& what) {
    for (const bf::Node* label : {window.TXT_LBL_MONSTER_INFO, window.TXT_LBL_AUTO_MOVE, window.TXT_LBL_SHOP_UI,
                                  window.TXT_LBL_DISPLAY_EFFECT})
      EXPECT_EQ(label->text->text.find('\n'), std::string::npos) << what << ": " << label->text->text;
  };
  ExpectTextsInside(window.ROOT, "options at 0");
  expectOneLine("options at 0");
  Shot("menus_option" + Suffix());
  for (bf::Node* row : window.BTN_SWITCH) Tap(row);
  ExpectTextsInside(window.ROOT, "options at 1");
  expectOneLine("options at 1");
  Shot("menus_option_set" + Suffix());
}

// The menu list as the book button opens it: each button shows its label, half-width kana in
// full-width glyphs drawn pixel for pixel at their sheet's size, inside the button face.
TEST_P(SmallMenuScreens, TheMenuListShowsEveryLabelWholeOnItsButton) {
  const bool eng = GetParam();
  StartAs(1, eng);
  TopMenuListBoard& list = *Menus().TOP_MENU_LIST_BOARD;
  Tap(list.BTN_MENU);
  ASSERT_TRUE(list.IsOpenTopMenuListBoard());
  struct Label {
    const BitmapFont* font;
    const char* en;
    const char* ja;
  } labels[] = {
      {list.BF_BTN_LABEL_RECORD, "DATA", "ﾃﾞｰﾀ"},       {list.BF_BTN_LABEL_STATUS_PT, "LvUP", "ｽﾃﾌﾘ"},
      {list.BF_BTN_LABEL_GIVE_UP, "GIVEUP", "ﾘﾀｲｱ"},   {list.BF_BTN_LABEL_VOLUME, "SOUND", "ｻｳﾝﾄﾞ"},
      {list.BF_BTN_LABEL_INPUT, "INPUT", "ｲﾝﾌﾟｯﾄ"},   {list.BF_BTN_LABEL_TITLE, "TITLE", "ﾀｲﾄﾙﾍ"},
  };
  for (const Label& l : labels) {
    ASSERT_NE(l.font, nullptr);
    const std::string text = eng ? l.en : l.ja;
    EXPECT_EQ(menutest::GlyphsOf(l.font), menutest::Glyphs(text)) << text;
    for (const bf::Node* g : l.font->mImageList) {
      const bf::Picture& p = g->image->picture;
      ASSERT_NE(p.sheet, nullptr) << text;
      EXPECT_EQ(g->image->size.x, static_cast<float>(p.sheet->cellW)) << text;
      EXPECT_EQ(g->image->size.y, static_cast<float>(p.sheet->cellH)) << text;
      EXPECT_EQ(g->WorldTransform().a, 1.0f) << text;
      EXPECT_EQ(g->WorldTransform().d, 1.0f) << text;
      EXPECT_FALSE(!eng && IsNarrowKanaPicture(p)) << text << ": a half-width kana in its narrow glyph";
    }
  }
  ExpectTextsInside(list.ROOT, "menu list");
  Shot("menus_list" + Suffix());
}

INSTANTIATE_TEST_SUITE_P(Languages, SmallMenuScreens, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "English" : "Japanese"; });

}  // namespace
