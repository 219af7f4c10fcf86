// The taxi menu at the camp (the floors the treasury pays for, the fare, free rides, refusals)
// and the ride and return window (the running hero, the bouncing taxi, the billboard and the
// interstitial at the end of every second return).
#include "tests/GlyphReader.h"
#include "CampFixture.h"
#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "data/JobParamData.h"
#include "menus/WarpWaitWindow.h"
#include "menus/TopMenuListBoard.h"

#include <functional>

using menutest::CampScene;
using menutest::Shown;

namespace {

class WarpMenu : public CampScene {
 protected:
  // Opens the taxi menu over whatever the king is saying, and lets it unfold.
  void OpenWarp() {
    Warp().CAMP_SET_USE_TAXI = [this](bool f) { campTaxi = f; };
    Warp().CAMP_SET_TMP_KINGS_COIN = [this](int32_t c) { campFare = c; };
    Menus().OpenWarpMenu();
    runner.RunSeconds(0.25);
    ASSERT_EQ(Menus().mCurrentTopMenu, &Warp());
    audio.ClearEvents();
  }
  // Walks the hero off the camp's right edge with the thumb held right.
  void WalkRight() {
    runner.TouchDown({60, -100});
    ASSERT_TRUE(RunUntil([&] { return State() != GameStateManager::MAIN_GAME; }, 10));
    runner.TouchUp({60, -100});
  }
  bool campTaxi = false;
  int32_t campFare = -1;
};

TEST_F(WarpMenu, TheSliderReachesOneFloorAboveTheDeepestAndNoFartherThanTheTreasuryPays) {
  struct Case {
    int32_t maxFloor;
    int64_t kingsCoin;
    int32_t last;
  };
  const Case cases[] = {{50, 1000, 49}, {50, 30, 15}, {50, 98, 49}, {50, 97, 48}, {2, 1000, 2}, {0, 1000, 2}, {30, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxFloor) + " / " + std::to_string(c.kingsCoin));
    StartAtCamp({c.maxFloor, c.kingsCoin, 0});
    OpenWarp();
    EXPECT_EQ(Warp().GetMinFloor(), 2);
    EXPECT_EQ(Warp().GetMaxFloor(), c.last);
    EXPECT_EQ(Warp().GetSelectFloor(), 2);
    EXPECT_EQ(Shown(Warp().BF_SLIDER_LABEL), "B2F");
    EXPECT_EQ(Shown(Warp().BF_INFO), "TAXI a4");
    EXPECT_EQ(Shown(Warp().BF_WHERE_LABEL), " WHERE TO?");
    EXPECT_TRUE(campTaxi);
    EXPECT_EQ(campFare, 4);
  }
}

TEST_F(WarpMenu, TheArrowsStepTheFloorAndAreRefusedAtTheEndsOfWhatTheTreasuryPays) {
  StartAtCamp({50, 30, 0});
  OpenWarp();
  Tap(Warp().BTN_PREV);
  EXPECT_EQ(Played(SoundId::SE_NG), 1);
  EXPECT_EQ(Warp().GetSelectFloor(), 2);
  for (int i = 0; i < 13; ++i) Tap(Warp().BTN_NEXT);
  EXPECT_EQ(Warp().GetSelectFloor(), 15);
  EXPECT_EQ(Played(SoundId::SE_KATI), 13);
  EXPECT_EQ(Shown(Warp().BF_SLIDER_LABEL), "B15F");
  EXPECT_EQ(Shown(Warp().BF_INFO), "TAXI a30");
  EXPECT_EQ(campFare, 30);
  EXPECT_EQ(Warp().CalcWarpPrice(), 30);
  // One floor more would cost 32 of the king's 30 coins.
  Tap(Warp().BTN_NEXT);
  EXPECT_EQ(Warp().GetSelectFloor(), 15);
  EXPECT_EQ(Played(SoundId::SE_NG), 2);
  Tap(Warp().BTN_PREV);
  EXPECT_EQ(Warp().GetSelectFloor(), 14);
  EXPECT_EQ(Played(SoundId::SE_KATI), 14);

  // The finger on the groove's right end picks the last floor; the knob follows.
  const float knobBefore = Warp().IMG_SLIDER_KNOB->position.x;
  const bf::Vec2 groove = Warp().SLIDER->WorldPosition();
  TapAt({groove.x + 31, groove.y});
  EXPECT_EQ(Warp().GetSelectFloor(), 15);
  EXPECT_GT(Warp().IMG_SLIDER_KNOB->position.x, knobBefore);
  EXPECT_EQ(Played(SoundId::SE_KATI), 15);
  TapAt({groove.x - 31, groove.y});
  EXPECT_EQ(Warp().GetSelectFloor(), 2);

  // Each opening starts again at B2F.
  Tap(Warp().BTN_NEXT);
  OpenWarp();
  EXPECT_EQ(Warp().GetSelectFloor(), 2);
}

