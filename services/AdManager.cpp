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
  bf::Log::Line("ads: no video-ad network on this platform");
}
