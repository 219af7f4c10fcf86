// The pixel-art source parser and sheet baker: what a bad source reports and where, and where
// the pixels of a good one end up.
#include <gtest/gtest.h>

#include "tools/pixbake/PixSource.h"

namespace {

// The baking tests compare pixels with these colours written out as numbers, so a colour changed
// here must change there too.
const char* kPalette =
    "# test palette\n"
    ". transparent\n"
    "0 #140f1c  ink\n"
    "5 #f4f4f0  white\n"
    "c #c8303c  red\n";

// EXPECT is used because a failing ASSERT returns without a value, which does not compile in a
// function that returns one.
pix::Palette TestPalette() {
  pix::Palette p;
  std::vector<std::string> errors;
  EXPECT_TRUE(pix::ParsePalette(kPalette, "palette.txt", p, errors));
  EXPECT_TRUE(errors.empty());
  return p;
}

// One faulty source. The sheet name matters as much as the text, because DescribeSheet takes the
// cell size and the kind of keys from it.
struct BadSource {
  const char* what;
  const char* sheet;
  const char* text;
  const char* expected;  // start of the first message: file:line and the reason
};

TEST(PixSource, BadSourcesNameFileAndLine) {
  const BadSource cases[] = {
      {"short row", "t4x4", "= 0\n....\n.0.\n....\n....\n", "a.pix:3: row is 3 wide, the cell is 4"},
      {"long row", "t4x4", "# c\n= 0\n....\n....\n.....\n....\n", "a.pix:5: row is 5 wide"},
      {"too few rows", "t4x4", "= 1\n....\n....\n\n", "a.pix:1: block '1' has 2 rows, the cell is 4 high"},
      {"too many rows", "t4x4", "= 1\n....\n....\n....\n....\n....\n", "a.pix:6: block '1' has more than 4 rows"},
      {"unknown colour key", "t4x4", "= 2\n....\n..x.\n....\n....\n", "a.pix:3: column 3: 'x' is not a palette key"},
      {"space inside a row", "t4x4", "= 2\n....\n. ..\n....\n....\n", "a.pix:3: column 2: ' ' is not a palette key"},
      {"stray line", "t4x4", "hello\n", "a.pix:1: expected a block header"},
      {"empty key", "t4x4", "=\n....\n....\n....\n....\n", "a.pix:1: the block header names no key"},
      {"name on a numbered sheet", "t4x4", "= SLIME 0\n....\n....\n....\n....\n",
       "a.pix:1: sheet 't4x4' takes plain cell numbers"},
      {"no size for an unsized sheet", "bg_test", "= 0\n..\n..\n", "a.pix:1: the sheet's name gives no cell size"},
      {"size against the name", "t4x4", "size 3x3\n= 0\n...\n...\n...\n", "a.pix:1: size 3x3 does not match"},
      {"second cell of a single picture", "bg_test", "size 2x2\n= 1\n..\n..\n",
       "a.pix:2: sheet 'bg_test' is a single picture"},
      {"glyph the font lacks", "font_6x8", "= \"b\"\n......\n......\n......\n......\n......\n......\n......\n......\n",
       "a.pix:1: '\"b\"' is no glyph of the font"},
      {"duplicate cell", "t4x4", "= 3\n....\n....\n....\n....\n\n= 3\n....\n....\n....\n....\n",
       "a.pix:7: cell 3 ('3') is already drawn at a.pix:1"},
  };
  pix::Palette palette = TestPalette();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    artcat::SheetInfo sheet = artcat::DescribeSheet(c.sheet);
    std::vector<std::string> errors;
    std::vector<pix::Block> blocks;
    // The result is ignored and the baker runs on whatever blocks were parsed. Both append to the
    // same error list, so a case holds whichever step finds the fault, as long as its message
    // comes first.
    pix::ParsePix(c.text, "a.pix", sheet.cellW, sheet.cellH, palette, blocks, errors);
    pix::Image out;
    pix::BakeSheet(sheet, palette, blocks, nullptr, out, errors);
    ASSERT_FALSE(errors.empty());
    // rfind from position 0 tests for a prefix, so an expected text may stop before the message
    // ends.
    EXPECT_EQ(errors[0].rfind(c.expected, 0), 0u) << "got: " << errors[0];
  }
}

TEST(PixSource, BadPaletteLines) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 #12345\n. transparent\n", "p:1: colour '#12345' is not #RRGGBB"},
      {". transparent\n0 #000000 a\n0 #ffffff b\n", "p:3: key '0' is defined twice"},
      {"0 #000000 ink\n", "p:1: the palette has no '.'"},
      {". transparent\n# #000000 no\n= #000000 no\n", "p:3: '=' cannot be a key"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    pix::Palette p;
    std::vector<std::string> errors;
    EXPECT_FALSE(pix::ParsePalette(text, "p", p, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0].rfind(expected, 0), 0u) << "got: " << errors[0];
  }
}

