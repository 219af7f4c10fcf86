// A whole visit to the camp played by taps: the hero dies, the return window runs, the king
// speaks, the taxi is taken and lands on the chosen floor, and the saves hold the treasury; the
// interstitial of every second return; the camp's menus read and fit in both languages, with
// pictures of them in build/tests/.
#include "CampFixture.h"
#include "battle/HeroStatusData.h"
#include "battle/field/ObjHero.h"
#include "engine/Font.h"
#include "menus/TopGiveUpMenu.h"
#include "menus/TopMenuListBoard.h"
#include "menus/WarpWaitWindow.h"
#include "save/SaveFile.h"

using menutest::CampScene;
using menutest::Shown;

namespace {

class CampVisit : public CampScene {
 protected:
  // A lethal blow on `floor` while carrying `coins`.
  void DieOn(int floor, int coins) {
    Scene().mWorld.EnterFloor(floor, 1);
    Player().mCoinNum = coins;
    Scene().mHero.AddDamage(Hero().mHpNow + Hero().mGuardValue + 100);
    ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::WARP_WAIT; }, 4));
  }
  WarpWaitWindow& Window() { return Scene().mWarpWaitWindow; }
};

TEST_F(CampVisit, DieHearTheKingRideTheTaxiAndFindItAllSaved) {
  StartAtCamp({30, 1000, 0});
  Menus().CloseMenu();
  DieOn(12, 42);
  // The return window: the floor left, the coins given, the hero running home.
  EXPECT_TRUE(Window().IsShown());
  EXPECT_EQ(Window().GetType(), WarpWaitWindow::BACK_CAMP);
  EXPECT_EQ(Shown(Window().BF_RIGHT_FLOOR), "B12F");
  EXPECT_EQ(Shown(Window().BF_DONATE_COIN), "a42");
  runner.RunSeconds(1.5);
  SaveShot("camp_return_window_en");
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 5));
  EXPECT_FALSE(Window().IsShown());

  // The king speaks: death, the coins, the equipment, the taxi.
  ASSERT_EQ(Menus().mCurrentTopMenu, &King());
  EXPECT_EQ(King().mType, TopKingMessageMenu::JOB_CHANGE_DEATH);
  TapSpeech();
  EXPECT_EQ(King().mType, TopKingMessageMenu::LOSE_COIN);
  EXPECT_EQ(King().mSerifText, "I have received your 42 coins.\r\nYou're very kind. Thank you.");
  TapSpeech();
  EXPECT_EQ(King().mType, TopKingMessageMenu::LOSE_EQUIP);
  TapSpeech();
  ASSERT_EQ(King().mType, TopKingMessageMenu::INTRODUCTION_TAXI);
  EXPECT_EQ(Played(SoundId::SE_OK), 3);
  Tap(King().BTN_ACTION);
  runner.RunSeconds(0.25);
  ASSERT_EQ(Menus().mCurrentTopMenu, &Warp());

  // Five floors on with the arrow: B7F for 14 of the king's 1042 coins.
  for (int i = 0; i < 5; ++i) Tap(Warp().BTN_NEXT);
  EXPECT_EQ(Shown(Warp().BF_INFO), "TAXI a14");
  runner.TouchDown({60, -100});
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::TAXI_WAIT; }, 10));
  runner.TouchUp({60, -100});
  EXPECT_EQ(Window().GetType(), WarpWaitWindow::GO_TAXI);
  EXPECT_EQ(Shown(Window().BF_RIGHT_FLOOR), "B7F");
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 6));
  EXPECT_EQ(Player().mCurrentFloor, 7);
  EXPECT_EQ(System().GetKingsCoin(), 1042 - 14);

  // The return saved the treasury with the coins given; the ride is saved when the app goes
  // to the background.
  SystemSaveData onDisk;
  ASSERT_TRUE(SaveFile::Load((dir / "brambleflit__system.bytes").string(), onDisk));
  EXPECT_EQ(onDisk.GetKingsCoin(), 1042);
  EXPECT_EQ(onDisk.mTotalRevivalNum, 1);
  runner.Pause();
  runner.RunFrames(1);
  runner.Resume();
  ASSERT_TRUE(SaveFile::Load((dir / "brambleflit__system.bytes").string(), onDisk));
  EXPECT_EQ(onDisk.GetKingsCoin(), 1042 - 14);
  PlayerSaveData player;
  ASSERT_TRUE(SaveFile::Load((dir / "brambleflit_0_player.bytes").string(), player));
  EXPECT_EQ(player.mCurrentFloor, 7);
  EXPECT_EQ(player.mCoinNum, 0);
}

