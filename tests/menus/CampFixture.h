#pragma once
// The main scene at the camp with the king's treasury, the deepest floor and the hero's purse
// set as a test needs them; the ad stand-ins start with nothing loaded, and a test plays the
// ad networks' part (an ad loads, a video is watched to the end).
#include <functional>

#include "MenuSceneFixture.h"
#include "menus/TopKingMessageMenu.h"
#include "menus/TopWarpMenu.h"
#include <memory>

#include "services/AdManager.h"
#include "services/AdProvider.h"
#include "services/VideoAdManager.h"

namespace menutest {

// An ad network the test plays: it records what the game asks of it and reports loads and
// finished shows when the test says so.
struct FakeAds : ads::AdProvider {
  struct Banner : ads::BannerAd {
    void Load() override {}
    void Show() override {}
    void Hide() override {}
  };
  struct Interstitial : ads::InterstitialAd {
    FakeAds* owner = nullptr;
    void Load() override { owner->mInterstitialRequested = true; }
    bool IsLoaded() const override { return owner->mInterstitialLoaded; }
    void Show() override {
      ++owner->mInterstitialShownNum;
      owner->mInterstitialLoaded = false;
      if (events.onOpening) events.onOpening();
      if (events.onClosed) events.onClosed();
    }
  };

  FakeAds() { ads::AdProvider::Set(this); }
  ~FakeAds() override { ads::AdProvider::Set(nullptr); }

  void Initialize() override {}
  std::unique_ptr<ads::BannerAd> CreateBanner(const std::string&, ads::BannerSize) override {
    return std::make_unique<Banner>();
  }
  std::unique_ptr<ads::InterstitialAd> CreateInterstitial(const std::string&) override {
    auto ad = std::make_unique<Interstitial>();
    ad->owner = this;
    mInterstitial = ad.get();
    return ad;
  }
  bool IsVideoInitialized() const override { return true; }
  void InitializeVideo(const std::string&, bool, ads::VideoAdListener*) override {}
  void LoadVideo(const std::string&) override {}
  void ShowVideo(const std::string& placementId) override {
    if (placementId == VideoAdManager::VIDEO_ADS_REWARD_ID) {
      ++mRewardShownNum;
    } else {
      ++mVideoInterstitialShownNum;
      VideoAdManager::Instance().OnShowComplete(placementId, ads::ShowCompletionState::COMPLETED);
    }
  }
  void Update(float) override {}

  // The first network has an interstitial ready.
  void HandleAdLoaded() {
    mInterstitialLoaded = true;
    if (mInterstitial && mInterstitial->events.onLoaded) mInterstitial->events.onLoaded();
  }
  // The video network has a video of that placement ready.
  void HandleAdLoaded(const std::string& placementId) { VideoAdManager::Instance().OnAdLoaded(placementId); }
  // The video ends: watched to the end, or closed early.
  void CommonAdsShowFinish(const std::string& placementId, bool complete) {
    VideoAdManager::Instance().OnShowComplete(
        placementId, complete ? ads::ShowCompletionState::COMPLETED : ads::ShowCompletionState::SKIPPED);
  }
  // Forget a loaded reward video.
  void DropReward() { VideoAdManager::Instance().mRewardLoadFlg = false; }

  Interstitial* mInterstitial = nullptr;
  bool mInterstitialRequested = false;
  bool mInterstitialLoaded = false;
  int mInterstitialShownNum = 0;
  int mVideoInterstitialShownNum = 0;
  int mRewardShownNum = 0;
};

// The ad managers start afresh for every test, on the test's own network.
inline FakeAds*& FakeAdsSlot() {
  static FakeAds* slot = nullptr;
  return slot;
}
inline FakeAds& TheFakeAds() { return *FakeAdsSlot(); }
inline void ResetAds() {
  delete FakeAdsSlot();
  FakeAdsSlot() = nullptr;
  AdManager::ResetInstance();
  VideoAdManager::ResetInstance();
  FakeAdsSlot() = new FakeAds();
}
inline void DropAds() {
  AdManager::ResetInstance();
  VideoAdManager::ResetInstance();
  delete FakeAdsSlot();
  FakeAdsSlot() = nullptr;
}

class CampScene : public MenuScene {
 protected:
  CampScene() { ResetAds(); }
  ~CampScene() override { DropAds(); }

  struct Setup {
    int32_t maxFloor = 0;
    int64_t kingsCoin = 0;
    int32_t coins = 0;
    bool english = true;
  };
  // A new knight's run in slot 0 with `s` applied, the main scene loaded and played into
  // normal play at the camp, where the king has just begun to speak.
  void StartAtCamp(const Setup& s) {
    std::ostringstream out, err;
    ASSERT_EQ(NewGameFromTool(1, 0, out, err), 0) << err.str();
    Global& g = Global::Instance();
    g.SetEnglishFlg(s.english);
    PlayerSaveData& p = *g.GetPlayerSD();
    p.mMaxFloor = s.maxFloor;
    p.mCoinNum = s.coins;
    SystemSaveData& sys = g.GetSystemSD();
    sys.UseKingsCoin(static_cast<int32_t>(sys.GetKingsCoin()));
    sys.AddKingsCoin(static_cast<int32_t>(s.kingsCoin));
    g.GetShareData().mHeroStatusData.InitHeroStatusData(&p);
    RegisterGameScenes(engine);
    engine.LoadScene("MainScene");
    runner.RunSeconds(1.0);
    ASSERT_EQ(Scene().mGameState.GetState(), GameStateManager::MAIN_GAME);
    audio.ClearEvents();
  }
  TopKingMessageMenu& King() { return *Menus().TM_KING_MSG_MENU; }
  TopWarpMenu& Warp() { return *Menus().TM_WARP_MENU; }
  PlayerSaveData& Player() { return *Global::Instance().GetPlayerSD(); }
  SystemSaveData& System() { return Global::Instance().GetSystemSD(); }
  HeroStatusData& Hero() { return MenuHeroStatus(); }
  GameStateManager::STATE State() { return Scene().mGameState.GetState(); }
  bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
      if (done()) return true;
      runner.Step();
    }
    return done();
  }
  // A tap on the king's speech, then long enough for the speech change to end.
  void TapSpeech() {
    Tap(King().IMG_WINDOW);
    runner.RunSeconds(0.25);
  }
  void SaveShot(const std::string& name) {
    engine.drawEveryFrame = true;
    runner.Step();
    ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/" + name + ".png", 3));
  }
};

}  // namespace menutest
