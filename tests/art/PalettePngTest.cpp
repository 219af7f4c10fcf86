// The bakers' palette PNG writer: every picture comes back from the engine's reader (stb_image)
// as exactly the RGBA it was given, at the fewest bits a pixel its colours allow.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Png.h"
#include "tools/pixbake/PalettePng.h"

namespace {

struct Case {
  const char* what;
  int width, height, colours;
  bool clearColours;  // fully transparent pixels whose colours differ (kept as they are)
  int wantDepth, wantType;  // IHDR: bits a sample, 3 = indexed, 6 = RGBA
};

// A picture of `colours` distinct RGBA values spread over its pixels in a scrambled order, so
// that rows differ and sub-byte packing meets every position in a byte.
std::vector<uint8_t> Picture(const Case& c) {
  std::vector<uint8_t> px(static_cast<size_t>(c.width) * c.height * 4);
  for (int i = 0; i < c.width * c.height; ++i) {
    const int k = (i * 7 + i / c.width * 3) % c.colours;
    uint8_t* p = &px[static_cast<size_t>(i) * 4];
    p[0] = static_cast<uint8_t>(k * 37);
    p[1] = static_cast<uint8_t>(k * 11 + 5);
    p[2] = static_cast<uint8_t>(k >> 8);
    // Some colours translucent or clear, as sprites' edges and holes are.
    p[3] = k % 5 == 0 ? 0 : k % 7 == 0 ? 128 : 255;
    if (p[3] == 0 && !c.clearColours) p[0] = p[1] = p[2] = 0;
  }
  return px;
}

TEST(PalettePng, EveryPictureComesBackAsItWasGiven) {
  const Case cases[] = {
      {"one pixel", 1, 1, 1, false, 1, 3},
      {"two colours, odd width (1 bit)", 13, 5, 2, false, 1, 3},
      {"four colours (2 bits)", 7, 9, 4, false, 2, 3},
      {"sixteen colours (4 bits)", 33, 4, 16, true, 4, 3},
      {"seventeen colours (8 bits)", 17, 17, 17, true, 8, 3},
      {"256 colours", 64, 64, 256, true, 8, 3},
      {"257 colours fall back to RGBA", 65, 64, 257, true, 8, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint8_t> px = Picture(c);
    const std::vector<uint8_t> png = palpng::Encode(c.width, c.height, px.data());
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png[24], c.wantDepth);
    EXPECT_EQ(png[25], c.wantType);
    auto back = bf::DecodePng(png.data(), png.size());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, c.width);
    EXPECT_EQ(back->height, c.height);
    EXPECT_TRUE(back->pixels == px);
  }
}

TEST(PalettePng, AnEmptyPictureIsNotWritten) {
  EXPECT_TRUE(palpng::Encode(0, 4, nullptr).empty());
  EXPECT_FALSE(palpng::Save(std::string(BF_BINARY_DIR) + "/palette_png_empty.png", 4, 0, nullptr));
}

}  // namespace