TEST_F(CampVisit, EverySecondReturnShowsAnInterstitialWhenOneHasLoadedAndPlayGoesOn) {
  StartAtCamp({30, 1000, 0});
  menutest::FakeAds& ads = menutest::TheFakeAds();
  for (int ret = 1; ret <= 4; ++ret) {
    SCOPED_TRACE(ret);
    Menus().CloseMenu();
    // The banner network has an interstitial ready from the third return on.
    if (ret == 3) ads.HandleAdLoaded();
    DieOn(3, 0);
    EXPECT_EQ(System().mTotalRevivalNum, ret);
    EXPECT_EQ(Window().GetType(), ret == 4 ? WarpWaitWindow::BACK_CAMP_AD : WarpWaitWindow::BACK_CAMP);
    ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 5));
    EXPECT_EQ(ads.mInterstitialShownNum, ret == 4 ? 1 : 0);
    EXPECT_EQ(Player().mCurrentFloor, 0);
  }
}

// ---- Automatic walking at the camp ----------------------------------------------------------

// The camp is entered facing its left wall. AUTO switched on there (right after the walking
// lesson, or still lit after a give-up and a thumb on the left) walks the hero into the wall
// once; the knock-back turns the walk towards the dungeon, and he goes down by himself.
class CampAuto : public CampScene, public ::testing::WithParamInterface<bool> {};

TEST_P(CampAuto, TheWallTurnsTheAutomaticWalkTowardsTheDungeon) {
  const bool eng = GetParam();
  const std::string lang = eng ? "_en" : "_ja";
  struct Case {
    const char* how;
    bool giveUpFirst;
  };
  for (const Case c : {Case{"AUTO pressed at the camp", false}, Case{"a thumb on the left after a give-up", true}}) {
    SCOPED_TRACE(c.how);
    StartAtCamp({0, 0, 0, eng});
    ObjHero& hero = Scene().mHero;
    ASSERT_TRUE(hero.IsLeft());
    Tap(Scene().mAutoButton.BTN_AUTO);
    ASSERT_TRUE(Scene().mInputPanel.IsAutoInput());
    if (c.giveUpFirst) {
      // Down one floor with AUTO on, then back to the camp by the menu list's give-up.
      ASSERT_TRUE(RunUntil([&] { return Player().mCurrentFloor == 1 && State() == GameStateManager::MAIN_GAME; }, 20));
      Tap(Menus().TOP_MENU_LIST_BOARD->BTN_MENU);
      Tap(Menus().TOP_MENU_LIST_BOARD->ROOT->Find("BTN_GIVE_UP"));
      runner.RunSeconds(0.3);
      Tap(Menus().TM_GIVE_UP->BTN_OK);
      ASSERT_TRUE(RunUntil([&] { return Player().mCurrentFloor == 0 && State() == GameStateManager::MAIN_GAME; }, 10));
      ASSERT_TRUE(Scene().mInputPanel.IsAutoInput()) << "AUTO stays lit";
      ASSERT_TRUE(hero.IsLeft());
      TapAt({-60, -100});
    }
    int knocks = 0;
    bool knocked = false;
    bool shot = false;
    const bool down = RunUntil(
        [&] {
          if (hero.IsKnockBack() && !knocked) ++knocks;
          knocked = hero.IsKnockBack();
          if (!c.giveUpFirst && !shot && knocks == 1 && !knocked && !hero.IsLeft() && hero.GetPosX() > -20) {
            SaveShot("camp_auto" + lang);
            shot = true;
          }
          return Player().mCurrentFloor == 1;
        },
        20);
    EXPECT_TRUE(down) << "the hero never left the camp";
    EXPECT_EQ(knocks, 1) << "the wall knocked him back again and again";
    EXPECT_TRUE(Scene().mInputPanel.IsAutoInput());
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CampAuto, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "English" : "Japanese"; });

