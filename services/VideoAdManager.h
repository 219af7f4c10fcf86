#pragma once
// Video interstitials and rewarded videos. The desktop build has no video-ad SDK: nothing ever
// loads, so every rewarded offer stays hidden or answers SE_NG. The phone build plugs its SDK
// in here and reports its events through CommonAdsShowFinish and the loaded flags.
#include <functional>
#include <string>

class VideoAdManager {
 public:
  // The rewarded video's outcome: true when it was watched to the end.
  using RewardCallback = std::function<void(bool showComplete)>;
  static constexpr const char* VIDEO_ADS_REWARD_ID = "rewardedVideo";

  static VideoAdManager& Instance();
  void InitVideoAdManager(bool enableBanner);
  bool mEnableBannerFlg = false;
  bool mInitialized = false;
  // Set by the SDK's load event, cleared when the ad is shown.
  bool mRewardLoadFlg = false;
  // The callback of the rewarded video being shown, if any.
  RewardCallback mRewardCallbackFunk;

  bool IsRewardLoaded() const { return mRewardLoadFlg; }
  // Asks the SDK for a rewarded video when none is loaded (the desktop has none to ask).
  void LoadReward();
  // Shows the loaded rewarded video and remembers `funk` for its outcome; without one, asks
  // for a new one and drops `funk`.
  void ShowReward(RewardCallback funk);
  // The end of a show: for the rewarded placement, a remembered callback is called once with
  // true when the video was watched to the end, and the next video is requested.
  void CommonAdsShowFinish(const std::string& placementId, bool showComplete);

 private:
  VideoAdManager() = default;
};
