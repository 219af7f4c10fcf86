// The ad layer on the offline provider, in the real main scene: the house banner, the
// interstitial card on every second return to the camp, and rewarded videos watched to the end
// or closed early, checked in the debug log and in what a stand-in offer grants.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/Font.h"

#include "../menus/MenuSceneFixture.h"
#include "menus/TopKingMessageMenu.h"
#include "menus/WarpWaitWindow.h"
#include "services/AdManager.h"
#include "services/OfflineAdProvider.h"
#include "services/VideoAdManager.h"

namespace {

using menutest::MenuScene;

// An offer of a reward as the menus make it: shown only while a rewarded video is loaded,
// refused with SE_NG otherwise; the reward is granted from the callback.
struct StandInOffer {
  int granted = 0;
  int refused = 0;
  bool BtnOffer() {
    VideoAdManager& video = VideoAdManager::Instance();
    if (!video.IsRewardLoaded()) {
      ++refused;
      AudioManager::Instance().PlayOneShotSe(SoundId::SE_NG);
      return false;
    }
    video.ShowReward([this](bool showComplete) {
      if (!showComplete) return;
      ++granted;
      AudioManager::Instance().PlayOneShotSe(SoundId::JINGLE_LEVELUP);
    });
    return true;
  }
};

class OfflineAds : public MenuScene {
 protected:
  OfflineAds() { ResetAds(); }
  ~OfflineAds() override { ResetAds(); }
  static void ResetAds() {
    AdManager::ResetInstance();
    VideoAdManager::ResetInstance();
    AdManager::FORCE_INVALID_FLG = false;
    OfflineAdProvider::Instance().Reset();
  }
  OfflineAdProvider& Provider() { return OfflineAdProvider::Instance(); }
  // The pre-title scene's start, then a run in the main scene.
  void StartGame(bool english = true) {
    VideoAdManager::Instance().InitVideoAdManager(false);
    engine.drawEveryFrame = false;  // only the screenshots are looked at
    StartRun();
    Global::Instance().SetEnglishFlg(english);
  }
  void TapClose() { Tap(Provider().CardCloseButton()); }
  // A return to the camp as a give-up or a fall starts it, played until the game goes on at the
  // camp; the kind of return window it showed.
  WarpWaitWindow::TYPE ReturnToCamp() {
    WarpWaitWindow::TYPE type = WarpWaitWindow::ZERO;
    GameStateManager& state = Scene().mGameState;
    state.MoveStartPoint();
    for (int i = 0; i < 10 * 60 && state.GetState() != GameStateManager::MAIN_GAME; ++i) {
      if (state.GetState() == GameStateManager::WARP_WAIT) type = Scene().mWarpWaitWindow.GetType();
      runner.Step();
    }
    EXPECT_EQ(state.GetState(), GameStateManager::MAIN_GAME);
    return type;
  }
  void Shot(const std::string& name) {
    engine.drawEveryFrame = true;
    runner.RunFrames(1);
    engine.drawEveryFrame = false;
    const std::string lang = Global::Instance().IsEnglish() ? "_en" : "_ja";
    ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/" + name + lang + ".png", 3));
  }
};

TEST_F(OfflineAds, ARewardedVideoWatchedToTheEndGrantsTheRewardOnceAndTheNextOneLoads) {
  StartGame();
  StandInOffer offer;
  bf::LogCapture log;
  // The network is still loading the first video: the offer answers SE_NG.
  VideoAdManager& video = VideoAdManager::Instance();
  EXPECT_FALSE(video.IsRewardLoaded());
  EXPECT_FALSE(offer.BtnOffer());
  EXPECT_EQ(Played(SoundId::SE_NG), 1);
  runner.RunSeconds(OfflineAdProvider::VIDEO_INIT_TIME + OfflineAdProvider::VIDEO_LOAD_TIME + 0.1);
  ASSERT_TRUE(video.IsRewardLoaded());
  EXPECT_TRUE(log.Contains("video ads: loaded rewardedVideo"));

  ASSERT_TRUE(offer.BtnOffer());
  EXPECT_FALSE(video.IsRewardLoaded());
  ASSERT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::REWARD);
  runner.RunSeconds(1.0);
  const bf::Node* count = Provider().CardNode()->Find("IMG_CARD/IMG_COUNT/TXT_COUNT");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->text->text, "4");
  // The card takes the touches meant for the field under it.
  const int menusBefore = Menus().IsOpenMenu();
  TapAt({0, -147});
  EXPECT_EQ(Menus().IsOpenMenu(), menusBefore);
  runner.RunSeconds(OfflineAdProvider::REWARD_VIDEO_TIME);
  EXPECT_EQ(count->text->text, "");
  Shot("ads_reward");
  EXPECT_EQ(offer.granted, 0) << "nothing is granted before the card is closed";
  TapClose();
  EXPECT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::NONE);
  EXPECT_EQ(offer.granted, 1);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);
  EXPECT_TRUE(log.Contains("video ads: show complete rewardedVideo (watched)"));
  EXPECT_FALSE(video.mRewardCallbackFunk);
  // The next video was asked for when the show started: it is ready without another request.
  EXPECT_TRUE(video.IsRewardLoaded());
}

