#pragma once
// Outside links and ad placements of this build. These are the values a release build is
// configured with; they are kept here, apart from the fixed game values, so that a port or a
// store build changes them in one place.

struct GameSettings {
  // Help pages, one per language.
  static constexpr const char* HELP_URL_JPN = "https://brambleflit.example/help/ja/";
  static constexpr const char* HELP_URL_ENG = "https://brambleflit.example/help/en/";
  static constexpr const char* PRIVACY_POLICY_URL = "https://brambleflit.example/privacy/";
  // The studio's social-network account.
  static constexpr const char* TWITTER_URL = "https://social.brambleflit.example/@brambleflit";
  // The studio's page and the game's page in the app store.
  static constexpr const char* DEVELOPER_URL = "https://store.brambleflit.example/developer/brambleflit";
  static constexpr const char* APP_URL = "https://store.brambleflit.example/app/brambleflit";
  // A web page that redirects to the store page, and a short link to it for shared posts.
  static constexpr const char* APP_URL_REDIRECT = "https://brambleflit.example/get/";
  static constexpr const char* APP_URL_REDIRECT_SHORT = "https://bflit.example/g";
  // Host of the microblogging service whose post page ("/intent/tweet") a share falls back to.
  static constexpr const char* SHARE_POST_HOST = "post.social.example";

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
