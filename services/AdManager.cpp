#include "services/AdManager.h"

#include "engine/Log.h"
#include "services/VideoAdManager.h"

AdManager& AdManager::Instance() {
  static AdManager instance;
  return instance;
}

void AdManager::LoadBanner(bool isAdaptive) {
  if (mBannerRequested || FORCE_INVALID_FLG) return;
  mBannerRequested = true;
  bf::Log::Line(std::string("ads: no ad network on this platform; banner (") + (isAdaptive ? "adaptive" : "standard") +
                ") not shown");
}

void AdManager::LoadInterstitial() {
  if (FORCE_INVALID_FLG) return;
  // A closed interstitial is replaced by the new request.
  if (mInterstitialCloseFlg) mInterstitialLoaded = false;
  mInterstitialCloseFlg = false;
  if (!mInterstitialRequested) bf::Log::Line("ads: no ad network on this platform; interstitial not loaded");
  mInterstitialRequested = true;
}

bool AdManager::ShowInterstitial() {
  if (!mInterstitialLoaded) return false;
  mInterstitialLoaded = false;
  ++mInterstitialShownNum;
  bf::Log::Line("HandleAdOpening event received");
  return true;
}

void AdManager::HandleAdLoaded() {
  mInterstitialLoaded = true;
  bf::Log::Line("HandleAdLoaded event received");
}

void AdManager::HandleAdClosed() {
  mInterstitialCloseFlg = true;
  bf::Log::Line("HandleAdClosed event received");
}

VideoAdManager& VideoAdManager::Instance() {
  static VideoAdManager instance;
  return instance;
}

void VideoAdManager::InitVideoAdManager(bool enableBanner) {
  mEnableBannerFlg = enableBanner;
  if (mInitialized) return;
  mInitialized = true;
  mInterstitialLoadFlg = false;
  mRewardLoadFlg = false;
  mRewardCallbackFunk = nullptr;
  bf::Log::Line("ads: no video-ad network on this platform");
}

void VideoAdManager::LoadInterstitial() {
  if (mInterstitialLoadFlg || mInterstitialRequestLogged) return;
  mInterstitialRequestLogged = true;
  bf::Log::Line("ads: no video-ad network on this platform; video interstitial not loaded");
}

void VideoAdManager::ShowInterstitial() {
  if (!mInterstitialLoadFlg) {
    LoadInterstitial();
    return;
  }
  mInterstitialLoadFlg = false;
  ++mInterstitialShownNum;
  bf::Log::Line("ads: video interstitial shown");
}

void VideoAdManager::LoadReward() {
  if (mRewardLoadFlg || mRewardRequestLogged) return;
  mRewardRequestLogged = true;
  bf::Log::Line("ads: no video-ad network on this platform; rewarded video not loaded");
}

void VideoAdManager::ShowReward(RewardCallback funk) {
  if (!mRewardLoadFlg) {
    LoadReward();
    return;
  }
  mRewardCallbackFunk = std::move(funk);
  mRewardLoadFlg = false;
  ++mRewardShownNum;
  bf::Log::Line("ads: rewarded video shown");
}

VideoAdManager::AD_TYPE VideoAdManager::CheckAdType(const std::string& placementId) {
  if (placementId == VIDEO_ADS_INTERSTITIAL_ID) return INTERSTITIAL;
  if (placementId == VIDEO_ADS_REWARD_ID) return REWARD;
  return ZERO;
}

void VideoAdManager::HandleAdLoaded(const std::string& placementId) {
  switch (CheckAdType(placementId)) {
    case INTERSTITIAL: mInterstitialLoadFlg = true; break;
    case REWARD: mRewardLoadFlg = true; break;
    default: break;
  }
}

void VideoAdManager::CommonAdsShowFinish(const std::string& placementId, bool showComplete) {
  if (CheckAdType(placementId) != REWARD) return;
  if (mRewardCallbackFunk && showComplete) {
    // Forgotten before the call: the reward may start the next show.
    RewardCallback funk = std::move(mRewardCallbackFunk);
    mRewardCallbackFunk = nullptr;
    funk(true);
  }
  LoadReward();
}