TEST_F(OfflineAds, ARewardedVideoClosedEarlyGrantsNothingAndPlaysNoSound) {
  StartGame(false);
  StandInOffer offer;
  runner.RunSeconds(3.0);
  ASSERT_TRUE(offer.BtnOffer());
  runner.RunSeconds(1.5);
  Shot("ads_reward");
  audio.ClearEvents();
  bf::LogCapture log;
  TapClose();
  EXPECT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::NONE);
  EXPECT_EQ(offer.granted, 0);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 0);
  EXPECT_TRUE(log.Contains("video ads: show complete rewardedVideo (not watched to the end)"));
  // A later show replaces the callback the unfinished one left behind.
  EXPECT_TRUE(VideoAdManager::Instance().mRewardCallbackFunk);
  runner.RunSeconds(OfflineAdProvider::VIDEO_LOAD_TIME);
  StandInOffer second;
  ASSERT_TRUE(second.BtnOffer());
  runner.RunSeconds(OfflineAdProvider::REWARD_VIDEO_TIME + 0.1);
  TapClose();
  EXPECT_EQ(offer.granted, 0);
  EXPECT_EQ(second.granted, 1);
}

TEST_F(OfflineAds, ShowRewardWithNothingLoadedDropsTheCallbackAndAsksForAVideo) {
  StartGame();
  runner.RunSeconds(OfflineAdProvider::VIDEO_INIT_TIME + 0.05);  // initialised, video still loading
  bool called = false;
  VideoAdManager::Instance().ShowReward([&called](bool) { called = true; });
  EXPECT_FALSE(VideoAdManager::Instance().mRewardCallbackFunk);
  EXPECT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::NONE);
  runner.RunSeconds(OfflineAdProvider::VIDEO_LOAD_TIME);
  EXPECT_TRUE(VideoAdManager::Instance().IsRewardLoaded());
  EXPECT_FALSE(called);
}

