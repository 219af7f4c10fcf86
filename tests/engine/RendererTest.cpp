#include <gtest/gtest.h>

#include "engine/Font.h"
#include "engine/Renderer.h"
#include "TestSheets.h"

using bf::Framebuffer;
using bf::Node;
using bf::Renderer;
using bftest::Rgba;

namespace {
constexpr uint32_t kBlack = 0x000000FF;

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() : fb(20, 20), root("root") {
    sheet = bftest::MakeSheet("Test/cells4x2", 4, 2, 3);
  }
  void Draw() {
    fb.Clear(bf::Color::Black());
    Renderer(fb).DrawTree(root);
  }
  // Bounding box of the pixels that are not black: {x0, y0, x1, y1} inclusive.
  std::array<int, 4> Box() const {
    std::array<int, 4> b{99, 99, -1, -1};
    for (int y = 0; y < fb.Height(); ++y)
      for (int x = 0; x < fb.Width(); ++x)
        if (fb.At(x, y) != kBlack) b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    return b;
  }
  Framebuffer fb;
  Node root;
  const bf::Sheet* sheet;
};
}  // namespace

TEST_F(RendererTest, SpriteLandsOnExactPixelsWithItsOrientation) {
  Node* n = root.CreateChild("s");
  n->AddImage(bf::Picture{sheet, 1});
  n->position = {2, 3};  // canvas centre is pixel (10, 10); y up
  Draw();
  // 4 x 2 picture centred on (12, 7): pixels x 10..13, y 6..7.
  EXPECT_EQ(Box(), (std::array<int, 4>{10, 6, 13, 7}));
  EXPECT_EQ(fb.At(10, 6), Rgba(255, 255, 255));  // top-left of the picture
  EXPECT_EQ(fb.At(11, 6), Rgba(20, 20, 30));     // cell 1 colour
}

