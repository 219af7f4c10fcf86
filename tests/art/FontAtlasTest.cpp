// The baked label font (atlas and glyph list) and the letters of the two bitmap-font sheets.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "engine/Png.h"

namespace {

// Checks that baked font images and their text lists agree, and that the images hold the pixels
// text drawing relies on. Each list line maps a hex code point to a cell number and an advance;
// the cell number, counted row by row, leads to a block of pixels in the image. The fixture loads
// one atlas and its list once for its three tests, which share them as static members. The two
// remaining tests load their own files. Pixels are read as four bytes, alpha last.
const std::string kAssets = std::string(BF_BINARY_DIR) + "/bin/assets/";

struct AtlasGlyph {
  int cell = 0, advance = 0;
};

class FontAtlas : public ::testing::Test {
 protected:
  // Runs once before the fixture's first test. It asserts nothing itself: a failed load leaves the
  // image empty and malformed lines are collected, so the tests must check both.
  static void SetUpTestSuite() {
    image = bf::LoadPng(kAssets + "Fonts/misaki_gothic.png");
    std::ifstream in(kAssets + "Fonts/misaki_gothic.txt");
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      if (n == 1) {
        firstLine = line;
        continue;
      }
      std::istringstream ls(line);
      std::string hex;
      AtlasGlyph g;
      // Reading the advance sets eof only when its digits end the line, so a trailing space, a
      // fourth field or a blank line makes the line bad.
      if (!(ls >> hex >> g.cell >> g.advance) || !ls.eof()) {
        badLines.push_back(n);
        continue;
      }
      // A code point listed twice keeps its last line.
      glyphs[static_cast<char32_t>(std::stoul(hex, nullptr, 16))] = g;
    }
  }
  // Needs a loaded image and a cell inside it. With 64 cells a row, cell 130 is row 2, column 2,
  // so its pixels start at x 16, y 16.
  static bool CellHasPixels(int cell) {
    int cols = image->width / 8;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (image->pixels[(static_cast<size_t>((cell / cols) * 8 + y) * image->width + (cell % cols) * 8 + x) * 4 + 3])
          return true;
    return false;
  }

  static inline std::optional<bf::RgbaImage> image;
  static inline std::string firstLine;
  static inline std::map<char32_t, AtlasGlyph> glyphs;
  // Line numbers in the list, counted from 1 with the comment line included.
  static inline std::vector<int> badLines;
};

TEST_F(FontAtlas, ListIsACommentThenOneGlyphPerLine) {
  ASSERT_TRUE(image.has_value()) << "no " << kAssets << "Fonts/misaki_gothic.png";
  EXPECT_EQ(image->width, 64 * 8);
  EXPECT_EQ(image->height % 8, 0);
  ASSERT_FALSE(firstLine.empty());
  EXPECT_EQ(firstLine[0], '#');
  // The message is evaluated only when the check fails, so badLines[0] is not read while the
  // vector is empty.
  EXPECT_TRUE(badLines.empty()) << "first bad line: " << badLines[0];
  const int cells = (image->width / 8) * (image->height / 8);
  for (const auto& [cp, g] : glyphs) {
    ASSERT_TRUE(g.cell >= 0 && g.cell < cells) << std::hex << static_cast<unsigned>(cp);
    ASSERT_TRUE(g.advance >= 1 && g.advance <= 8) << std::hex << static_cast<unsigned>(cp);
  }
}

TEST_F(FontAtlas, CarriesTheScriptsOfTheGameTexts) {
  ASSERT_TRUE(image.has_value());
  // Half-width forms advance 4, full-width ones 8; the space is blank, the others are drawn.
  const std::pair<const char32_t*, int> cases[] = {
      {U"AZaz09?%:+-*", 4}, {U"ｱｶﾞﾎﾟｰｼｮﾝ･｢｣", 4}, {U"あいうをんがぱ", 8}, {U"アイウヴーッ", 8},
      {U"ＡＺ０９：？", 8}, {U"時間分秒無火水地王様", 8}, {U"「」、。！", 8},
  };
  for (const auto& [text, advance] : cases) {
    for (const char32_t* p = text; *p; ++p) {
      auto it = glyphs.find(*p);
      ASSERT_NE(it, glyphs.end()) << "no glyph U+" << std::hex << static_cast<unsigned>(*p);
      EXPECT_EQ(it->second.advance, advance) << std::hex << static_cast<unsigned>(*p);
      EXPECT_TRUE(CellHasPixels(it->second.cell)) << std::hex << static_cast<unsigned>(*p);
    }
  }
  // Checked first because operator[] would insert a default glyph into the map the tests share.
  ASSERT_TRUE(glyphs.count(U' '));
  EXPECT_EQ(glyphs[U' '].advance, 4);
  EXPECT_FALSE(CellHasPixels(glyphs[U' '].cell));
  ASSERT_TRUE(glyphs.count(U'\u3000'));
  EXPECT_EQ(glyphs[U'\u3000'].advance, 8);
}

TEST_F(FontAtlas, PixelsAreWhiteOrClear) {
  ASSERT_TRUE(image.has_value());
  const auto& px = image->pixels;
  for (size_t i = 0; i < px.size(); i += 4) {
    bool white = px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255 && px[i + 3] == 255;
    // A clear pixel may hold any colour, but partial alpha fails even on white.
    ASSERT_TRUE(white || px[i + 3] == 0) << "pixel " << i / 4 << " is neither white nor transparent";
  }
}

