/*
 * Pins the values GameConst hands out: palette colours, the life bar colour, screen offsets and
 * fixed texts. The first three tests walk a local table of inputs and expected results, and
 * SCOPED_TRACE puts the current row into the failure message. The tests share no state of their
 * own.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GameConst.h"

namespace {

// Channels are written as integers from 0 to 255 and divided in the test; name only labels the
// failing row.
struct ColorCase {
  const char* name;
  GameColor color;
  int r, g, b, a;
};

TEST(GameConstTest, ColoursAreExactQuotientsBy255) {
  const ColorCase cases[] = {
      {"LIFE_COLOR_GREEN", GameConst::LIFE_COLOR_GREEN, 0, 210, 0, 255},
      {"LIFE_COLOR_ORANGE", GameConst::LIFE_COLOR_ORANGE, 255, 201, 14, 255},
      {"OPT_COLOR_FIRE", GameConst::OPT_COLOR_FIRE, 255, 127, 39, 255},
      {"OPT_COLOR_WATER", GameConst::OPT_COLOR_WATER, 0, 162, 232, 255},
      {"OPT_COLOR_ELEC", GameConst::OPT_COLOR_ELEC, 255, 242, 0, 255},
      {"OPT_COLOR_EARTH", GameConst::OPT_COLOR_EARTH, 34, 177, 76, 255},
      {"OPT_COLOR_MOVE", GameConst::OPT_COLOR_MOVE, 153, 217, 234, 255},
      {"OPT_COLOR_POISON", GameConst::OPT_COLOR_POISON, 128, 0, 255, 255},
      {"OPT_COLOR_SLOW", GameConst::OPT_COLOR_SLOW, 195, 195, 195, 255},
      {"OPT_COLOR_SUCK", GameConst::OPT_COLOR_SUCK, 237, 28, 36, 255},
      {"LBL_COLOR_PET_DMG", GameConst::LBL_COLOR_PET_DMG, 255, 128, 255, 255},
  };
  for (const ColorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT_EQ compares floats exactly, so a constant must equal the float quotient itself: 210 /
    // 255 is about 0.8235, and a constant typed as 0.82f would fail.
    EXPECT_EQ(c.color.r, static_cast<float>(c.r) / 255.0f);
    EXPECT_EQ(c.color.g, static_cast<float>(c.g) / 255.0f);
    EXPECT_EQ(c.color.b, static_cast<float>(c.b) / 255.0f);
    EXPECT_EQ(c.color.a, static_cast<float>(c.a) / 255.0f);
  }
  // 127/255 is not one half.
  EXPECT_NE(GameConst::OPT_COLOR_FIRE.g, 0.5f);
}

// The switch lies above 0.357 and no higher than 0.358; an empty bar is orange as well.
TEST(GameConstTest, LifeBarTurnsOrangeAtTheThreshold) {
  const struct {
    float ratio;
    bool green;
  } cases[] = {{1.0f, true}, {0.358f, true}, {0.357f, false}, {0.1f, false}, {0.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(GameConst::GetLifeColor(c.ratio),
              c.green ? GameConst::LIFE_COLOR_GREEN : GameConst::LIFE_COLOR_ORANGE);
  }
}

// Offsets apply once the height reaches twice the width: for 1080 that is 2160, giving -8 and 14,
// while 2159 gives 0 for both.
TEST(GameConstTest, LongPhoneOffsets) {
  const struct {
    int w, h;
    float top, bottom;
  } cases[] = {
      {1080, 2160, -8.0f, 14.0f},  // exactly twice as tall
      {1080, 2400, -8.0f, 14.0f},
      {1080, 2159, 0.0f, 0.0f},
      {1080, 1920, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    EXPECT_EQ(GameConst::GetTopOffset(c.w, c.h), c.top);
    EXPECT_EQ(GameConst::GetBottomOffset(c.w, c.h), c.bottom);
  }
}

TEST(GameConstTest, FixedTexts) {
  // Wrapping in std::string compares characters; two plain char pointers would be compared by
  // address.
  EXPECT_EQ(std::string(GameConst::VERSION_NAME), "VER 1.2.1");
  EXPECT_EQ(std::string(GameConst::TWEET_TAG_JPN), "#ふわとこ");
  EXPECT_EQ(std::string(GameConst::TWEET_TAG_ENG), "#Brambleflit");
  EXPECT_EQ(std::string(GameConst::DEFAULT_PLAYER_NAME_ENG), "Player");
  EXPECT_EQ(std::string(GameConst::DEFAULT_PLAYER_NAME_JPN), "ふわとこゆうしゃ");
  EXPECT_EQ(std::string(GameConst::VIDEO_ADS_INTERSTITIAL_ID), "video");
  EXPECT_EQ(std::string(GameConst::VIDEO_ADS_REWARD_ID), "rewardedVideo");
}

}  // namespace