TEST_F(RendererTest, TransformsComposeThroughParents) {
  struct Case {
    const char* what;
    bf::Vec2 parentPos, parentScale;
    float parentRot;
    bf::Vec2 childPos;
    bool flip;
    std::array<int, 4> box;
    int cornerX, cornerY;  // where the white top-left pixel ends up
  };
  const Case cases[] = {
      {"plain", {0, 0}, {1, 1}, 0, {0, 0}, false, {8, 9, 11, 10}, 8, 9},
      {"parent moves child", {-4, 4}, {1, 1}, 0, {2, 0}, false, {6, 5, 9, 6}, 6, 5},
      {"scale 2 doubles", {0, 0}, {2, 2}, 0, {0, 0}, false, {6, 8, 13, 11}, 6, 8},
      {"mirror by scale", {0, 0}, {-1, 1}, 0, {0, 0}, false, {8, 9, 11, 10}, 11, 9},
      {"flipX mirrors too", {0, 0}, {1, 1}, 0, {0, 0}, true, {8, 9, 11, 10}, 11, 9},
      {"rotate 90 ccw", {0, 0}, {1, 1}, 90, {0, 0}, false, {9, 8, 10, 11}, 9, 11},
      {"parent scale moves child", {0, 0}, {2, 2}, 0, {2, 0}, false, {10, 8, 17, 11}, 10, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    root.RemoveChild(root.Find("p"));
    Node* p = root.CreateChild("p");
    p->position = c.parentPos;
    p->scale = c.parentScale;
    p->rotation = c.parentRot;
    Node* n = p->CreateChild("s");
    n->AddImage(bf::Picture{sheet, 0}).flipX = c.flip;
    n->position = c.childPos;
    Draw();
    EXPECT_EQ(Box(), c.box);
    EXPECT_EQ(fb.At(c.cornerX, c.cornerY), Rgba(255, 255, 255));
  }
}

TEST_F(RendererTest, FillAmountShowsPartOfABar) {
  Node* n = root.CreateChild("bar");
  bf::ImageComponent& img = n->AddImage();
  img.size = {10, 2};
  img.color = bf::Color::Rgb255(0, 255, 0);
  img.fillMethod = bf::FillMethod::Horizontal;
  struct Case { float fill; bf::FillOrigin origin; int x0, x1; };
  const Case cases[] = {{1.0f, bf::FillOrigin::LeftOrBottom, 5, 14},
                        {0.5f, bf::FillOrigin::LeftOrBottom, 5, 9},
                        {0.3f, bf::FillOrigin::RightOrTop, 12, 14},
                        {0.0f, bf::FillOrigin::LeftOrBottom, 99, -1}};
  for (const Case& c : cases) {
    img.fillAmount = c.fill;
    img.fillOrigin = c.origin;
    Draw();
    auto b = Box();
    EXPECT_EQ(b[0], c.x0) << c.fill;
    EXPECT_EQ(b[2], c.x1) << c.fill;
  }
}

TEST_F(RendererTest, OpacityBlendsAndInactiveHidesTheSubtree) {
  Node* back = root.CreateChild("back");
  back->AddImage().size = {20, 20};
  back->image->color = bf::Color::Rgb255(200, 0, 0);
  Node* front = root.CreateChild("front");
  front->AddImage().size = {2, 2};
  front->image->color = {0, 0, 1, 0.5f};
  Draw();
  EXPECT_EQ(fb.At(10, 10), Rgba(100, 0, 128));
  EXPECT_EQ(fb.At(0, 0), Rgba(200, 0, 0));
  front->alpha = 0;  // group opacity multiplies down the tree
  Draw();
  EXPECT_EQ(fb.At(10, 10), Rgba(200, 0, 0));
  front->alpha = 1;
  root.active = false;
  Draw();
  EXPECT_EQ(Box()[2], -1);
}

TEST_F(RendererTest, TextUsesAdvancesAndAlignment) {
  // A two-glyph font: 'A' fills its 4 px advance, 'B' fills 8 px.
  bf::RgbaImage atlas;
  atlas.width = 16;
  atlas.height = 8;
  atlas.pixels.assign(16 * 8 * 4, 255);
  const bf::Sheet* s = bf::Resources::AddSheet("Test/font", atlas, 8, 8);
  bf::Font::SetDefault(s, {{'A', {0, 4}}, {'B', {1, 8}}});
  Node* t = root.CreateChild("t");
  t->AddText("AB").align = bf::TextAlign::Left;
  t->position = {-6, 0};
  Draw();
  // 12 px wide from canvas x -6 (pixel 4), 8 rows centred on the origin (pixels 6..13).
  EXPECT_EQ(Box(), (std::array<int, 4>{4, 6, 15, 13}));
  t->text->align = bf::TextAlign::Right;
  t->position = {6, 0};
  Draw();
  EXPECT_EQ(Box(), (std::array<int, 4>{4, 6, 15, 13}));
  t->text->text = "A\nA";  // two lines of 9 rows, centred
  t->text->align = bf::TextAlign::Center;
  t->position = {0, 0};
  Draw();
  auto b = Box();
  EXPECT_EQ(b[0], 8);
  EXPECT_EQ(b[2], 11);
  EXPECT_EQ(b[3] - b[1] + 1, 17);
}

namespace {

// A 5 x 5 picture (cell 1 of a two-cell sheet) whose every pixel has its own colour,
// (40x + 20, 40y + 20, 200), so each drawn pixel tells which picture pixel it came from.
// Borders: left 2, right 1, top 1, bottom 2; the middle is columns 2..3 and rows 1..2.
constexpr int kSrc = 5;
uint32_t SrcColour(int x, int y) { return Rgba(40 * x + 20, 40 * y + 20, 200); }

const bf::Sheet* SliceSheet() {
  bf::RgbaImage img;
  img.width = 2 * kSrc;
  img.height = kSrc;
  img.pixels.assign(static_cast<size_t>(img.width) * kSrc * 4, 0);
  for (int y = 0; y < kSrc; ++y)
    for (int x = 0; x < kSrc; ++x) {
      uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + kSrc + x) * 4];
      p[0] = static_cast<uint8_t>(40 * x + 20), p[1] = static_cast<uint8_t>(40 * y + 20), p[2] = 200, p[3] = 255;
    }
  return bf::Resources::AddSheet("Test/slice5x5", std::move(img), kSrc, kSrc);
}