TEST(PixSource, BakesCellsSixteenToARowWithTransparency) {
  pix::Palette palette = TestPalette();
  artcat::SheetInfo sheet = artcat::DescribeSheet("t2x3");
  ASSERT_EQ(sheet.cellW, 2);
  ASSERT_EQ(sheet.cellH, 3);
  // Cell 17 is the second cell of the second row; trailing spaces and CRs are forgiven.
  const char* text =
      "# two cells\r\n"
      "= 0\r\n"
      "0.\r\n"
      ".5  \r\n"
      "cc\r\n"
      "\r\n"
      "= 17\n"
      "5c\n"
      "..\n"
      "00\n";
  std::vector<std::string> errors;
  std::vector<pix::Block> blocks;
  ASSERT_TRUE(pix::ParsePix(text, "a.pix", sheet.cellW, sheet.cellH, palette, blocks, errors));
  pix::Image out;
  ASSERT_TRUE(pix::BakeSheet(sheet, palette, blocks, nullptr, out, errors)) << errors[0];
  // The width is the full sixteen cells although only two are drawn. The height follows the
  // highest cell: 17 / 16 = 1, so rows 0 and 1 are needed, each 3 pixels high.
  EXPECT_EQ(out.width, 16 * 2);
  EXPECT_EQ(out.height, 2 * 3);
  const pix::Rgba ink{0x14, 0x0f, 0x1c, 255}, white{0xf4, 0xf4, 0xf0, 255}, red{0xc8, 0x30, 0x3c, 255}, clear{};
  EXPECT_EQ(out.At(0, 0), ink);
  EXPECT_EQ(out.At(1, 0), clear);
  EXPECT_EQ(out.At(1, 1), white);
  EXPECT_EQ(out.At(0, 2), red);
  EXPECT_EQ(out.At(2, 3), white);  // cell 17: column 1, row 1
  EXPECT_EQ(out.At(3, 3), red);
  EXPECT_EQ(out.At(2, 4), clear);
  EXPECT_EQ(out.At(3, 5), ink);
  EXPECT_EQ(out.At(4, 0), clear);  // an undrawn cell stays transparent
}

TEST(PixSource, SheetWithFewCellsIsOneShortRow) {
  pix::Palette palette = TestPalette();
  artcat::SheetInfo sheet = artcat::DescribeSheet("t2x2");
  std::vector<std::string> errors;
  std::vector<pix::Block> blocks;
  ASSERT_TRUE(pix::ParsePix("= 2\n00\n00\n", "a.pix", 2, 2, palette, blocks, errors));
  pix::Image out;
  ASSERT_TRUE(pix::BakeSheet(sheet, palette, blocks, nullptr, out, errors));
  // The highest cell is 2, so the row holds cells 0 to 2, or 3 * 2 = 6 pixels, and is not padded
  // to sixteen cells.
  EXPECT_EQ(out.width, 6);
  EXPECT_EQ(out.height, 2);
}

TEST(PixSource, UnsizedSheetTakesItsSizeFromTheSource) {
  pix::Palette palette = TestPalette();
  artcat::SheetInfo sheet = artcat::DescribeSheet("bg_test");
  EXPECT_FALSE(sheet.sizeInName);
  std::vector<std::string> errors;
  std::vector<pix::Block> blocks;
  // The size line must come before the block, since the rows are measured against it. The single
  // cell then is the whole picture, 3 by 2.
  ASSERT_TRUE(pix::ParsePix("size 3x2\n= 0\n0.0\n555\n", "a.pix", sheet.cellW, sheet.cellH, palette, blocks, errors))
      << errors[0];
  pix::Image out;
  ASSERT_TRUE(pix::BakeSheet(sheet, palette, blocks, nullptr, out, errors));
  EXPECT_EQ(out.width, 3);
  EXPECT_EQ(out.height, 2);
}

TEST(PixSource, BlockReplacesItsBaseCellAndKeepsTheOthers) {
  pix::Palette palette = TestPalette();
  artcat::SheetInfo sheet = artcat::DescribeSheet("t1x1");
  pix::Image base;
  base.Resize(2, 2);  // four 1x1 cells in two columns
  // The red channel marks each base cell: 10, 20, 30 and 40 for cells 0 to 3. Cell 2 sits at
  // column 0, row 1 of the base.
  for (int i = 0; i < 4; ++i) base.Set(i % 2, i / 2, {static_cast<uint8_t>(10 * (i + 1)), 0, 0, 255});
  std::vector<std::string> errors;
  std::vector<pix::Block> blocks;
  ASSERT_TRUE(pix::ParsePix("= 2\nc\n", "a.pix", 1, 1, palette, blocks, errors));
  pix::Image out;
  ASSERT_TRUE(pix::BakeSheet(sheet, palette, blocks, &base, out, errors));
  // All four base cells count towards the layout; the block alone, drawing cell 2, would give a
  // width of 3. The assertion also keeps the reads below inside the picture.
  ASSERT_EQ(out.width, 4);  // re-laid out in one row of four
  EXPECT_EQ(out.At(0, 0).r, 10);
  EXPECT_EQ(out.At(1, 0).r, 20);
  // Cell 2 now holds the red of key 'c' instead of its old 30, while its neighbours keep 10, 20
  // and 40. This shows that the base was cut up by its own two columns.
  EXPECT_EQ(out.At(2, 0).r, 0xc8);
  EXPECT_EQ(out.At(3, 0).r, 40);
}

TEST(PixSource, GlyphKeysResolveThroughTheGlyphNumbering) {
  artcat::SheetInfo sheet = artcat::DescribeSheet("font_8x9");
  auto entries = artcat::Entries(sheet);
  // A quoted key is a glyph, a bare one a cell number. The ASCII cases are the character code less
  // 32, so 'A' is 65 - 32 = 33. The half-width kana cases equal the low byte of their code point:
  // U+FF76 gives 0x76.
  const std::pair<const char*, int> cases[] = {
      {"\"a\"", 65}, {"\"A\"", 33}, {"\"?\"", 31}, {"\"ｶ\"", 0x76}, {"\"ﾟ\"", 159}, {"\"せ\"", 173}, {"\"ま\"", 190},
      {"12", 12}};
  for (const auto& [key, index] : cases) {
    // An empty return string means success. Starting from -1 makes a key that resolves without
    // setting the index fail the comparison.
    int got = -1;
    EXPECT_EQ(pix::ResolveKey(sheet, entries, key, got), "") << key;
    EXPECT_EQ(got, index) << key;
  }
}

}  // namespace