TEST_F(WarpMenu, ARideLandsOnTheChosenFloorPaidByTheKingAndCountsAsAMove) {
  StartAtCamp({30, 1000, 0});
  OpenWarp();
  for (int i = 0; i < 10; ++i) Tap(Warp().BTN_NEXT);
  ASSERT_EQ(Warp().GetSelectFloor(), 12);
  const int32_t moves = Player().mMoveDistance;
  WalkRight();
  EXPECT_EQ(State(), GameStateManager::MOVE_FLOOR_TAXI);
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::TAXI_WAIT; }, 1));
  EXPECT_EQ(System().GetKingsCoin(), 1000 - 24);
  EXPECT_EQ(Player().mCurrentFloor, 12);
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 6));
  EXPECT_EQ(Player().mCurrentFloor, 12);
  EXPECT_EQ(Player().mMoveDistance, moves + 1);
  EXPECT_FALSE(Menus().IsOpenMenu());
  EXPECT_EQ(System().GetKingsCoin(), 1000 - 24);
}

TEST_F(WarpMenu, AFreeRideCostsNothingShowsTheWholeTreasuryAndIsUsedUp) {
  StartAtCamp({30, 1000, 0});
  System().mTaxiAdFlg = true;
  OpenWarp();
  for (int i = 0; i < 8; ++i) Tap(Warp().BTN_NEXT);
  EXPECT_EQ(Shown(Warp().BF_INFO), "TAXI aFREE");
  EXPECT_EQ(campFare, 0);
  // The state machine still sees the fare, so the ride is a taxi ride.
  EXPECT_EQ(Warp().CalcWarpPrice(), 20);
  WalkRight();
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 7));
  EXPECT_EQ(Player().mCurrentFloor, 10);
  EXPECT_EQ(System().GetKingsCoin(), 1000);
  EXPECT_FALSE(System().mTaxiAdFlg);
}

TEST_F(WarpMenu, ATreasuryShortOfTheCheapestFareSendsTheHeroDownTheStairs) {
  // Only reachable if the menu is opened without the king's offer: the ride would overdraw.
  StartAtCamp({30, 3, 0});
  OpenWarp();
  EXPECT_EQ(Shown(Warp().BF_INFO), "TAXI a4");
  EXPECT_EQ(Warp().CalcWarpPrice(), 0);
  WalkRight();
  EXPECT_EQ(State(), GameStateManager::MOVE_FLOOR_RIGHT);
  ASSERT_TRUE(RunUntil([&] { return State() == GameStateManager::MAIN_GAME; }, 2));
  EXPECT_EQ(Player().mCurrentFloor, 1);
  EXPECT_EQ(System().GetKingsCoin(), 3);
}

