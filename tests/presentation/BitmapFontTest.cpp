// Bitmap-font text objects over in-memory glyph sheets.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "presentation/BitmapFont.h"
#include "presentation/UiSpriteMaster.h"
#include "presentation/WideKana.h"

namespace {

// A glyph sheet of `cells` cells, 16 a row.
void AddGlyphSheet(const char* path, int cw, int ch, int cells) {
  bf::RgbaImage img;
  img.width = 16 * cw;
  // Rounds up to whole rows, so a part-filled last row still counts as full: 20 cells would give
  // (20 + 15) / 16 = 2 rows, 32 cells in all.
  img.height = (cells + 15) / 16 * ch;
  img.pixels.assign(static_cast<size_t>(img.width) * img.height * 4, 255);
  bf::Resources::AddSheet(path, std::move(img), cw, ch);
}

// The sheets have the real paths and cell sizes but plain white cells, so the tests compare glyph
// numbers and positions, not pixels.
class BitmapFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resource table is shared by the whole process; clearing it here and in TearDown keeps
    // one test's sheets out of the next.
    bf::Resources::Clear();
    AddGlyphSheet(UiSpriteMaster::FONT_6X8_PATH, 6, 8, 192);
    AddGlyphSheet(UiSpriteMaster::FONT_8X9_PATH, 8, 9, 192);
    AddGlyphSheet(UiSpriteMaster::KANA_6X8_PATH, 8, 8, WideKana::CELLS);
    AddGlyphSheet(UiSpriteMaster::KANA_8X9_PATH, 10, 10, WideKana::CELLS);
    glyph.AddImage();
    // The template gets a touch area so that GlyphBoxesAndPictures can see that the copies made
    // from it have raycast switched off.
    glyph.AddTouch();
  }
  void TearDown() override { bf::Resources::Clear(); }

  std::vector<float> Xs(const BitmapFont& f) {
    std::vector<float> xs;
    for (auto* g : f.mImageList) xs.push_back(g->position.x);
    return xs;
  }
  std::vector<int> Pictures(const BitmapFont& f) {
    std::vector<int> ps;
    // A glyph without a sheet reads as -1, which keeps it apart from glyph 0, the space.
    for (auto* g : f.mImageList) ps.push_back(g->image->picture.sheet ? g->image->picture.index : -1);
    return ps;
  }

  bf::Node root{"text"};
  bf::Node glyph{"glyph"};
};

