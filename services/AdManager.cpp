#include "services/AdManager.h"

#include "data/GameConst.h"
#include "engine/Engine.h"
#include "engine/Log.h"

bool AdManager::FORCE_INVALID_FLG = false;
AdManager* AdManager::mInstance = nullptr;

AdManager& AdManager::Instance() {
  if (!mInstance) mInstance = new AdManager();
  return *mInstance;
}

void AdManager::ResetInstance() {
  delete mInstance;
  mInstance = nullptr;
}

AdManager::AdManager() {
  bf::Node& persistent = bf::Engine::Get().PersistentRoot();
  if (persistent.Find(HOLDER_NAME)) return;
  // The network's completion is of no interest: requests made before it are queued by it.
  ads::AdProvider::Get().Initialize();
  persistent.CreateChild(HOLDER_NAME);
}

const char* AdManager::BannerUnitId() { return GameConst::AD_TEST_MODE ? TEST_BANNER_ID : AD_BANNER_ID; }
const char* AdManager::InterstitialUnitId() {
  return GameConst::AD_TEST_MODE ? TEST_INTERSTITIAL_ID : AD_INTERSTITIAL_ID;
}

void AdManager::LoadBanner(bool isAdaptive) {
  if (mBanner || FORCE_INVALID_FLG) return;
  mBanner = ads::AdProvider::Get().CreateBanner(BannerUnitId(),
                                                isAdaptive ? ads::BannerSize::ADAPTIVE : ads::BannerSize::STANDARD);
  if (mBanner) mBanner->Load();
}

void AdManager::ShowBanner() {
  if (mBanner) mBanner->Show();
}

void AdManager::HideBanner() {
  if (mBanner) mBanner->Hide();
}

void AdManager::LoadInterstitial() {
  if (FORCE_INVALID_FLG) return;
  if (mInterstitial && mInterstitialCloseFlg) mInterstitial.reset();
  mInterstitial = ads::AdProvider::Get().CreateInterstitial(InterstitialUnitId());
  if (!mInterstitial) return;
  ads::InterstitialEvents& ev = mInterstitial->events;
  ev.onLoaded = [] { bf::Log::Line("HandleAdLoaded event received"); };
  ev.onFailedToLoad = [](const std::string& message) {
    // A failed load is not retried; the next return to the camp asks again.
    bf::Log::Line("HandleFailedToReceiveAd event received with message: " + message);
  };
  ev.onOpening = [] { bf::Log::Line("HandleAdOpening event received"); };
  ev.onClosed = [this] {
    bf::Log::Line("HandleAdClosed event received");
    mInterstitialCloseFlg = true;
  };
  mInterstitial->Load();
  mInterstitialCloseFlg = false;
}

bool AdManager::IsLoadedInterstitial() const { return mInterstitial && mInterstitial->IsLoaded(); }

bool AdManager::ShowInterstitial() {
  if (!IsLoadedInterstitial()) return false;
  mInterstitial->Show();
  return true;
}