TEST_F(WarpMenu, TheFreeRideOfferIsDrawnPerOpeningAndShownOnlyForFaresAboveNine) {
  StartAtCamp({30, 1000, 0});
  // Without a rewarded video the offer is never drawn and nothing is drawn from the random source.
  RandomManager before = RandomManager::Instance();
  OpenWarp();
  EXPECT_FALSE(Warp().mAdEnableFlg);
  EXPECT_EQ(RandomManager::Instance().GetRand(), before.GetRand());
  Tap(Warp().BTN_AD);
  EXPECT_FALSE(Warp().BTN_AD->active);

  menutest::FakeAds& video = menutest::TheFakeAds();
  video.HandleAdLoaded("rewardedVideo");
  bool seenOn = false, seenOff = false;
  for (int i = 0; i < 40 && !(seenOn && seenOff); ++i) {
    Menus().CloseMenu();
    runner.RunSeconds(0.25);
    RandomManager copy = RandomManager::Instance();
    Menus().OpenWarpMenu();
    const bool expected = copy.GetRand() < 0.6f;
    EXPECT_EQ(Warp().mAdEnableFlg, expected);
    (expected ? seenOn : seenOff) = true;
    runner.RunSeconds(0.25);
  }
  ASSERT_TRUE(seenOn && seenOff);
  while (!Warp().mAdEnableFlg) {
    Menus().CloseMenu();
    runner.RunSeconds(0.25);
    Menus().OpenWarpMenu();
    runner.RunSeconds(0.25);
  }
  // B2F to B4F cost 4 to 8: no offer; B5F costs 10.
  for (int floor = 2; floor <= 4; ++floor) {
    Warp().SetSelectFloor(floor);
    EXPECT_FALSE(Warp().BTN_AD->active) << floor;
  }
  Warp().SetSelectFloor(5);
  EXPECT_TRUE(Warp().BTN_AD->active);

  // Watching the video to the end wins the ride; one offer per opening.
  audio.ClearEvents();
  Tap(Warp().BTN_AD);
  EXPECT_FALSE(Warp().BTN_AD->active);
  EXPECT_FALSE(Warp().mAdEnableFlg);
  EXPECT_EQ(video.mRewardShownNum, 1);
  EXPECT_FALSE(System().mTaxiAdFlg);
  video.CommonAdsShowFinish("rewardedVideo", true);
  EXPECT_TRUE(System().mTaxiAdFlg);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);
  EXPECT_EQ(Shown(Warp().BF_INFO), "TAXI aFREE");
  EXPECT_EQ(campFare, 0);
  Warp().SetSelectFloor(9);
  EXPECT_FALSE(Warp().BTN_AD->active) << "a free ride held is not offered again";

  // A video left before its end grants nothing.
  System().mTaxiAdFlg = false;
  video.HandleAdLoaded("rewardedVideo");
  Warp().mAdEnableFlg = true;
  Warp().SetSelectFloor(10);
  Tap(Warp().BTN_AD);
  video.CommonAdsShowFinish("rewardedVideo", false);
  EXPECT_FALSE(System().mTaxiAdFlg);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);
}

TEST_F(WarpMenu, TheCloseButtonTakesTheTaxiAwayFromTheCamp) {
  StartAtCamp({30, 1000, 0});
  OpenWarp();
  Tap(Warp().BTN_NEXT);
  ASSERT_TRUE(campTaxi);
  Tap(Warp().BTN_CLOSE);
  EXPECT_FALSE(campTaxi);
  EXPECT_EQ(campFare, 0);
  EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), 1);
  runner.RunSeconds(0.15);
  EXPECT_FALSE(Menus().IsOpenMenu());
}

