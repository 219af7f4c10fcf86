/*
 * Answers ad requests on a platform without an ad network: a request leaves a log line, and flags
 * keep the banner request and the video set-up from running twice. A rewarded video's callback is
 * stored by ShowReward and spent by CommonAdsShowFinish, which acts on the reward placement and
 * pays only for a video watched to its end.
 */
#include "services/AdManager.h"

#include "engine/Log.h"
#include "services/VideoAdManager.h"

AdManager& AdManager::Instance() {
  static AdManager instance;
  return instance;
}

void AdManager::LoadBanner(bool isAdaptive) {
  if (mBannerRequested) return;
  mBannerRequested = true;
  bf::Log::Line(std::string("ads: no ad network on this platform; banner (") + (isAdaptive ? "adaptive" : "standard") +
                ") not shown");
}

VideoAdManager& VideoAdManager::Instance() {
  static VideoAdManager instance;
  return instance;
}

void VideoAdManager::InitVideoAdManager(bool enableBanner) {
  mEnableBannerFlg = enableBanner;
  if (mInitialized) return;
  mInitialized = true;
  mRewardLoadFlg = false;
  mRewardCallbackFunk = nullptr;
  bf::Log::Line("ads: no video-ad network on this platform");
}

void VideoAdManager::LoadReward() {
  if (mRewardLoadFlg) return;
  bf::Log::Line("ads: no rewarded video to load on this platform");
}

void VideoAdManager::ShowReward(RewardCallback funk) {
  if (!mRewardLoadFlg) {
    LoadReward();
    return;
  }
  mRewardCallbackFunk = std::move(funk);
  mRewardLoadFlg = false;
  bf::Log::Line(std::string("ads: showing ") + VIDEO_ADS_REWARD_ID);
}

void VideoAdManager::CommonAdsShowFinish(const std::string& placementId, bool showComplete) {
  if (placementId != VIDEO_ADS_REWARD_ID) return;
  if (mRewardCallbackFunk && showComplete) {
    // The member is emptied before the call, so a callback that stores a new one through
    // ShowReward does not have it wiped afterwards.
    RewardCallback funk = std::move(mRewardCallbackFunk);
    mRewardCallbackFunk = nullptr;
    funk(true);
  }
  LoadReward();
}