// The real returns to the camp (what a give-up or a fall starts): the return window is of the
// ad kind on every second return; opened while neither network has an interstitial it asks both
// for one (and an ad return turns plain), and at the end of an ad return it shows the first
// network's interstitial, else the video one.
TEST_F(OfflineAds, EverySecondReturnShowsAnInterstitialOnceOneHasLoaded) {
  StartGame();
  bf::LogCapture log;
  AdManager& ads = AdManager::Instance();
  using CARD = OfflineAdProvider::CARD;
  struct Case {
    WarpWaitWindow::TYPE type;
    CARD card;
  };
  const Case returns[] = {
      // 1: nothing loaded yet: both networks are asked, the window is plain anyway.
      {WarpWaitWindow::BACK_CAMP, CARD::NONE},
      // 2: both have loaded since: the billboard, then the first network's card.
      {WarpWaitWindow::BACK_CAMP_AD, CARD::INTERSTITIAL},
      // 3: the video network's is still there, so nobody is asked again.
      {WarpWaitWindow::BACK_CAMP, CARD::NONE},
      // 4: the first network has none now: the video one's card.
      {WarpWaitWindow::BACK_CAMP_AD, CARD::VIDEO_INTERSTITIAL},
      // 5: neither has one: both are asked again.
      {WarpWaitWindow::BACK_CAMP, CARD::NONE},
      {WarpWaitWindow::BACK_CAMP_AD, CARD::INTERSTITIAL},
  };
  int ret = 0;
  for (const Case& c : returns) {
    SCOPED_TRACE("return " + std::to_string(++ret));
    EXPECT_EQ(ReturnToCamp(), c.type);
    EXPECT_EQ(Global::Instance().GetSystemSD().mTotalRevivalNum, ret);
    ASSERT_EQ(Provider().GetCard(), c.card);
    if (c.card == CARD::NONE) continue;
    // The card closes only after its delay.
    TapClose();
    EXPECT_EQ(Provider().GetCard(), c.card) << "closed before its second was up";
    runner.RunSeconds(OfflineAdProvider::INTERSTITIAL_CLOSE_DELAY);
    if (ret == 2) Shot("ads_interstitial");
    TapClose();
    EXPECT_EQ(Provider().GetCard(), CARD::NONE);
  }
  EXPECT_TRUE(log.Contains("HandleAdOpening event received"));
  EXPECT_TRUE(log.Contains("HandleAdClosed event received"));
  EXPECT_TRUE(ads.mInterstitialCloseFlg);
}

TEST_F(OfflineAds, AnAdReturnWithNothingLoadedIsPlainAndShowsNone) {
  StartGame();
  Provider().mFailLoads = true;
  EXPECT_EQ(ReturnToCamp(), WarpWaitWindow::BACK_CAMP);
  EXPECT_EQ(ReturnToCamp(), WarpWaitWindow::BACK_CAMP) << "the second return had no interstitial to show";
  EXPECT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::NONE);
}

// While a card is up the keys are the card's, as the touches are: back closes it once it may be
// closed and reaches nothing beneath, an arrow held does not walk the hero; after it has closed
// the keys reach the game again.
TEST_F(OfflineAds, TheCardTakesTheKeysAndBackClosesItOnceItMayBeClosed) {
  StartGame();
  Menus().OpenKingRespawnSerifMessageMenu(false, 0);
  runner.RunSeconds(0.3);
  ASSERT_EQ(Menus().mCurrentTopMenu, static_cast<TopMenuBase*>(Menus().TM_KING_MSG_MENU));
  AdManager::Instance().LoadInterstitial();
  runner.RunSeconds(OfflineAdProvider::INTERSTITIAL_LOAD_TIME + 0.1);
  ASSERT_TRUE(AdManager::Instance().ShowInterstitial());
  ASSERT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::INTERSTITIAL);
  const float x0 = Scene().mHero.GetPosX();
  // Too early: the card stays, and so does the king's speech beneath it.
  runner.PressKey(bf::Key::Back);
  runner.RunFrames(3);
  EXPECT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::INTERSTITIAL);
  engine.SetKeyHeld(bf::Key::Right, true);
  runner.RunSeconds(OfflineAdProvider::INTERSTITIAL_CLOSE_DELAY);
  engine.SetKeyHeld(bf::Key::Right, false);
  runner.RunFrames(2);
  EXPECT_FLOAT_EQ(Scene().mHero.GetPosX(), x0) << "the arrow walked the hero under the card";
  EXPECT_EQ(Menus().mCurrentTopMenu, static_cast<TopMenuBase*>(Menus().TM_KING_MSG_MENU)) << "back closed the speech under the card";
  // Now back closes the card, and only the card.
  runner.PressKey(bf::Key::Back);
  runner.RunFrames(3);
  EXPECT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::NONE);
  runner.RunSeconds(0.3);
  EXPECT_EQ(Menus().mCurrentTopMenu, static_cast<TopMenuBase*>(Menus().TM_KING_MSG_MENU)) << "the closing press went on to the speech";
  // The game has its keys back.
  runner.PressKey(bf::Key::Back);
  runner.RunSeconds(0.3);
  EXPECT_FALSE(Menus().IsOpenMenu());
  engine.SetKeyHeld(bf::Key::Right, true);
  runner.RunSeconds(0.5);
  engine.SetKeyHeld(bf::Key::Right, false);
  EXPECT_GT(Scene().mHero.GetPosX(), x0);
}