// However the taxi menu goes away (the back key, another menu from the menu list), the camp
// shows what the close button leaves: no taxi, no blinking sign, the whole treasury, and the
// hero walking off the right edge takes the stairs.
TEST_F(WarpMenu, ClosedAnyOtherWayTheTaxiLeavesTooAndTheStairsAreTaken) {
  struct Case {
    const char* how;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"back key", [this] { Back(); }},
      {"data menu from the list",
       [this] {
         Tap(Menus().TOP_MENU_LIST_BOARD->BTN_MENU);
         Tap(Menus().TOP_MENU_LIST_BOARD->ROOT->Find("BTN_DATA"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    StartAtCamp({30, 1000, 0});
    CampSite& camp = Scene().mCampSite;
    // The king's taxi offer, as a player meets it, and a ride to B3F picked.
    ASSERT_EQ(King().mType, TopKingMessageMenu::JOB_CHANGE_BACK);
    TapSpeech();
    ASSERT_EQ(King().mType, TopKingMessageMenu::INTRODUCTION_TAXI);
    Tap(King().BTN_ACTION);
    runner.RunSeconds(0.25);
    ASSERT_EQ(Menus().mCurrentTopMenu, &Warp());
    Tap(Warp().BTN_NEXT);
    runner.RunSeconds(1.0);
    ASSERT_TRUE(camp.BF_TAXI->mTextObject->active);
    ASSERT_EQ(Shown(camp.BF_COIN.get()), "a994");
    ASSERT_LT(camp.TaxiLocalX(), 1.0f);

    c.close();
    runner.RunSeconds(1.0);
    EXPECT_NE(Menus().mCurrentTopMenu, &Warp());
    EXPECT_FALSE(camp.BF_TAXI->mTextObject->active) << "the sign still blinks";
    EXPECT_EQ(Shown(camp.BF_COIN.get()), "a1000") << "the fare still looks taken";
    EXPECT_FLOAT_EQ(camp.TaxiLocalX(), CampSite::TAXI_DISTANCE_X) << "the taxi still stands there";
    Menus().CloseMenuAndList();
    runner.RunSeconds(0.2);
    WalkRight();
    EXPECT_EQ(State(), GameStateManager::MOVE_FLOOR_RIGHT);
    EXPECT_EQ(System().GetKingsCoin(), 1000);
  }
}

// ---- The ride and return window ------------------------------------------------------------

class WaitWindow : public CampScene {
 protected:
  void SetUp() override {
    StartAtCamp({30, 1000, 0});
    window.Build(&root, Warp().BF_INFO->IMG_GLYPH);
  }
  bf::Node root{"ROOT"};
  WarpWaitWindow window;
};

// The billboard's "せｺｳｺｸ" in Japanese: its kana in the wide glyphs, inside the billboard.
TEST_F(WaitWindow, TheBillboardsLabelFitsItInBothLanguages) {
  for (bool eng : {true, false}) {
    Global::Instance().SetEnglishFlg(eng);
    window.InitWarpWaitWindow(WarpWaitWindow::BACK_CAMP, 12);
    const bf::Node* board = window.IMG_AD_BILLBOARD->Find("IMG_BOARD");
    ASSERT_NE(board, nullptr);
    const float half = board->image->size.x * 0.5f - 2;  // inside the board's rim
    const float centre = board->WorldPosition().x;
    for (const bf::Node* g : window.BF_AD_LABEL->mImageList) {
      EXPECT_GE(g->WorldPosition().x - g->image->size.x * 0.5f, centre - half) << eng;
      EXPECT_LE(g->WorldPosition().x + g->image->size.x * 0.5f, centre + half) << eng;
    }
    EXPECT_EQ(WideKanaCount(*window.BF_AD_LABEL), eng ? 0 : 4);
  }
}

TEST_F(WaitWindow, AReturnRunsTheHeroHomeAndShowsTheFloorLeftAndTheCoinsGiven) {
  Global::Instance().GetShareData().mCacheDonateCoinNum = 42;
  window.InitWarpWaitWindow(WarpWaitWindow::BACK_CAMP, 12);
  EXPECT_TRUE(window.IsShown());
  EXPECT_EQ(Shown(window.BF_RIGHT_FLOOR), "B12F");
  EXPECT_EQ(Shown(window.BF_DONATE_COIN), "a42");
  EXPECT_TRUE(window.HERO_DOLL->GetNode()->active);
  EXPECT_FALSE(window.OBJ_TAXI->active);
  EXPECT_FALSE(window.IMG_AD_BILLBOARD->active);
  EXPECT_EQ(window.HERO_DOLL->GetHeroDollState(), HeroDoll::STATE::RUN);
  EXPECT_NEAR(window.ROOT->scale.y, 0.0f, 1e-5);
  window.UpdateWarpWaitWindow(0.975f);
  EXPECT_NEAR(window.ROOT->scale.y, 0.5f, 1e-4);
  window.UpdateWarpWaitWindow(0.95f);
  EXPECT_FLOAT_EQ(window.HERO_DOLL->GetNode()->position.x, 70.0f);
  window.UpdateWarpWaitWindow(0.5f);
  EXPECT_NEAR(window.HERO_DOLL->GetNode()->position.x, 0.0f, 1e-4);
  window.UpdateWarpWaitWindow(0.05f + 1e-6f);
  EXPECT_NEAR(window.HERO_DOLL->GetNode()->position.x, -70.0f, 1e-3);
  window.UpdateWarpWaitWindow(0.025f);
  EXPECT_NEAR(window.ROOT->scale.y, 0.5f, 1e-4);
  window.UpdateWarpWaitWindow(0.0f);
  EXPECT_FALSE(window.IsShown());

  Global::Instance().GetShareData().mCacheDonateCoinNum = 0;
  window.InitWarpWaitWindow(WarpWaitWindow::BACK_CAMP, 0);
  EXPECT_EQ(Shown(window.BF_RIGHT_FLOOR), "1F");
  EXPECT_EQ(Shown(window.BF_DONATE_COIN), "");
}

TEST_F(WaitWindow, TheTaxiDrivesRightAndItsBodyChangesHeightTwentyFiveTimes) {
  window.InitWarpWaitWindow(WarpWaitWindow::GO_TAXI, 12);
  EXPECT_FALSE(window.HERO_DOLL->GetNode()->active);
  EXPECT_TRUE(window.OBJ_TAXI->active);
  EXPECT_EQ(window.IMG_TAXI_GUEST->image->picture.index, Hero().mJobParam->GetPicNo());
  int changes = 0;
  float prevY = window.IMG_TAXI_CAR->position.y;
  float prevX = -71;
  // 4.5 s at 60 frames a second, as the state machine runs it.
  for (int i = 1; i <= 270; ++i) {
    const float r = 1.0f - static_cast<float>(i) / 270.0f;
    window.UpdateWarpWaitWindow(r);
    if (r > 0.05f && r <= 0.95f) {
      EXPECT_GE(window.OBJ_TAXI->position.x, prevX);
      prevX = window.OBJ_TAXI->position.x;
      const float y = window.IMG_TAXI_CAR->position.y;
      // The roof light is on exactly while the body sits low.
      EXPECT_EQ(window.IMG_TAXI_LIGHT->active, y < 0);
      if (y != prevY) ++changes;
      prevY = y;
    }
  }
  EXPECT_EQ(changes, 25);
  EXPECT_NEAR(prevX, 70.0f, 0.6f);
  EXPECT_FALSE(window.IsShown());
}

TEST_F(WaitWindow, TheAdvertisingReturnNeedsALoadedInterstitialAndShowsItAtTheEnd) {
  menutest::FakeAds& ads = menutest::TheFakeAds();
  menutest::FakeAds& video = menutest::TheFakeAds();
  {
    bf::LogCapture log;
    window.InitWarpWaitWindow(WarpWaitWindow::BACK_CAMP_AD, 7);
    // Nothing loaded: a plain return, and both networks are asked for one.
    EXPECT_EQ(window.GetType(), WarpWaitWindow::BACK_CAMP);
    EXPECT_FALSE(window.IMG_AD_BILLBOARD->active);
    EXPECT_TRUE(ads.mInterstitialRequested);
    window.UpdateWarpWaitWindow(0);
    EXPECT_EQ(ads.mInterstitialShownNum + video.mVideoInterstitialShownNum, 0);
  }
  struct Case {
    const char* name;
    std::function<void()> load;
    int* shown;
  };
  const Case cases[] = {{"banner network", [&] { ads.HandleAdLoaded(); }, &ads.mInterstitialShownNum},
                        {"video network", [&] { video.HandleAdLoaded("video"); }, &video.mVideoInterstitialShownNum}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.load();
    window.InitWarpWaitWindow(WarpWaitWindow::BACK_CAMP_AD, 7);
    EXPECT_EQ(window.GetType(), WarpWaitWindow::BACK_CAMP_AD);
    EXPECT_TRUE(window.IMG_AD_BILLBOARD->active);
    window.UpdateWarpWaitWindow(0.5f);
    EXPECT_FLOAT_EQ(window.HERO_DOLL->GetNode()->position.x, 0.0f);
    window.UpdateWarpWaitWindow(0.3f);
    EXPECT_EQ(window.HERO_DOLL->GetHeroDollState(), HeroDoll::STATE::STAND);
    EXPECT_FLOAT_EQ(window.HERO_DOLL->GetNode()->position.x, 0.0f);
    // The last moments leave the window standing; the end hides it and shows the ad.
    window.UpdateWarpWaitWindow(0.02f);
    EXPECT_FLOAT_EQ(window.ROOT->scale.y, 1.0f);
    EXPECT_EQ(*c.shown, 0);
    window.UpdateWarpWaitWindow(0);
    EXPECT_FALSE(window.IsShown());
    EXPECT_EQ(*c.shown, 1);
  }
}

}  // namespace
