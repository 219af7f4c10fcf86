#pragma once
// Banner and interstitial ads. The desktop build has no ad SDK: requests are logged once and
// nothing is shown. The phone build plugs its SDK in here.
class AdManager {
 public:
  static AdManager& Instance();
  // While set, no banner and no interstitial is requested.
  static inline bool FORCE_INVALID_FLG = false;
  // Requests the banner at the bottom of the screen (adaptive size or the standard one).
  void LoadBanner(bool isAdaptive);
  bool HasBanner() const { return mBannerRequested; }

  // Requests an interstitial. Without an SDK none ever loads; the request is logged.
  void LoadInterstitial();
  // An interstitial exists and is loaded.
  bool IsLoadedInterstitial() const { return mInterstitialLoaded; }
  // Shows the loaded interstitial (true), or nothing (false).
  bool ShowInterstitial();

  // The SDK's events on the current interstitial (the tests play the SDK's part).
  void HandleAdLoaded();
  void HandleAdClosed();

  bool mInterstitialRequested = false;
  bool mInterstitialLoaded = false;
  bool mInterstitialCloseFlg = false;
  int mInterstitialShownNum = 0;

 private:
  AdManager() = default;
  bool mBannerRequested = false;
};
