// A bitmap-font line drawn with the baked glyph sheets lands on screen glyph by glyph.
#include <gtest/gtest.h>

#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "presentation/AsciiMaster.h"
#include "presentation/BitmapFont.h"
#include "presentation/UiSpriteMaster.h"

namespace {

struct DrawCase {
  BitmapFont::TYPE type;
  BitmapFont::ALIGN align;
  const char* text;
  int cw, ch, advance;
  // Where each character's slot starts (LEFT), the width of the line and its wide kana.
  std::vector<int> starts;
  int width, wideKana;
};

TEST(BitmapFontDraw, GlyphsOfTheBakedSheetsAppearAtTheirPlaces) {
  const DrawCase cases[] = {
      {BitmapFont::FONT_6X8, BitmapFont::LEFT, "B12F", 6, 8, 5, {0, 5, 10, 15}, 20, 0},
      {BitmapFont::FONT_6X8, BitmapFont::CENTER, "a12", 6, 8, 5, {0, 5, 10}, 15, 0},
      {BitmapFont::FONT_8X9, BitmapFont::RIGHT, "c150%", 8, 9, 4, {0, 4, 8, 12, 16}, 20, 0},
      // Half-width kana in full-width glyphs, the voicing mark folded into its kana: ポーション.
      {BitmapFont::FONT_8X9, BitmapFont::LEFT, "ﾎﾟｰｼｮﾝ", 8, 9, 4, {0, 8, 8, 16, 24, 32}, 40, 5},
      {BitmapFont::FONT_6X8, BitmapFont::CENTER, "ｲﾝﾌﾟｯﾄ", 6, 8, 5, {0, 9, 18, 27, 27, 36}, 45, 5},
  };
  bf::Resources::Clear();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const bf::Sheet* sheet = c.type == BitmapFont::FONT_6X8 ? UiSpriteMaster::GetFont6x8SpriteArray()
                                                            : UiSpriteMaster::GetFont8x9SpriteArray();
    ASSERT_NE(sheet, nullptr) << "the glyph sheets are not baked";
    bf::Node root("root");
    bf::Node glyph("glyph");
    glyph.AddImage();
    bf::Node* text = root.CreateChild("text");
    BitmapFont font(text, &glyph, c.type);
    font.WIDE_KANA = true;
    font.InitString(c.text, c.align);
    bf::Framebuffer fb(180, 320);
    fb.Clear(bf::Color::Black());
    bf::Renderer(fb).DrawTree(root);

    // Expected picture: each glyph's cell pasted whole, pixel for pixel, with the glyph's box
    // where the letters of the line stand (the first at 0, the last at 0, or centred).
    std::vector<uint32_t> expected(static_cast<size_t>(180) * 320, 0x000000FF);
    const int n = static_cast<int>(font.mImageList.size());
    const int x0 = c.align == BitmapFont::RIGHT ? -(c.width - c.advance)
                   : c.align == BitmapFont::CENTER ? -(c.width - c.advance) / 2 : 0;
    ASSERT_EQ(c.align == BitmapFont::CENTER ? (c.width - c.advance) % 2 : 0, 0) << "pick a text that centres on a pixel";
    int wide = 0;
    for (int i = 0; i < n; ++i) {
      const bf::Node* g = font.mImageList[i];
      const bf::Sheet* from = g->image->picture.sheet;
      ASSERT_NE(from, nullptr);
      const int index = g->image->picture.index;
      const int cw = from->cellW, ch = from->cellH;
      EXPECT_EQ(g->image->size.x, cw) << "glyph " << i << " is drawn at its own size";
      EXPECT_EQ(g->image->size.y, ch) << "glyph " << i << " is drawn at its own size";
      wide += from != sheet;
      // A wide kana's box starts one column left of a letter's and ends past it.
      const int start = x0 + c.starts[static_cast<size_t>(i)];
      const int left = 90 + start - (from == sheet ? c.cw / 2 : 3 - (c.type == BitmapFont::FONT_6X8 ? 1 : 0));
      const int top = 160 - c.ch / 2 - (c.ch % 2);
      const int sx = (index % from->columns) * cw, sy = (index / from->columns) * ch;
      for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
          const uint8_t* p = &from->image.pixels[(static_cast<size_t>(sy + y) * from->image.width + sx + x) * 4];
          if (p[3] == 255)
            expected[static_cast<size_t>(top + y) * 180 + left + x] =
                (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | 0xFF;
        }
    }
    EXPECT_EQ(wide, c.wideKana);
    int wrong = 0, lit = 0;
    for (int y = 0; y < 320; ++y)
      for (int x = 0; x < 180; ++x) {
        uint32_t want = expected[static_cast<size_t>(y) * 180 + x];
        if (want != 0x000000FF) ++lit;
        if (fb.At(x, y) != want && ++wrong <= 3)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << fb.At(x, y) << ", expected " << want;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(lit, 10 * n / 2) << "hardly anything was drawn";
  }
  bf::Resources::Clear();
}

}  // namespace