// ---- Both languages -------------------------------------------------------------------------

// The horizontal extent of a bitmap-font line on the canvas (each glyph's drawn box: 8 wide,
// a wide kana 10), and of a node's image.
struct Extent {
  float left, right;
};
Extent LineExtent(const BitmapFont* font) {
  Extent e{1e9f, -1e9f};
  for (const bf::Node* g : font->mImageList) {
    const bf::Affine m = g->WorldTransform();
    const float half = g->image ? g->image->size.x * 0.5f : font->mFontWidth * 0.5f;
    const bf::Vec2 a = m.Apply({-half, 0}), b = m.Apply({half, 0});
    e.left = std::min({e.left, a.x, b.x});
    e.right = std::max({e.right, a.x, b.x});
  }
  return e;
}
Extent BoxExtent(const bf::Node* box, float inset) {
  const bf::Affine m = box->WorldTransform();
  const float w = box->image->DrawSize().x * 0.5f - inset;
  const bf::Vec2 a = m.Apply({-w, 0}), b = m.Apply({w, 0});
  return {std::min(a.x, b.x), std::max(a.x, b.x)};
}
void ExpectInside(const BitmapFont* font, const bf::Node* box, float inset, const std::string& what) {
  if (!font || font->mImageList.empty()) return;
  const Extent line = LineExtent(font), frame = BoxExtent(box, inset);
  EXPECT_GE(line.left, frame.left) << what;
  EXPECT_LE(line.right, frame.right) << what;
}
// Glyphs drawn from the 8-wide cells: the visible part of a glyph is its left 4 to 8 pixels, so
// the right edge is measured generously.

class CampLanguages : public CampScene, public ::testing::WithParamInterface<bool> {};

