#pragma once
// Banner and interstitial ads. The desktop build has no ad SDK: requests are logged once and
// nothing is shown. The phone build plugs its SDK in here.
class AdManager {
 public:
  static AdManager& Instance();
  // Requests the banner at the bottom of the screen (adaptive size or the standard one).
  void LoadBanner(bool isAdaptive);
  bool HasBanner() const { return mBannerRequested; }

 private:
  AdManager() = default;
  bool mBannerRequested = false;
};
