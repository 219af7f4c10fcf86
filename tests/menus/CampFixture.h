#pragma once
// The main scene at the camp with the king's treasury, the deepest floor and the hero's purse
// set as a test needs them; the ad stand-ins start with nothing loaded, and a test plays the
// ad networks' part (an ad loads, a video is watched to the end).
#include <functional>

#include "MenuSceneFixture.h"
#include "menus/TopKingMessageMenu.h"
#include "menus/TopWarpMenu.h"
#include "services/AdManager.h"
#include "services/VideoAdManager.h"

namespace menutest {

inline void ResetAds() {
  AdManager& ads = AdManager::Instance();
  ads.mInterstitialRequested = ads.mInterstitialLoaded = ads.mInterstitialCloseFlg = false;
  ads.mInterstitialShownNum = 0;
  VideoAdManager& video = VideoAdManager::Instance();
  video.mInterstitialLoadFlg = video.mRewardLoadFlg = false;
  video.mRewardCallbackFunk = nullptr;
  video.mInterstitialShownNum = video.mRewardShownNum = 0;
}

class CampScene : public MenuScene {
 protected:
  CampScene() { ResetAds(); }
  ~CampScene() override { ResetAds(); }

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
