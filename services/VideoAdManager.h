#pragma once
// Video interstitials and rewarded videos. The desktop build has no video-ad SDK.
class VideoAdManager {
 public:
  static VideoAdManager& Instance();
  void InitVideoAdManager(bool enableBanner);
  bool mEnableBannerFlg = false;
  bool mInitialized = false;

 private:
  VideoAdManager() = default;
};