// Letters of the glyph sheets: white so that a text's colour tints them; the 8x9 letters are
// ringed in ink and keep within the four columns their advance gives them.
TEST(FontSheets, LettersAreWhiteAndThe8x9OnesOutlined) {
  struct Case {
    const char* file;
    int cw, ch;
    bool outlined;
  };
  const Case cases[] = {{"Sprites/Ui/font_6x8.png", 6, 8, false}, {"Sprites/Ui/font_8x9.png", 8, 9, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto img = bf::LoadPng(kAssets + c.file);
    ASSERT_TRUE(img.has_value());
    int cols = img->width / c.cw;
    // ASCII indices are the code minus 0x20 ('0' is 0x30, giving 16); the katakana ones are the
    // low byte of the code (U+FF71 gives 0x71 = 113).
    for (int glyph : {16, 25, 33, 58, 31, 113, 157}) {  // 0 9 A Z ? ｱ ﾝ
      // Without a white pixel minX stays at the cell width and maxX at -1, which would pass the
      // column limits below; the white count catches that case.
      int white = 0, ink = 0, other = 0, minX = c.cw, maxX = -1;
      for (int y = 0; y < c.ch; ++y)
        for (int x = 0; x < c.cw; ++x) {
          const uint8_t* p =
              &img->pixels[(static_cast<size_t>((glyph / cols) * c.ch + y) * img->width + (glyph % cols) * c.cw + x) * 4];
          if (p[3] == 0) continue;
          if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
            ++white;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
          } else if (p[0] == 0x14 && p[1] == 0x0f && p[2] == 0x1c) {
            ++ink;
          } else {
            ++other;
          }
        }
      EXPECT_GT(white, 0) << glyph;
      EXPECT_EQ(other, 0) << glyph;
      EXPECT_EQ(ink > 0, c.outlined) << glyph;
      if (c.outlined) {
        // Only white pixels are held to columns 2 to 4; ink may lie outside them.
        EXPECT_GE(minX, 2) << glyph;
        EXPECT_LE(maxX, 4) << glyph;
      }
    }
  }
}

// The body atlas of Japanese sentences: 12 x 13 cells, 32 a row, white or clear (bitmap
// glyphs, no smoothing); half-width Latin advances 6, the full-width forms 12; the many-stroke
// kanji of the king's speeches are drawn and keep a blank column to their right.
TEST(BodyAtlas, TwelveDotCellsWhiteOrClearWithTheKanjiOfTheSpeeches) {
  auto img = bf::LoadPng(kAssets + "Fonts/mplus_12.png");
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->width, 32 * 12);
  EXPECT_EQ(img->height % 13, 0);
  std::ifstream in(kAssets + "Fonts/mplus_12.txt");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  // On an empty line, line[0] is the terminating null, so the check fails cleanly.
  EXPECT_EQ(line[0], '#');
  std::map<char32_t, AtlasGlyph> glyphs;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string hex;
    AtlasGlyph g;
    // Stops at the first malformed line, but unlike the fixture accepts extra text after the
    // advance.
    ASSERT_TRUE(ls >> hex >> g.cell >> g.advance) << line;
    glyphs[static_cast<char32_t>(std::stoul(hex, nullptr, 16))] = g;
  }
  const int cells = (img->width / 12) * (img->height / 13);
  for (size_t i = 0; i < img->pixels.size(); i += 4) {
    const uint8_t* p = &img->pixels[i];
    ASSERT_TRUE((p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255) || p[3] == 0) << "pixel " << i / 4;
  }
  // Counts the non-transparent pixels in one column of a cell. Cell 70 is row 2, column 6, so its
  // column 0 is x 72, y 26 to 38.
  auto column = [&](int cell, int x) {
    int n = 0;
    for (int y = 0; y < 13; ++y)
      n += img->pixels[(static_cast<size_t>((cell / 32) * 13 + y) * img->width + (cell % 32) * 12 + x) * 4 + 3] > 0;
    return n;
  };
  const std::pair<const char32_t*, int> cases[] = {
      {U"AZaz09?%(G", 6}, {U"あいをんがぱっ", 12}, {U"アヴーッ", 12}, {U"ＡＧ０９（）！？", 12},
      {U"階層運賃暇参払装備潰貰", 12}, {U"「」、。", 12},
  };
  for (const auto& [text, advance] : cases)
    for (const char32_t* c = text; *c; ++c) {
      auto it = glyphs.find(*c);
      ASSERT_NE(it, glyphs.end()) << "no glyph U+" << std::hex << static_cast<unsigned>(*c);
      const AtlasGlyph& g = it->second;
      // Must come before the column calls, which index the pixels without a range check.
      ASSERT_TRUE(g.cell >= 0 && g.cell < cells);
      EXPECT_EQ(g.advance, advance) << std::hex << static_cast<unsigned>(*c);
      int ink = 0;
      // Sums only the columns within the advance, so a half-width glyph drawn wholly beyond column
      // 5 counts as blank.
      for (int x = 0; x < advance; ++x) ink += column(g.cell, x);
      EXPECT_GT(ink, 0) << std::hex << static_cast<unsigned>(*c);
      // Kanji only; kana, Latin and punctuation skip these two checks. Column 11 is the cell's
      // last, and more than 30 of the 143 pixels left of it must be drawn.
      if (*c >= 0x4E00 && *c <= 0x9FFF) {
        EXPECT_EQ(column(g.cell, 11), 0) << std::hex << static_cast<unsigned>(*c);
        EXPECT_GT(ink, 30) << std::hex << static_cast<unsigned>(*c);
      }
    }
  ASSERT_TRUE(glyphs.count(U' '));
  EXPECT_EQ(glyphs[U' '].advance, 6);
}

}  // namespace
