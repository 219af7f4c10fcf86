#pragma once
// Outside links and ad placements of this build, kept apart from the fixed game values so that
// a port or a store build changes them in one place.
#include <string>

// Addresses outside the game. Their values are build settings (CMake cache variables, see
// cmake/BfLinks.cmake) and empty unless a store build sets them: a button whose address is
// empty is not shown, and a text that would show one shows nothing. Tests may change them.
struct GameLinks {
  std::string store;       // the game's page in the app store (review buttons and question)
  std::string social;      // the studio's social-network page (the ending's social button)
  std::string developer;   // the studio's page
  std::string shareLink;   // the link a shared post carries (a short link to the store page)
  std::string sharePost;   // a microblog's post page ("https://host/intent/tweet") a share falls back to
  std::string creditSite;  // the studio's web site as the credits name it
};

struct GameSettings {
  // The game's own pages, one per language, shipped with it: in the asset folder's pages/ on
  // the desktop, beside the page in the browser (bf::Device::PageUrl turns a name into the
  // address the device opens).
  static constexpr const char* HELP_PAGE_ENG = "help.en.html";
  static constexpr const char* HELP_PAGE_JPN = "help.ja.html";
  static constexpr const char* PRIVACY_PAGE_ENG = "privacy.en.html";
  static constexpr const char* PRIVACY_PAGE_JPN = "privacy.ja.html";

  // The build's outside links (see GameLinks).
  static GameLinks& Links();
  // The links as the build set them.
  static GameLinks BuildLinks();

  // Video-ad SDK: the game's id and its two placements.
  static constexpr const char* VIDEO_ADS_GAME_ID = "0000000";
  static constexpr const char* VIDEO_ADS_INTERSTITIAL_ID = "video";
  static constexpr const char* VIDEO_ADS_REWARD_ID = "rewardedVideo";

  // Banner / interstitial SDK: the application's id, the two real units and the SDK's sample
  // units used in test mode. Placeholders until a store build is configured.
  static constexpr const char* AD_APP_ID = "brambleflit-app-0000000000";
  static constexpr const char* AD_BANNER_ID = "brambleflit-banner-0000000000";
  static constexpr const char* AD_INTERSTITIAL_ID = "brambleflit-interstitial-0000000000";
  static constexpr const char* TEST_BANNER_ID = "brambleflit-test-banner";
  static constexpr const char* TEST_INTERSTITIAL_ID = "brambleflit-test-interstitial";
};
