#pragma once
// Video interstitials and rewarded videos. The desktop build has no video-ad SDK: nothing ever
// loads, so the offers stay hidden or answer with the refusal sound, and the load requests are
// logged. The SDK's listener calls are public so that the phone build (and the tests) can play
// the SDK's part.
#include <functional>
#include <string>

class VideoAdManager {
 public:
  enum AD_TYPE : int { ZERO = 0, INTERSTITIAL = 1, REWARD = 2 };
  using RewardCallback = std::function<void(bool showComplete)>;
  static constexpr const char* VIDEO_ADS_INTERSTITIAL_ID = "video";
  static constexpr const char* VIDEO_ADS_REWARD_ID = "rewardedVideo";

  static VideoAdManager& Instance();
  void InitVideoAdManager(bool enableBanner);
  bool mEnableBannerFlg = false;
  bool mInitialized = false;

  bool mInterstitialLoadFlg = false;
  bool mRewardLoadFlg = false;
  RewardCallback mRewardCallbackFunk;

  bool IsInterstitialLoad() const { return mInterstitialLoadFlg; }
  bool IsRewardLoaded() const { return mRewardLoadFlg; }
  void LoadInterstitial();
  void ShowInterstitial();
  void LoadReward();
  // Shows a rewarded video and calls `funk` once, with true, when it was watched to the end.
  // Without one loaded only a load is requested and `funk` is dropped.
  void ShowReward(RewardCallback funk);

  // The SDK's listener: an ad of a placement has loaded; a show of a placement has finished.
  static AD_TYPE CheckAdType(const std::string& placementId);
  void HandleAdLoaded(const std::string& placementId);
  void CommonAdsShowFinish(const std::string& placementId, bool showComplete);

  // How many shows were asked of the SDK (for the log and the tests).
  int mInterstitialShownNum = 0;
  int mRewardShownNum = 0;

 private:
  VideoAdManager() = default;
  bool mInterstitialRequestLogged = false;
  bool mRewardRequestLogged = false;
};
