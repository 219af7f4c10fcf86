#pragma once
// The first ad network's side of the game: a banner at the bottom of the main scene and an
// interstitial ad shown on every second return to the camp. It talks to the network through
// the ad provider (services/AdProvider.h); a build without a network gets the offline
// provider's house ads.
#include <memory>

#include "data/GameSettings.h"
#include "services/AdProvider.h"

class AdManager {
 public:
  // The network's settings: the application's id, the two real units and the network's
  // sample units for test mode.
  static constexpr const char* AD_APP_ID = GameSettings::AD_APP_ID;
  static constexpr const char* AD_BANNER_ID = GameSettings::AD_BANNER_ID;
  static constexpr const char* AD_INTERSTITIAL_ID = GameSettings::AD_INTERSTITIAL_ID;
  static constexpr const char* TEST_BANNER_ID = GameSettings::TEST_BANNER_ID;
  static constexpr const char* TEST_INTERSTITIAL_ID = GameSettings::TEST_INTERSTITIAL_ID;
  // Name of the holder object kept across scene loads.
  static constexpr const char* HOLDER_NAME = "AdManager";

  // While set, no banner and no interstitial is requested (the title logo toggles it).
  static bool FORCE_INVALID_FLG;

  // The single instance, made on first use: unless the holder object already exists, the
  // network is initialised and the holder made.
  static AdManager& Instance();
  // The instance if one has been made, else nullptr (for those who only tidy up).
  static AdManager* Existing() { return mInstance; }
  // Drops the instance (banner and interstitial with it); for tests.
  static void ResetInstance();

  // Requests the banner at the bottom of the screen: the anchored adaptive size at full width
  // when isAdaptive, else the standard size. Nothing when one exists or ads are forced off.
  void LoadBanner(bool isAdaptive);
  void ShowBanner();
  void HideBanner();
  bool HasBanner() const { return mBanner != nullptr; }

  // Requests a new interstitial (replacing the previous one). Nothing while ads are forced off.
  void LoadInterstitial();
  bool IsLoadedInterstitial() const;
  // Shows the interstitial if one is loaded and answers true; else false.
  bool ShowInterstitial();

  // The current interstitial has been closed.
  bool mInterstitialCloseFlg = false;

 private:
  AdManager();
  static const char* BannerUnitId();
  static const char* InterstitialUnitId();

  std::unique_ptr<ads::BannerAd> mBanner;
  std::unique_ptr<ads::InterstitialAd> mInterstitial;
  static AdManager* mInstance;
};
