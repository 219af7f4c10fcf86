#pragma once
// The game's fixed values: build switches, version, links, defaults, counter limits, screen
// offsets, special floors, field geometry, shop timing and the named colours.
#include <cstdint>

#include "data/GameSettings.h"

// A colour as four components (red, green, blue, opacity) in 0..1.
struct GameColor {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;
  constexpr bool operator==(const GameColor&) const = default;
};

struct GameConst {
  // Build switches; the game's behaviour is the behaviour with all of them off.
  static constexpr bool VELK_BETA = false;
  static constexpr bool VELK_DEBUG = false;
  static constexpr bool DEBUG_START = false;
  static constexpr bool VIDEO_ADS_TEST_MODE = false;
  static constexpr bool AD_TEST_MODE = false;
  static constexpr bool AD_MASK = false;
  static constexpr bool FORCE_ENGLISH = false;
  static constexpr bool CHECK_POTION = false;
  static constexpr bool CHECK_SHOP = false;

  static constexpr const char* VERSION_NAME = "VER 1.2.1";

  // Ad placements (values live in GameSettings, with the outside links).
  static constexpr const char* VIDEO_ADS_GAME_ID = GameSettings::VIDEO_ADS_GAME_ID;
  static constexpr const char* VIDEO_ADS_INTERSTITIAL_ID = GameSettings::VIDEO_ADS_INTERSTITIAL_ID;
  static constexpr const char* VIDEO_ADS_REWARD_ID = GameSettings::VIDEO_ADS_REWARD_ID;

  // Share hashtags.
  static constexpr const char* TWEET_TAG_JPN = "#ふわとこ";
  static constexpr const char* TWEET_TAG_ENG = "#Brambleflit";

  // Defaults of a new system save.
  static constexpr int32_t DEFAULT_BGM_VOLUME = 50;
  static constexpr int32_t DEFAULT_SE_VOLUME = 50;
  static constexpr int32_t MAX_VOLUME_VALUE = 100;
  static constexpr int32_t SS_WAIT_COUNT = 120;
  static constexpr const char* DEFAULT_PLAYER_NAME_ENG = "Player";
  static constexpr const char* DEFAULT_PLAYER_NAME_JPN = "ふわとこゆうしゃ";

  // Upper limits.
  static constexpr int32_t MAX_INT_VALUE = 999999999;
  static constexpr int64_t MAX_LONG_VALUE = 999999999999999999LL;
  static constexpr int32_t MAX_SAVE_DATA_NUM = 20;
  static constexpr int32_t MAX_HERO_LEVEL = 99999;
  static constexpr int32_t MAX_MAX_HP = 9999999;
  static constexpr int32_t MAX_STATUS_POINT = 99999;
  static constexpr int32_t MAX_EQUIP_RATIO = 500;
  static constexpr int32_t MAX_POTION_PRICE_1 = 10000;
  static constexpr int32_t MAX_POTION_PRICE_2 = 20000;
  static constexpr int32_t MAX_PET_COUNT = 6;
  static constexpr int32_t MAX_AUTO_POINT_NUM = 5;

  // Screen placement (layout units).
  static constexpr float ANDROID_TOP = 0.0f;
  static constexpr float IPHONE_TOP = -8.0f;
  static constexpr float LONG_PHONE_TOP = -8.0f;
  static constexpr float LONG_PHONE_BOTTOM = 14.0f;

  // Floors and field.
  static constexpr int32_t START_FLOOR = 0;
  static constexpr int32_t LAST_BOSS_FLOOR = 100;
  static constexpr int32_t END_FLOOR = 99999;
  static constexpr int32_t REVIEW_FLOOR = 11;
  static constexpr float FIELD_LEFT_EDGE = -62.0f;
  static constexpr float FIELD_RIGHT_EDGE = 62.0f;
  static constexpr float KNOCK_BACK_DISTANCE = 15.0f;
  static constexpr int32_t VIT_HP_INCREMENT_VALUE = 10;
  static constexpr int32_t POTION_HP_INCREMENT_VALUE = 20;
  static constexpr int32_t SHOP_ENCOUNT_INTERVAL_MIN = 4;
  static constexpr int32_t SHOP_ENCOUNT_INTERVAL_MAX = 6;
  static constexpr int32_t SHOP_ENCOUNT_COIN_THRESHOLD = 20;

  // Named colours, each 8-bit component divided by 255.
  static constexpr GameColor LIFE_COLOR_GREEN{0.0f / 255.0f, 210.0f / 255.0f, 0.0f / 255.0f, 255.0f / 255.0f};
  static constexpr GameColor LIFE_COLOR_ORANGE{255.0f / 255.0f, 201.0f / 255.0f, 14.0f / 255.0f, 255.0f / 255.0f};
  static constexpr GameColor OPT_COLOR_FIRE{255.0f / 255.0f, 127.0f / 255.0f, 39.0f / 255.0f, 255.0f / 255.0f};
  static constexpr GameColor OPT_COLOR_WATER{0.0f / 255.0f, 162.0f / 255.0f, 232.0f / 255.0f, 255.0f / 255.0f};
  static constexpr GameColor OPT_COLOR_ELEC{255.0f / 255.0f, 242.0f / 255.0f, 0.0f / 255.0f, 255.0f / 255.0f};
  static constexpr GameColor OPT_COLOR_EARTH{34.0f / 255.0f, 177.0f / 255.0f, 76.0f / 255.0f, 255.0f / 255.0f};
  static constexpr GameColor OPT_COLOR_MOVE{153.0f / 255.0f, 217.0f / 255.0f, 234.0f / 255.0f, 255.0f / 255.0f};
  static constexpr GameColor OPT_COLOR_POISON{128.0f / 255.0f, 0.0f / 255.0f, 255.0f / 255.0f, 255.0f / 255.0f};
  static constexpr GameColor OPT_COLOR_SLOW{195.0f / 255.0f, 195.0f / 255.0f, 195.0f / 255.0f, 255.0f / 255.0f};
  static constexpr GameColor OPT_COLOR_SUCK{237.0f / 255.0f, 28.0f / 255.0f, 36.0f / 255.0f, 255.0f / 255.0f};
  static constexpr GameColor LBL_COLOR_PET_DMG{255.0f / 255.0f, 128.0f / 255.0f, 255.0f / 255.0f, 255.0f / 255.0f};

  // Life-bar colour for a life ratio (current / maximum): green strictly above 0.357.
  static constexpr float LIFE_COLOR_THRESHOLD = 0.357f;
  static constexpr const GameColor& GetLifeColor(float lifeRatio) {
    return lifeRatio > LIFE_COLOR_THRESHOLD ? LIFE_COLOR_GREEN : LIFE_COLOR_ORANGE;
  }
  // Vertical offsets of the top and bottom groups: a screen at least twice as tall as wide is a
  // long phone.
  static constexpr bool IsLongPhone(int32_t screenWidth, int32_t screenHeight) {
    return static_cast<int64_t>(screenHeight) >= static_cast<int64_t>(screenWidth) * 2;
  }
  static constexpr float GetTopOffset(int32_t screenWidth, int32_t screenHeight) {
    return IsLongPhone(screenWidth, screenHeight) ? LONG_PHONE_TOP : 0.0f;
  }
  static constexpr float GetBottomOffset(int32_t screenWidth, int32_t screenHeight) {
    return IsLongPhone(screenWidth, screenHeight) ? LONG_PHONE_BOTTOM : 0.0f;
  }
};