TEST_P(CampLanguages, EveryTextOfTheCampMenusFitsItsBoxAndThePicturesAreTaken) {
  const bool eng = GetParam();
  const std::string lang = eng ? "_en" : "_ja";
  StartAtCamp({150, 99999999, 0, eng});
  // The widest texts: the deepest slider floor, the dearest fare, a long job name.
  King().InitKingRespawnMessage(true, 999999999);
  // English speeches in the label font, Japanese ones in the 12-dot body font (a line more).
  const bf::TextFace face = eng ? bf::TextFace::Label : bf::TextFace::Body;
  EXPECT_EQ(King().TXT_MSG->text->face, face);
  const bf::Font* font = bf::Font::For(face);
  ASSERT_NE(font, nullptr);
  ASSERT_EQ(font == bf::Font::Default(), eng);
  const int maxLines = eng ? TopKingMessageMenu::SERIF_MAX_LINES : TopKingMessageMenu::SERIF_MAX_LINES_JPN;
  for (int t = TopKingMessageMenu::ZERO; t <= TopKingMessageMenu::STATUS_RESET_AFTER; ++t) {
    const auto type = static_cast<TopKingMessageMenu::TYPE>(t);
    const std::string what = "speech " + std::to_string(t);
    const std::string text = King().CreateSerifText(type, eng);
    const std::string laid = TopKingMessageMenu::LayoutSerif(text, TopKingMessageMenu::SERIF_WIDTH, face);
    std::vector<std::u32string> lines(1);
    for (char32_t c : bf::DecodeUtf8(laid)) {
      if (c == U'\n') {
        lines.emplace_back();
        continue;
      }
      lines.back().push_back(c);
      // Every character is in the speech's font (a missing one would show as '?').
      if (c != U'?') {
        EXPECT_NE(font->Find(c), font->Find(U'?')) << what << " U+" << std::hex << static_cast<uint32_t>(c);
      }
      EXPECT_NE(static_cast<uint32_t>(c), static_cast<uint32_t>(U'\r')) << what;
    }
    EXPECT_LE(lines.size(), static_cast<size_t>(maxLines)) << what << "\n" << laid;
    for (const std::u32string& l : lines) EXPECT_LE(font->LineWidth(l), TopKingMessageMenu::SERIF_WIDTH) << what;
    // The action label fits its button.
    const std::string label = TopKingMessageMenu::ActionLabel(type, eng);
    if (!label.empty()) {
      King().BF_ACTION_BTN_LABEL->InitString(label, BitmapFont::CENTER);
      ExpectInside(King().BF_ACTION_BTN_LABEL, King().BTN_ACTION, 4, what + " button");
      // Its kana in full-width glyphs, each drawn at its cell's size, and read back as written.
      EXPECT_EQ(menutest::GlyphsOf(King().BF_ACTION_BTN_LABEL), menutest::Glyphs(label)) << what;
      const std::u32string chars = bf::DecodeUtf8(label);
      for (size_t i = 0; i < chars.size(); ++i) {
        const bf::Node* g = King().BF_ACTION_BTN_LABEL->mImageList[i];
        const bool kana = chars[i] >= U'ｦ' && chars[i] <= U'ﾝ';
        if (kana) {
          EXPECT_TRUE(IsWideKanaPicture(g->image->picture)) << what << " character " << i;
        }
        EXPECT_EQ(g->image->size.x, static_cast<float>(g->image->picture.sheet->cellW)) << what;
      }
    }
  }
  // The speech balloon's text column lies inside the balloon.
  const float textLeft = King().TXT_MSG->WorldPosition().x;
  const Extent balloon = BoxExtent(King().IMG_WINDOW, 5);
  EXPECT_GE(textLeft, balloon.left);
  EXPECT_LE(textLeft + TopKingMessageMenu::SERIF_WIDTH, balloon.right);

  // The king speaks at the camp.
  King().InitKingRespawnMessage(false, 0);
  Player().mCoinNum = 0;
  TapSpeech();
  runner.RunSeconds(0.3);
  SaveShot("camp_king" + lang);

  // The taxi menu at its widest: the last floor and the dearest fare, the ad offer shown.
  Menus().OpenWarpMenu();
  runner.RunSeconds(0.3);
  ASSERT_EQ(Menus().mCurrentTopMenu, &Warp());
  Warp().mAdEnableFlg = true;
  Warp().SetSelectFloor(Warp().GetMaxFloor());
  ASSERT_EQ(Warp().GetMaxFloor(), 149);
  ASSERT_TRUE(Warp().BTN_AD->active);
  const bf::Node* window = Warp().IMG_WINDOW;
  ExpectInside(Warp().BF_WHERE_LABEL, window, 5, "heading");
  ExpectInside(Warp().BF_INFO, Warp().ROOT->Find("IMG_INFO_PLATE"), 2, "fare");
  ExpectInside(Warp().BF_SLIDER_LABEL, window, 5, "floor");
  ExpectInside(Warp().BF_AD_LABEL, Warp().BTN_AD, 4, "ad button");
  // The buttons and the groove lie inside the window.
  const Extent inside = BoxExtent(window, 3);
  for (const bf::Node* n : {Warp().BTN_PREV, Warp().BTN_NEXT, Warp().SLIDER, Warp().BTN_AD, Warp().BTN_CLOSE}) {
    const Extent e = BoxExtent(n, 0);
    EXPECT_GE(e.left, inside.left) << n->name;
    EXPECT_LE(e.right, inside.right) << n->name;
  }
  // The floor label keeps clear of the arrow button on its left.
  EXPECT_GT(LineExtent(Warp().BF_SLIDER_LABEL).left, BoxExtent(Warp().BTN_NEXT, 0).right);
  Warp().SetSelectFloor(12);
  SaveShot("camp_warp_menu" + lang);

  // The taxi ride's window, midway.
  Warp().SetSelectFloor(Warp().GetMaxFloor());
  runner.TouchDown({60, -100});
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::TAXI_WAIT; }, 10));
  runner.TouchUp({60, -100});
  runner.RunSeconds(1.8);
  WarpWaitWindow& w = Scene().mWarpWaitWindow;
  ExpectInside(w.BF_RIGHT_FLOOR, w.IMG_WINDOW, 5, "ride floor");
  SaveShot("camp_taxi_window" + lang);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CampLanguages, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "English" : "Japanese"; });

}  // namespace
