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
  ExpectTextsInside(window.ROOT, "options at 0");
  Shot("menus_option" + Suffix());
  for (bf::Node* row : window.BTN_SWITCH) Tap(row);
  ExpectTextsInside(window.ROOT, "options at 1");
  Shot("menus_option_set" + Suffix());
}

INSTANTIATE_TEST_SUITE_P(Languages, SmallMenuScreens, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "English" : "Japanese"; });

}  // namespace
