// The interface kit's stretchable pictures stretch cleanly: inside the slice borders every row
// is one colour across the middle columns and every column one colour down the middle rows,
// so a frame or button drawn at any size repeats nothing that shows.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Png.h"
#include "presentation/UiKit.h"

namespace {

// The UiKit paths carry no extension, so it is added here.
std::string AssetFile(const char* resourcePath) {
  return std::string(BF_BINARY_DIR) + "/bin/assets/" + resourcePath + ".png";
}

// One picture to check: a cell of a sheet and the borders it is stretched with. The cell size must
// fit the sheet, because the cell is located by it. The name also becomes part of the test's name,
// so it must be unique and made of letters, digits and underscores.
struct Stretchable {
  const char* path;
  int cellW, cellH;
  int32_t cell;
  const char* name;
  UiKit::Slice slice;
};

// Each row becomes a test of its own. A picture that is not listed here is not checked.
const Stretchable kStretchable[] = {
    {UiKit::FRAME_PATH, 16, 16, UiKit::FRAME_MENU, "FRAME_MENU", UiKit::FRAME_SLICE},
    {UiKit::FRAME_PATH, 16, 16, UiKit::FRAME_MESSAGE, "FRAME_MESSAGE", UiKit::FRAME_SLICE},
    {UiKit::FRAME_PATH, 16, 16, UiKit::FRAME_BOARD, "FRAME_BOARD", UiKit::FRAME_SLICE},
    {UiKit::FRAME_PATH, 16, 16, UiKit::FRAME_HUD, "FRAME_HUD", UiKit::FRAME_THIN_SLICE},
    {UiKit::FRAME_PATH, 16, 16, UiKit::FRAME_PLATE, "FRAME_PLATE", UiKit::FRAME_THIN_SLICE},
    {UiKit::FRAME_PATH, 16, 16, UiKit::FRAME_INSET, "FRAME_INSET", UiKit::FRAME_THIN_SLICE},
    {UiKit::FRAME_PATH, 16, 16, UiKit::FRAME_SELECT, "FRAME_SELECT", UiKit::FRAME_THIN_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_STONE, "BUTTON_STONE", UiKit::BUTTON_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_STONE_PRESSED, "BUTTON_STONE_PRESSED", UiKit::BUTTON_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_STONE_DISABLED, "BUTTON_STONE_DISABLED", UiKit::BUTTON_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_GOLD, "BUTTON_GOLD", UiKit::BUTTON_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_GOLD_PRESSED, "BUTTON_GOLD_PRESSED", UiKit::BUTTON_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_GOLD_DISABLED, "BUTTON_GOLD_DISABLED", UiKit::BUTTON_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_ROUND, "BUTTON_ROUND", UiKit::BUTTON_ROUND_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_ROUND_PRESSED, "BUTTON_ROUND_PRESSED", UiKit::BUTTON_ROUND_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_ROUND_DISABLED, "BUTTON_ROUND_DISABLED", UiKit::BUTTON_ROUND_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_ROUND_GOLD, "BUTTON_ROUND_GOLD", UiKit::BUTTON_ROUND_SLICE},
    {UiKit::BUTTON_PATH, 16, 16, UiKit::BUTTON_ROUND_GOLD_PRESSED, "BUTTON_ROUND_GOLD_PRESSED",
     UiKit::BUTTON_ROUND_SLICE},
    {UiKit::ICON_PATH, 12, 12, UiKit::ICON_SLIDER_TRACK, "ICON_SLIDER_TRACK", UiKit::SLIDER_TRACK_SLICE},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// Stretchable. Without it a failure would print the struct as raw bytes.
void PrintTo(const Stretchable& s, std::ostream* os) { *os << s.name; }

class UiKitStretch : public ::testing::TestWithParam<Stretchable> {};

TEST_P(UiKitStretch, MiddleRowsAndColumnsAreFlat) {
  const Stretchable& s = GetParam();
  auto img = bf::LoadPng(AssetFile(s.path));
  ASSERT_TRUE(img) << "no baked sheet at " << AssetFile(s.path);
  const int cols = img->width / s.cellW;
  // Checked before any pixel is read, since a cell past the end would index outside the image.
  ASSERT_LT(s.cell, cols * (img->height / s.cellH)) << s.name << " is not in the sheet";
  // In a sheet of four 16-pixel columns, cell 6 is column 2 of row 1 and starts at x 32, y 16.
  const int x0 = (s.cell % cols) * s.cellW, y0 = (s.cell / cols) * s.cellH;
  // Packs all four channels into one number, so a difference in alpha alone counts too. Each byte
  // is widened first to keep a value of 128 or more out of an int's sign bit.
  auto at = [&](int x, int y) {
    const uint8_t* p = &img->pixels[(static_cast<size_t>(y0 + y) * img->width + x0 + x) * 4];
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
  };
  // The middle runs from midX0 up to but not including midX1: borders of 5 in a 16-pixel cell
  // leave columns 5 to 10.
  const int midX0 = s.slice.left, midX1 = s.cellW - s.slice.right;
  const int midY0 = s.slice.top, midY1 = s.cellH - s.slice.bottom;
  ASSERT_LT(midX0, midX1) << s.name << ": the borders leave no middle column";
  ASSERT_LT(midY0, midY1) << s.name << ": the borders leave no middle row";
  // An axis without borders is not sliced (the slider track keeps its height).
  const bool slicedX = s.slice.left + s.slice.right > 0, slicedY = s.slice.top + s.slice.bottom > 0;
  // Differing pixels are collected rather than asserted one by one, so a single failure lists them
  // all, in coordinates within the cell.
  std::ostringstream bad;
  // Runs over the full height, because the top and bottom borders are stretched sideways as well.
  // The first middle column is the reference, so a middle one pixel wide passes.
  for (int y = 0; slicedX && y < s.cellH; ++y)
    for (int x = midX0 + 1; x < midX1; ++x)
      if (at(x, y) != at(midX0, y)) bad << " (" << x << "," << y << ")";
  // The same check turned round. Where both axes are sliced, the two loops together require the
  // whole centre to be one colour.
  for (int x = 0; slicedY && x < s.cellW; ++x)
    for (int y = midY0 + 1; y < midY1; ++y)
      if (at(x, y) != at(x, midY0)) bad << " (" << x << "," << y << ")";
  EXPECT_TRUE(bad.str().empty()) << s.name << ": pixels in the stretched middle that differ from their row or column:"
                                 << bad.str();
}

// Names each test after its picture, as in
// Kit/UiKitStretch.MiddleRowsAndColumnsAreFlat/FRAME_MENU, so that one can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Kit, UiKitStretch, ::testing::ValuesIn(kStretchable),
                         [](const ::testing::TestParamInfo<Stretchable>& info) { return std::string(info.param.name); });

}  // namespace