TEST_F(BitmapFontTest, PlacesGlyphsByAlignment) {
  struct Case {
    BitmapFont::TYPE type;
    BitmapFont::ALIGN align;
    const char* text;
    std::vector<float> xs;
  };
  // The anchor is the middle of the span from first to last glyph, the first glyph or the last.
  // Three 6x8 letters step by 5 and span 10, so CENTER starts at -5 and RIGHT would at -10. "ﾎﾟ"
  // is 9 wide: RIGHT starts it at -(9 - 5) = -4, the kana's box goes 2 further to -2, and the mark
  // lands at -4 + 9 = 5. After ｱ the mark takes a letter's room, hence 9 and then 14.
  const Case cases[] = {
      {BitmapFont::FONT_6X8, BitmapFont::CENTER, "123", {-5, 0, 5}},
      {BitmapFont::FONT_8X9, BitmapFont::CENTER, "123", {-4, 0, 4}},
      {BitmapFont::FONT_8X9, BitmapFont::CENTER, "12", {-2, 2}},
      {BitmapFont::FONT_6X8, BitmapFont::LEFT, "123", {0, 5, 10}},
      {BitmapFont::FONT_6X8, BitmapFont::ZERO, "12", {0, 5}},
      {BitmapFont::FONT_8X9, BitmapFont::RIGHT, "123", {-8, -4, 0}},
      // A half-width kana is a wide glyph, 9 on (its box 2 right of a letter's); the voicing
      // mark folded into it keeps a blank glyph of its own that takes no room.
      {BitmapFont::FONT_6X8, BitmapFont::RIGHT, "ﾎﾟ", {-2, 5}},
      {BitmapFont::FONT_6X8, BitmapFont::LEFT, "ｱﾞA", {2, 9, 14}},
      {static_cast<BitmapFont::TYPE>(7), BitmapFont::LEFT, "12", {0, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    bf::Node text("t");
    BitmapFont f(&text, &glyph, c.type);
    // InitString lays out the line, so the wide kana switch has to be set before it.
    f.WIDE_KANA = true;
    f.InitString(c.text, c.align);
    EXPECT_EQ(Xs(f), c.xs);
    EXPECT_EQ(text.Children().size(), c.xs.size());
    EXPECT_EQ(f.FONT_ALIGN, c.align);
  }
}

TEST_F(BitmapFontTest, GlyphBoxesAndPictures) {
  BitmapFont f(&root, &glyph, BitmapFont::FONT_6X8);
  f.InitString("Ab~a", BitmapFont::LEFT);
  EXPECT_EQ(Pictures(f), (std::vector<int>{33, 31, 94, 65}));  // "b" has no glyph: "?"
  for (auto* g : f.mImageList) {
    EXPECT_EQ(g->image->size, (bf::Vec2{6, 8}));
    EXPECT_EQ(g->image->picture.sheet, UiSpriteMaster::GetFont6x8SpriteArray());
    EXPECT_FALSE(g->touch->raycast);
  }
  BitmapFont big(&root, &glyph);  // FONT_8X9 by default
  // These are the values before a text is set; the 8x9 glyphs themselves are 9 high and step by 4.
  EXPECT_EQ(big.mFontWidth, 8.0f);
  EXPECT_EQ(big.mFontHeight, 10.0f);
  EXPECT_EQ(big.mIntervalX, 7.0f);
  big.InitString("A", BitmapFont::LEFT);
  EXPECT_EQ(big.mImageList[0]->image->size, (bf::Vec2{8, 9}));
  EXPECT_EQ(big.mImageList[0]->image->picture.sheet, UiSpriteMaster::GetFont8x9SpriteArray());
}

TEST_F(BitmapFontTest, GlyphPastAShortSheetIsTheSpace) {
  // Registering the same path again replaces the 192-cell sheet, leaving glyphs 0 to 159.
  AddGlyphSheet(UiSpriteMaster::FONT_6X8_PATH, 6, 8, 160);
  BitmapFont f(&root, &glyph, BitmapFont::FONT_6X8);
  f.InitString("Aあ", BitmapFont::LEFT);
  EXPECT_EQ(Pictures(f), (std::vector<int>{33, 0}));
}

TEST_F(BitmapFontTest, MissingSheetGivesEmptyPictures) {
  bf::Resources::Clear();
  bf::Resources::AddSheet("Sprites/Ui/font_8x9", bf::RgbaImage{}, 8, 9);  // holds no cells
  BitmapFont f(&root, &glyph);
  f.InitString("AB", BitmapFont::LEFT);
  // The glyph nodes are still created, one a character, just without a picture.
  EXPECT_EQ(Pictures(f), (std::vector<int>{-1, -1}));
  EXPECT_EQ(UiSpriteMaster::GetFont8x9Sprite(3), bf::Picture{});
}

TEST(UiSpriteMaster, IndexOutsideTheSheetGivesGlyphZero) {
  bf::Resources::Clear();
  AddGlyphSheet(UiSpriteMaster::FONT_6X8_PATH, 6, 8, 32);
  // With 32 cells the last valid index is 31; 32 is the first to fall back to 0, and negative
  // numbers do the same.
  const std::pair<int32_t, int> cases[] = {{-1, 0}, {0, 0}, {5, 5}, {31, 31}, {32, 0}, {1000, 0}};
  for (const auto& [in, out] : cases) EXPECT_EQ(UiSpriteMaster::GetFont6x8Sprite(in).index, out) << in;
  bf::Resources::Clear();
}

TEST_F(BitmapFontTest, UpdateStringOfTheSameLengthOnlyChangesPictures) {
  BitmapFont f(&root, &glyph, BitmapFont::FONT_6X8);
  f.InitString("12", BitmapFont::RIGHT);
  f.SetColor({1, 0, 0, 1});
  // A copy of the node pointers: comparing it after the update shows that the same nodes were
  // reused, which is why their colour and positions survive.
  auto before = f.mImageList;
  f.UpdateString("34");
  EXPECT_EQ(f.mImageList, before);
  EXPECT_EQ(Pictures(f), (std::vector<int>{19, 20}));
  EXPECT_EQ(Xs(f), (std::vector<float>{-5, 0}));
  EXPECT_EQ(f.mImageList[0]->image->color, (bf::Color{1, 0, 0, 1}));
}

TEST_F(BitmapFontTest, UpdateStringOfAnotherLengthRebuildsWithTheLastAlignment) {
  BitmapFont f(&root, &glyph, BitmapFont::FONT_6X8);
  f.InitString("12", BitmapFont::RIGHT);
  f.UpdateString("123");
  EXPECT_EQ(Xs(f), (std::vector<float>{-10, -5, 0}));
  // Three children, not five: the two glyphs of the old line are removed from the text node before
  // the new ones count.
  EXPECT_EQ(root.Children().size(), 3u);
  f.UpdateString("");
  EXPECT_TRUE(f.mImageList.empty());
  EXPECT_TRUE(root.Children().empty());
}

TEST_F(BitmapFontTest, ColourKeepsTheOpacity) {
  BitmapFont f(&root, &glyph, BitmapFont::FONT_8X9);
  f.InitString("AB", BitmapFont::LEFT);
  f.SetOpacity(0.5f);
  // The alpha of 1 passed here is ignored; the 0.5 from SetOpacity stays in force.
  f.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  for (auto* g : f.mImageList) EXPECT_EQ(g->image->color, (bf::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  // A rebuilt line takes the colour and the opacity along.
  f.InitString("ABC", BitmapFont::LEFT);
  for (auto* g : f.mImageList) EXPECT_EQ(g->image->color, (bf::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  f.SetOpacity(1.0f);
  for (auto* g : f.mImageList) EXPECT_EQ(g->image->color.a, 1.0f);
}

TEST_F(BitmapFontTest, DefaultTextIsShownAtCreation) {
  BitmapFont f(&root, &glyph, BitmapFont::FONT_6X8, "B12F", BitmapFont::CENTER);
  EXPECT_EQ(Pictures(f), (std::vector<int>{34, 17, 18, 38}));
  // Four glyphs span 15, so a centred line starts at -7.5, on a half pixel.
  EXPECT_EQ(Xs(f), (std::vector<float>{-7.5f, -2.5f, 2.5f, 7.5f}));
  bf::Node other("o");
  BitmapFont empty(&other, &glyph, BitmapFont::FONT_6X8);
  EXPECT_FALSE(empty.mInitFlg);
  EXPECT_TRUE(other.Children().empty());
}

TEST_F(BitmapFontTest, TemplateKeptUnderTheTextObjectSurvivesRebuilds) {
  // The template is itself a child of the text node, so a rebuild may remove its own glyphs but
  // not clear all children, or the next line would have nothing to copy.
  bf::Node* tmpl = root.CreateChild("glyph");
  tmpl->AddImage();
  BitmapFont f(&root, tmpl, BitmapFont::FONT_6X8);
  f.InitString("AB", BitmapFont::LEFT);
  f.InitString("C", BitmapFont::LEFT);
  ASSERT_EQ(root.Children().size(), 2u);
  EXPECT_EQ(root.Children()[0].get(), tmpl);
  EXPECT_EQ(f.mImageList.size(), 1u);
}

}  // namespace