// The rewarded card: back gives the video up (nothing granted), confirm closes it only once the
// reward is earned.
TEST_F(OfflineAds, OnTheRewardedCardBackGivesUpAndConfirmClosesOnlyWhenEarned) {
  StartGame();
  runner.RunSeconds(3.0);
  StandInOffer offer;
  ASSERT_TRUE(offer.BtnOffer());
  runner.PressKey(bf::Key::Confirm);
  runner.RunFrames(3);
  EXPECT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::REWARD);
  runner.PressKey(bf::Key::Back);
  runner.RunFrames(3);
  EXPECT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::NONE);
  EXPECT_EQ(offer.granted, 0);
  runner.RunSeconds(OfflineAdProvider::VIDEO_LOAD_TIME + 0.1);
  ASSERT_TRUE(offer.BtnOffer());
  runner.RunSeconds(OfflineAdProvider::REWARD_VIDEO_TIME + 0.1);
  runner.PressKey(bf::Key::Confirm);
  runner.RunFrames(3);
  EXPECT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::NONE);
  EXPECT_EQ(offer.granted, 1);
}

TEST_F(OfflineAds, AFailedLoadIsLoggedAndNotRetried) {
  StartGame();
  Provider().mFailLoads = true;
  bf::LogCapture log;
  AdManager::Instance().LoadInterstitial();
  runner.RunSeconds(OfflineAdProvider::INTERSTITIAL_LOAD_TIME + 0.1);
  EXPECT_TRUE(log.Contains("HandleFailedToReceiveAd event received with message: No fill"));
  EXPECT_FALSE(AdManager::Instance().IsLoadedInterstitial());
  EXPECT_FALSE(AdManager::Instance().ShowInterstitial());
  Provider().mFailLoads = false;
  runner.RunSeconds(OfflineAdProvider::INTERSTITIAL_LOAD_TIME * 2);
  EXPECT_FALSE(AdManager::Instance().IsLoadedInterstitial());
}

TEST_F(OfflineAds, TheBannerComesAMomentAfterTheMainSceneStartsAndScrollsTips) {
  // Forced off before the main scene starts: no banner in this process.
  AdManager::FORCE_INVALID_FLG = true;
  StartGame();
  EXPECT_FALSE(AdManager::Instance().HasBanner());
  EXPECT_FALSE(Provider().IsBannerShown());
  AdManager::FORCE_INVALID_FLG = false;
  AdManager::Instance().LoadBanner(true);  // the main scene starting again
  EXPECT_TRUE(AdManager::Instance().HasBanner());
  EXPECT_FALSE(Provider().IsBannerShown()) << "still loading";
  runner.RunSeconds(OfflineAdProvider::BANNER_LOAD_TIME + 0.05);
  ASSERT_TRUE(Provider().IsBannerShown());
  EXPECT_EQ(Provider().BannerText(), OfflineAdProvider::Tip(0, true));
  const bf::Node* text = Provider().BannerNode()->Find("TIP_VIEW/TXT_TIP");
  const float x0 = text->position.x;
  runner.RunSeconds(OfflineAdProvider::TIP_PAUSE + 1.0);
  EXPECT_LT(text->position.x, x0);
  Shot("ads_banner");
  AdManager::Instance().HideBanner();
  EXPECT_FALSE(Provider().IsBannerShown());
  AdManager::Instance().ShowBanner();
  EXPECT_TRUE(Provider().IsBannerShown());
  // Every tip runs through in turn.
  runner.RunSeconds(60);
  EXPECT_NE(Provider().BannerText(), OfflineAdProvider::Tip(0, true));
  Global::Instance().SetEnglishFlg(false);
  runner.RunSeconds(OfflineAdProvider::TIP_PAUSE + 0.5);
  Shot("ads_banner");
}

