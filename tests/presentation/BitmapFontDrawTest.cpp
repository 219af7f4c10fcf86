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
  // Cell width and height in pixels, then the step between neighbouring glyphs. The step is
  // smaller than cw, so cells overlap: by one column at 6 and 5, by half a cell at 8 and 4.
  int cw, ch, advance;
};

// Draws each line through the renderer, pastes the same cells by hand from the sheet's pixels, and
// compares the two pictures pixel by pixel.
TEST(BitmapFontDraw, GlyphsOfTheBakedSheetsAppearAtTheirPlaces) {
  const DrawCase cases[] = {
      {BitmapFont::FONT_6X8, BitmapFont::LEFT, "B12F", 6, 8, 5},
      {BitmapFont::FONT_6X8, BitmapFont::CENTER, "a12", 6, 8, 5},
      {BitmapFont::FONT_8X9, BitmapFont::RIGHT, "c150%", 8, 9, 4},
      {BitmapFont::FONT_8X9, BitmapFont::LEFT, "ﾎﾟｰｼｮﾝ", 8, 9, 4},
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
    font.InitString(c.text, c.align);
    bf::Framebuffer fb(180, 320);
    fb.Clear(bf::Color::Black());
    bf::Renderer(fb).DrawTree(root);

    // Expected picture: the glyph cells pasted back to front at the glyph positions.
    std::vector<uint32_t> expected(static_cast<size_t>(180) * 320, 0x000000FF);
    const int n = static_cast<int>(font.mImageList.size());
    // Offset of the first glyph's centre from the node. RIGHT puts the last glyph's centre on the
    // node; three centred glyphs at step 5 start at -5.
    const int x0 = c.align == BitmapFont::RIGHT ? -c.advance * (n - 1)
                   : c.align == BitmapFont::CENTER ? -c.advance * (n - 1) / 2 : 0;
    // Two glyphs at step 5 would need an offset of -2.5, which the integer division above cuts to
    // -2.
    ASSERT_EQ(c.align == BitmapFont::CENTER ? (c.advance * (n - 1)) % 2 : 0, 0) << "pick a text that centres on a pixel";
    for (int i = 0; i < n; ++i) {
      int index = font.mImageList[i]->image->picture.index;
      // The node sits at pixel (90, 160). An odd height puts its extra row above: 9 rows start at
      // 155, 8 rows at 156.
      int left = 90 + x0 + c.advance * i - c.cw / 2, top = 160 - c.ch / 2 - (c.ch % 2);
      int sx = (index % sheet->columns) * c.cw, sy = (index / sheet->columns) * c.ch;
      for (int y = 0; y < c.ch; ++y)
        for (int x = 0; x < c.cw; ++x) {
          const uint8_t* p = &sheet->image.pixels[(static_cast<size_t>(sy + y) * sheet->image.width + sx + x) * 4];
          // Only opaque pixels overwrite, so an earlier glyph shows through the gaps of the one
          // overlapping it.
          if (p[3] == 255)
            expected[static_cast<size_t>(top + y) * 180 + left + x] =
                (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | 0xFF;
        }
    }
    int wrong = 0, lit = 0;
    for (int y = 0; y < 320; ++y)
      for (int x = 0; x < 180; ++x) {
        uint32_t want = expected[static_cast<size_t>(y) * 180 + x];
        if (want != 0x000000FF) ++lit;
        // Counts every mismatch but prints just the first three.
        if (fb.At(x, y) != want && ++wrong <= 3)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << fb.At(x, y) << ", expected " << want;
      }
    EXPECT_EQ(wrong, 0);
    // Guards against two equally black pictures passing: five glyphs need more than 25 non-black
    // expected pixels.
    EXPECT_GT(lit, 10 * n / 2) << "hardly anything was drawn";
  }
  bf::Resources::Clear();
}

}  // namespace
