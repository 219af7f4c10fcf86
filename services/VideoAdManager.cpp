/*
 * Requests, shows and tracks two video placements, an interstitial and a rewarded one, and pays
 * out a reward once its video was watched to the end. Requests go to ads::AdProvider and its
 * events come back through the On... methods. A loaded flag per placement joins the two:
 * OnAdLoaded sets it, a show clears it. InitVideoAdManager comes first, as it registers this
 * object as the listener unless video is already initialized.
 */
#include "services/VideoAdManager.h"

#include "data/GameConst.h"
#include "engine/Engine.h"
#include "engine/Log.h"

VideoAdManager* VideoAdManager::mInstance = nullptr;

VideoAdManager& VideoAdManager::Instance() {
  if (!mInstance) mInstance = new VideoAdManager();
  return *mInstance;
}

void VideoAdManager::ResetInstance() {
  delete mInstance;
  mInstance = nullptr;
}

VideoAdManager::VideoAdManager() {
  bf::Node& persistent = bf::Engine::Get().PersistentRoot();
  // The node can outlive this object, so an instance made after ResetInstance reuses it.
  if (!persistent.Find(HOLDER_NAME)) persistent.CreateChild(HOLDER_NAME);
}

void VideoAdManager::InitVideoAdManager(bool enableBanner) {
  ads::AdProvider& provider = ads::AdProvider::Get();
  // A repeated call skips the provider's setup but still clears both flags and the waiting
  // callback.
  if (!provider.IsVideoInitialized())
    provider.InitializeVideo(VIDEO_ADS_GAME_ID, GameConst::VIDEO_ADS_TEST_MODE, this);
  mInterstitialLoadFlg = false;
  mRewardLoadFlg = false;
  mEnableBannerFlg = enableBanner;
  mRewardCallbackFunk = nullptr;
}

void VideoAdManager::LoadInterstitial() {
  if (!mInterstitialLoadFlg) ads::AdProvider::Get().LoadVideo(VIDEO_ADS_INTERSTITIAL_ID);
}

void VideoAdManager::ShowInterstitial() {
  // Nothing is shown by this call; a later one can show the ad once OnAdLoaded has come.
  if (!mInterstitialLoadFlg) {
    LoadInterstitial();
    return;
  }
  mInterstitialLoadFlg = false;
  ads::AdProvider::Get().ShowVideo(VIDEO_ADS_INTERSTITIAL_ID);
}

void VideoAdManager::LoadReward() {
  if (!mRewardLoadFlg) ads::AdProvider::Get().LoadVideo(VIDEO_ADS_REWARD_ID);
}

void VideoAdManager::ShowReward(RewardCallback funk) {
  if (!mRewardLoadFlg) {
    LoadReward();
    return;
  }
  // A callback left over from a show that never completed is replaced here.
  mRewardCallbackFunk = std::move(funk);
  // Cleared before the show because OnShowStart leads to LoadReward, which asks for nothing while
  // the flag is set.
  mRewardLoadFlg = false;
  ads::AdProvider::Get().ShowVideo(VIDEO_ADS_REWARD_ID);
}

VideoAdManager::AD_TYPE VideoAdManager::CheckAdType(const std::string& placementId) {
  if (placementId == VIDEO_ADS_INTERSTITIAL_ID) return INTERSTITIAL;
  if (placementId == VIDEO_ADS_REWARD_ID) return REWARD;
  return ZERO;
}

void VideoAdManager::OnInitializationComplete() {
  bf::Log::Line("video ads: initialization complete");
  LoadReward();
}

void VideoAdManager::OnInitializationFailed(const std::string& message) {
  bf::Log::Line("video ads: initialization failed: " + message);
}

void VideoAdManager::OnAdLoaded(const std::string& placementId) {
  bf::Log::Line("video ads: loaded " + placementId);
  switch (CheckAdType(placementId)) {
    case INTERSTITIAL: mInterstitialLoadFlg = true; break;
    case REWARD: mRewardLoadFlg = true; break;
    default: break;
  }
}

void VideoAdManager::OnAdFailedToLoad(const std::string& placementId, const std::string& message) {
  // No retry until the next load request.
  bf::Log::Line("video ads: failed to load " + placementId + ": " + message);
}

// Passing false keeps the callback: a start only requests the next video, and a later COMPLETED
// still pays the reward.
void VideoAdManager::OnShowStart(const std::string& placementId) { CommonAdsShowFinish(placementId, false); }
void VideoAdManager::OnShowClick(const std::string& placementId) { CommonAdsShowFinish(placementId, false); }
void VideoAdManager::OnShowFailure(const std::string& placementId, const std::string& message) {
  bf::Log::Line("video ads: show failed " + placementId + ": " + message);
  CommonAdsShowFinish(placementId, false);
}

void VideoAdManager::OnShowComplete(const std::string& placementId, ads::ShowCompletionState state) {
  const bool complete = state == ads::ShowCompletionState::COMPLETED;
  bf::Log::Line("video ads: show complete " + placementId + (complete ? " (watched)" : " (not watched to the end)"));
  CommonAdsShowFinish(placementId, complete);
}

void VideoAdManager::CommonAdsShowFinish(const std::string& placementId, bool showComplete) {
  // Interstitials stop here, so their next load waits for LoadInterstitial or ShowInterstitial.
  if (CheckAdType(placementId) != REWARD) return;
  if (mRewardCallbackFunk && showComplete) {
    // Forget the callback before calling it: the reward may start another show.
    RewardCallback funk = std::move(mRewardCallbackFunk);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    mRewardCallbackFunk = nullptr;
    funk(true);
  }
  // The next rewarded video is asked for as soon as a show starts.
  LoadReward();
}