TEST_F(OfflineAds, TheSameClockServesTheSameAds) {
  // Two runs of the same frames see the video arrive on the same frame.
  auto FrameOfArrival = [this] {
    OfflineAdProvider& p = Provider();
    p.Reset();
    VideoAdManager::ResetInstance();
    VideoAdManager::Instance().InitVideoAdManager(false);
    for (int frame = 1; frame < 600; ++frame) {
      p.Update(1.0f / 60);
      if (VideoAdManager::Instance().IsRewardLoaded()) return frame;
    }
    return -1;
  };
  const int a = FrameOfArrival();
  EXPECT_GT(a, 0);
  EXPECT_EQ(FrameOfArrival(), a);
}

// The horizontal extent of a text node on the canvas.
std::pair<float, float> TextExtent(const bf::Node& n) {
  const float w = static_cast<float>(bf::Font::Default()->LineWidth(bf::DecodeUtf8(n.text->text))) * n.scale.x;
  const float x = n.WorldPosition().x;
  switch (n.text->align) {
    case bf::TextAlign::Left: return {x, x + w};
    case bf::TextAlign::Right: return {x - w, x};
    default: return {x - std::floor(w * 0.5f), x + w - std::floor(w * 0.5f)};
  }
}
void CheckTextsInside(const bf::Node& n, float left, float right, const std::string& what) {
  if (n.text && !n.text->text.empty()) {
    auto [l, r] = TextExtent(n);
    EXPECT_GE(l, left) << what << ": \"" << n.text->text << "\"";
    EXPECT_LE(r, right) << what << ": \"" << n.text->text << "\"";
  }
  for (const auto& c : n.Children()) CheckTextsInside(*c, left, right, what);
}

// Every text of the two cards fits inside the card, and every tip has its glyphs, in both
// languages (the tips scroll, so their length is free).
TEST_F(OfflineAds, TextsFitTheirBoxesInBothLanguages) {
  StartGame();
  const bf::Font* font = bf::Font::Default();
  ASSERT_NE(font, nullptr);
  for (bool eng : {true, false}) {
    Global::Instance().SetEnglishFlg(eng);
    for (int i = 0; i < OfflineAdProvider::TipCount(); ++i) {
      const std::u32string tip = bf::DecodeUtf8(OfflineAdProvider::Tip(i, eng));
      for (char32_t c : tip)
        if (c != U'?') {
          EXPECT_NE(font->Find(c), font->Find(U'?')) << "no glyph in tip " << i;
        }
    }
    AdManager::Instance().LoadInterstitial();
    runner.RunSeconds(3.0);
    ASSERT_TRUE(AdManager::Instance().ShowInterstitial());
    for (float t : {0.0f, 1.5f}) {
      runner.RunSeconds(t);
      const bf::Node* card = Provider().CardNode()->Find("IMG_CARD");
      const float half = card->image->size.x * 0.5f - 5;
      CheckTextsInside(*card, card->WorldPosition().x - half, card->WorldPosition().x + half,
                       eng ? "interstitial en" : "interstitial ja");
    }
    TapClose();
    StandInOffer offer;
    ASSERT_TRUE(offer.BtnOffer());
    for (float t : {0.0f, 6.0f}) {
      runner.RunSeconds(t);
      const bf::Node* card = Provider().CardNode()->Find("IMG_CARD");
      const float half = card->image->size.x * 0.5f - 5;
      CheckTextsInside(*card, card->WorldPosition().x - half, card->WorldPosition().x + half,
                       eng ? "reward en" : "reward ja");
    }
    TapClose();
    runner.RunSeconds(3.0);
  }
}

}  // namespace

// A card left up when its engine goes (a test's engine, a restarted front end) goes with it:
// the next engine's frames neither touch its old nodes nor show it.
TEST_F(OfflineAds, ACardShownOnAnEngineThatIsGoneIsForgotten) {
  StartGame();
  StandInOffer offer;
  runner.RunSeconds(3.0);
  ASSERT_TRUE(offer.BtnOffer());
  ASSERT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::REWARD);
  {
    bf::Engine other;  // the running engine now; its persistent root holds none of the card
    Provider().Update(1.0f / 60);
    EXPECT_EQ(Provider().GetCard(), OfflineAdProvider::CARD::NONE);
    EXPECT_EQ(Provider().CardNode(), nullptr);
    Provider().Update(1.0f / 60);
  }
  EXPECT_EQ(offer.granted, 0);
}
