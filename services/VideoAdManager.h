#pragma once
// The second ad network's side of the game: video interstitials and rewarded videos. It is the
// network's listener for initialisation, loading and showing, and hands the outcome of a
// rewarded video to the offer that asked for it through a callback. It talks to the network
// through the ad provider (services/AdProvider.h).
#include <cstdint>
#include <functional>
#include <string>

#include "data/GameSettings.h"
#include "services/AdProvider.h"

class VideoAdManager : public ads::VideoAdListener {
 public:
  enum AD_TYPE : int32_t { ZERO = 0, INTERSTITIAL = 1, REWARD = 2 };
  // Called once per rewarded show, and only when the video was watched to the end.
  using RewardCallback = std::function<void(bool showComplete)>;

  static constexpr const char* VIDEO_ADS_GAME_ID = GameSettings::VIDEO_ADS_GAME_ID;
  static constexpr const char* VIDEO_ADS_INTERSTITIAL_ID = GameSettings::VIDEO_ADS_INTERSTITIAL_ID;
  static constexpr const char* VIDEO_ADS_REWARD_ID = GameSettings::VIDEO_ADS_REWARD_ID;
  static constexpr const char* HOLDER_NAME = "VideoAdManager";

  // The single instance, made on first use (with its holder object, kept across scene loads).
  static VideoAdManager& Instance();
  // Drops the instance; for tests.
  static void ResetInstance();

  // Initialises the network once per process; clears both loaded flags and the callback.
  void InitVideoAdManager(bool enableBanner);
  bool IsInterstitialLoad() const { return mInterstitialLoadFlg; }
  bool IsRewardLoaded() const { return mRewardLoadFlg; }
  void LoadInterstitial();
  // Shows the video interstitial, or asks for one when none is loaded.
  void ShowInterstitial();
  void LoadReward();
  // Shows the rewarded video and remembers funk, or (none loaded) asks for one and drops funk.
  void ShowReward(RewardCallback funk);

  static AD_TYPE CheckAdType(const std::string& placementId);

  bool mEnableBannerFlg = false;
  bool mInterstitialLoadFlg = false;
  bool mRewardLoadFlg = false;
  RewardCallback mRewardCallbackFunk;

  // The network's events.
  void OnInitializationComplete() override;
  void OnInitializationFailed(const std::string& message) override;
  void OnAdLoaded(const std::string& placementId) override;
  void OnAdFailedToLoad(const std::string& placementId, const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowFailure(const std::string& placementId, const std::string& message) override;
  void OnShowComplete(const std::string& placementId, ads::ShowCompletionState state) override;

 private:
  VideoAdManager();
  void CommonAdsShowFinish(const std::string& placementId, bool showComplete);
  static VideoAdManager* mInstance;
};