class SlicedImageTest : public RendererTest {
 protected:
  bf::ImageComponent& AddFrame() {
    Node* n = root.CreateChild("frame");
    bf::ImageComponent& img = n->AddImage(bf::Picture{SliceSheet(), 1});
    img.SetSlice(2, 1, 1, 2);
    return img;
  }
  // Every pixel of the framebuffer: inside the w x h block whose top-left is (x0, y0) the
  // picture pixel (cols[i], rows[j]) (each repeated `zoom` times), black elsewhere.
  void ExpectPicture(int x0, int y0, const std::vector<int>& cols, const std::vector<int>& rows, int zoom = 1) {
    int wrong = 0;
    for (int y = 0; y < fb.Height(); ++y)
      for (int x = 0; x < fb.Width(); ++x) {
        int i = (x - x0) / zoom, j = (y - y0) / zoom;
        bool inside = x >= x0 && y >= y0 && i < static_cast<int>(cols.size()) && j < static_cast<int>(rows.size());
        uint32_t want = inside ? SrcColour(cols[i], rows[j]) : kBlack;
        if (fb.At(x, y) != want && ++wrong <= 4)
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << fb.At(x, y) << ", expected " << want;
      }
    EXPECT_EQ(wrong, 0);
  }
};

}  // namespace

TEST_F(SlicedImageTest, CornersKeepTheirPixelsEdgesAndMiddleStretch) {
  struct Case {
    const char* what;
    int w, h;
    std::vector<int> cols, rows;  // picture column of each drawn column, picture row of each row
  };
  const Case cases[] = {
      {"own size is the plain picture", 5, 5, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
      {"odd size: middle columns 2 and 3 share six", 9, 7, {0, 1, 2, 2, 2, 3, 3, 3, 4}, {0, 1, 1, 2, 2, 3, 4}},
      {"even size", 12, 8, {0, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4}, {0, 1, 1, 2, 2, 2, 3, 4}},
      {"only one axis stretched", 5, 10, {0, 1, 2, 3, 4}, {0, 1, 1, 1, 2, 2, 2, 2, 3, 4}},
      {"exactly the borders: no middle", 3, 3, {0, 1, 4}, {0, 3, 4}},
      {"smaller than the borders: outer parts stay", 2, 2, {0, 4}, {0, 4}},
      {"one pixel: the top-left corner's outer pixel", 1, 1, {0}, {0}},
  };
  bf::ImageComponent& img = AddFrame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    img.size = {static_cast<float>(c.w), static_cast<float>(c.h)};
    Draw();
    // Centred on pixel boundary 10: an odd size starts half a pixel further left/up.
    ExpectPicture(10 - c.w / 2 - (c.w % 2), 10 - c.h / 2 - (c.h % 2), c.cols, c.rows);
  }
}

TEST_F(SlicedImageTest, FollowsMirrorScaleFillColourAndOpacity) {
  bf::ImageComponent& img = AddFrame();
  img.size = {9, 7};
  const std::vector<int> rows = {0, 1, 1, 2, 2, 3, 4};

  // Mirrored: the picture's right border (one column) is now on the left, the wide left
  // border on the right, the middle stretched between them.
  img.flipX = true;
  Draw();
  ExpectPicture(5, 6, {4, 3, 3, 3, 2, 2, 2, 1, 0}, rows);
  img.flipX = false;

  // A node scaled by 2 draws the sliced 9 x 7 frame twice as big.
  root.Find("frame")->scale = {2, 2};
  Draw();
  ExpectPicture(1, 3, {0, 1, 2, 2, 2, 3, 3, 3, 4}, rows, 2);
  root.Find("frame")->scale = {1, 1};

  // A fill amount cuts the sliced frame: the left half of its drawn width stays.
  img.fillMethod = bf::FillMethod::Horizontal;
  img.fillAmount = 0.5f;
  Draw();
  ExpectPicture(5, 6, {0, 1, 2, 2, 2}, rows);
  img.fillMethod = bf::FillMethod::None;

  // Colour tints and opacity blends like an unsliced picture.
  img.color = {1, 0, 1, 0.5f};
  Draw();
  EXPECT_EQ(fb.At(5, 6), Rgba(10, 0, 100));       // top-left corner (20, 20, 200) at half
  EXPECT_EQ(fb.At(13, 12), Rgba(90, 0, 100));     // bottom-right corner (180, 180, 200)
}
