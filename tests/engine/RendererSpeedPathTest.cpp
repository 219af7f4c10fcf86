// The renderer's fast paths against the plain per-pixel renderer they replace: the same scene
// must give the same bytes, every pixel. The reference below is the straightforward algorithm
// (map every pixel of the clipped bounding box back into the quad, blend in single precision),
// kept here word for word as the slow reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Renderer.h"

namespace {

using bf::Affine;
using bf::Color;
using bf::Framebuffer;
using bf::Node;
using bf::PixelRect;
using bf::Vec2;

// ---- the reference renderer ----

struct SliceAxis {
  float start = 0, end = 0;
  float dest = 0, src = 0;
  // Borders are clamped so that one source pixel always stays between them: for a length of 5,
  // borders 4 and 4 become 4 and 0, and for a length of 1 both become 0.
  SliceAxis(int a, int b, float destLen, int srcLen) : dest(destLen), src(static_cast<float>(srcLen)) {
    int room = std::max(srcLen - 1, 0);
    a = std::clamp(a, 0, room);
    b = std::clamp(b, 0, room - a);
    start = static_cast<float>(a);
    end = static_cast<float>(b);
  }
  // Turns a position along the drawn length into a position along the source cell. The borders
  // keep their size and the part between them is stretched or squeezed.
  float Map(float t) const {
    // With no room for a middle, the drawn length is shared out in proportion to the borders.
    // Borders 2 and 1 on a length of 2 cut at 1.33, so 0.5 reads source pixel 0 and 1.5 reads 4.5,
    // the last pixel of 5.
    if (start + end >= dest) {
      float cut = start + end > 0 ? dest * start / (start + end) : 0;
      return t < cut ? t : src - (dest - t);
    }
    if (t < start) return t;
    if (t >= dest - end) return src - (dest - t);
    // The divisor is above zero because the case without a middle has returned. Borders 2 and 1,
    // source 5, drawn 9: position 5.5 gives 2 + 3.5 * 2 / 6 = 3.17, so source pixel 3.
    return start + (t - start) * (src - start - end) / (dest - start - end);
  }
};

// Rectangles that do not overlap give x0 >= x1 or y0 >= y1. Nothing is normalised here, so
// DrawQuad tests for that before it loops.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  return PixelRect{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Walks the tree depth first, passing transform, opacity and clip rectangle down by value so that
// siblings cannot affect each other. Images and glyphs both end in DrawQuad, the one place that
// writes pixels. The framebuffer is borrowed and must outlive this object.
class ReferenceRenderer {
 public:
  explicit ReferenceRenderer(Framebuffer& fb) : mFb(fb) {}
  void DrawTree(const Node& root) { DrawNode(root, Affine{}, 1.0f, PixelRect{0, 0, mFb.Width(), mFb.Height()}); }

 private:
  // Canvas coordinates have their origin in the centre with y up, pixels have it at the top left
  // with y down. On 180 x 320, canvas (0, 0) is pixel position (90, 160).
  Vec2 CanvasToPixel(Vec2 p) const { return {p.x + mFb.Width() * 0.5f, mFb.Height() * 0.5f - p.y}; }

  // All four corners are mapped because a turn or mirror can make any of them the outermost.
  // Rounding outwards includes partly covered pixels; x1 and y1 are exclusive. As a clip, a turned
  // node therefore cuts to its upright bounding box, not to its turned outline.
  PixelRect BoundsOf(const Affine& m, Vec2 size) const {
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    Vec2 c[4] = {m.Apply({-hw, -hh}), m.Apply({hw, -hh}), m.Apply({hw, hh}), m.Apply({-hw, hh})};
    float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
    for (Vec2 p : c) {
      Vec2 q = CanvasToPixel(p);
      minx = std::min(minx, q.x);
      maxx = std::max(maxx, q.x);
      miny = std::min(miny, q.y);
      maxy = std::max(maxy, q.y);
    }
    PixelRect r;
    r.x0 = static_cast<int>(std::floor(minx));
    r.y0 = static_cast<int>(std::floor(miny));
    r.x1 = static_cast<int>(std::ceil(maxx));
    r.y1 = static_cast<int>(std::ceil(maxy));
    return r;
  }

  void DrawNode(const Node& n, const Affine& parent, float alpha, PixelRect clip) {
    if (!n.active) return;
    Affine m = parent * n.LocalTransform();
    alpha *= n.alpha;
    // Returning here skips the children as well. The product is not capped on the way down, so a
    // parent at 1.5 and a child at 0.5 give 0.75; only DrawQuad limits the final opacity to 1.
    if (alpha <= 0.0f) return;
    if (n.image && n.image->enabled) {
      const bf::ImageComponent& img = *n.image;
      Vec2 size = img.DrawSize();
      Color col = img.color;
      col.a *= alpha;
      if (img.picture.Valid()) {
        const bf::Sheet* s = img.picture.sheet;
        // Cells are counted along rows: with 3 columns of 13 x 9 cells, index 4 starts at (13, 9).
        int cx = (img.picture.index % s->columns) * s->cellW;
        int cy = (img.picture.index / s->columns) * s->cellH;
        DrawQuad(m, size, s, cx, cy, s->cellW, s->cellH, col, &img, img.flipX, clip);
      } else if (!img.picture.sheet && (img.size.x > 0 || img.size.y > 0)) {
        // A solid rectangle uses a 1 x 1 source, so the bounds test in DrawQuad works unchanged
        // although no texel is read. A picture that has a sheet but is not valid draws nothing.
        DrawQuad(m, size, nullptr, 0, 0, 1, 1, col, &img, false, clip);
      }
    }
    if (n.text && n.text->enabled && !n.text->text.empty()) DrawText(n, m, alpha, clip);
    // Narrowed only after the node's own image and text are drawn, so the node's rectangle cuts
    // its children and not itself.
    if (n.clipChildren || n.scroll) clip = Intersect(clip, BoundsOf(m, bf::NodeRectSize(n)));
    // The scroll shift moves the children only; the clip above was taken from the unshifted
    // transform and stays in place.
    const Affine content = n.scroll ? m * n.scroll->ContentShift() : m;
    for (const auto& c : n.Children()) DrawNode(*c, content, alpha, clip);
  }

  void DrawText(const Node& n, const Affine& m, float alpha, const PixelRect& clip) {
    const bf::Font* font = bf::Font::Default();
    if (!font) return;
    const bf::TextComponent& t = *n.text;
    // The line views below point into this string, so it has to live until the last glyph is
    // drawn.
    std::u32string all = bf::DecodeUtf8(t.text);
    std::vector<std::u32string_view> lines;
    size_t start = 0;
    std::u32string_view view(all);
    // Runs one step past the end so that the last line is stored too. Empty lines are kept:
    // "A\n\nIJ" gives three lines, and an empty one still takes its line height.
    for (size_t i = 0; i <= view.size(); ++i) {
      if (i == view.size() || view[i] == U'\n') {
        lines.push_back(view.substr(start, i - start));
        start = i + 1;
      }
    }
    Color col = t.color;
    col.a *= alpha;
    const bf::Sheet* atlas = font->Atlas();
    float total = static_cast<float>(lines.size() * t.lineHeight);
    // Whole-pixel start for the block: three lines of 9 make 27, and the top lies at 13 rather
    // than 13.5.
    float top = std::floor(total * 0.5f);
    for (size_t li = 0; li < lines.size(); ++li) {
      int w = font->LineWidth(lines[li]);
      float x = t.align == bf::TextAlign::Left    ? 0.0f
                : t.align == bf::TextAlign::Right ? -static_cast<float>(w)
                                                  : -std::floor(w * 0.5f);
      // y points up, so each further line is subtracted. The half cell goes from the line's top
      // edge to the glyph's centre, which is what DrawQuad positions by.
      float yCentre = top - static_cast<float>(li * t.lineHeight) - bf::Font::kCell * 0.5f;
      for (char32_t c : lines[li]) {
        const bf::Glyph* g = font->Find(c);
        // A character without a glyph takes no width, unlike a glyph that cannot be drawn, which
        // still moves x on below.
        if (!g) continue;
        if (g->advance > 0 && g->cell >= 0 && g->cell < atlas->Count()) {
          Affine gm = m * Affine::Make({x + g->advance * 0.5f, yCentre}, {1, 1}, 0);
          int sx = (g->cell % atlas->columns) * atlas->cellW;
          int sy = (g->cell / atlas->columns) * atlas->cellH;
          // Source and drawn width are both the advance, not the cell width, so glyphs are not
          // stretched: an advance of 4 shows the left 4 columns of the cell.
          DrawQuad(gm, {static_cast<float>(g->advance), static_cast<float>(bf::Font::kCell)}, atlas, sx, sy,
                   g->advance, bf::Font::kCell, col, nullptr, false, clip);
        }
        x += static_cast<float>(g->advance);
      }
    }
  }

  // Maps each pixel centre in the clipped bounding box back through the inverse transform, drops
  // it if it falls outside the quad or the fill, finds its source pixel and blends. Sheet may be
  // null for a solid colour, and img is null for glyphs, which have neither fill nor slices.
  void DrawQuad(const Affine& m, Vec2 size, const bf::Sheet* sheet, int srcX, int srcY, int srcW, int srcH,
                Color color, const bf::ImageComponent* img, bool flipX, const PixelRect& clip) {
    if (size.x <= 0 || size.y <= 0 || color.a <= 0.0f) return;
    // A transform that flattens the quad has no inverse.
    if (m.Det() == 0.0f) return;
    PixelRect r = Intersect(Intersect(BoundsOf(m, size), clip), PixelRect{0, 0, mFb.Width(), mFb.Height()});
    if (r.x0 >= r.x1 || r.y0 >= r.y1) return;
    Affine inv = m.Inverse();
    // Keeps rounding errors from choosing the previous pixel: 1.9999 becomes 2.0009 and reads
    // pixel 2. It also lets a pixel centre exactly on the left or top edge count as inside, while
    // one on the right or bottom edge is dropped.
    const float eps = 1e-3f;
    const float halfW = mFb.Width() * 0.5f, halfH = mFb.Height() * 0.5f;
    const float sxScale = srcW / size.x, syScale = srcH / size.y;
    float fillAmount = 1.0f;
    bf::FillMethod method = bf::FillMethod::None;
    bf::FillOrigin origin = bf::FillOrigin::LeftOrBottom;
    if (img && img->fillMethod != bf::FillMethod::None) {
      fillAmount = std::clamp(img->fillAmount, 0.0f, 1.0f);
      method = img->fillMethod;
      origin = img->fillOrigin;
      if (fillAmount <= 0.0f) return;
    }
    const bool sliced = sheet && img && img->Sliced();
    const SliceAxis sliceX(img ? img->sliceLeft : 0, img ? img->sliceRight : 0, size.x, srcW);
    const SliceAxis sliceY(img ? img->sliceTop : 0, img ? img->sliceBottom : 0, size.y, srcH);
    const float cr = std::clamp(color.r, 0.f, 1.f), cg = std::clamp(color.g, 0.f, 1.f);
    const float cb = std::clamp(color.b, 0.f, 1.f), ca = std::clamp(color.a, 0.f, 1.f);
    uint8_t* px = mFb.Pixels();
    const int fbw = mFb.Width();
    for (int y = r.y0; y < r.y1; ++y) {
      float cy = halfH - (y + 0.5f);
      for (int x = r.x0; x < r.x1; ++x) {
        float cx = (x + 0.5f) - halfW;
        float lx = inv.a * cx + inv.c * cy + inv.tx;
        float ly = inv.b * cx + inv.d * cy + inv.ty;
        float u = lx + size.x * 0.5f;
        // Measured from the quad's top edge downwards, to match the row order of the picture.
        float v = size.y * 0.5f - ly;
        if (u < -eps || v < -eps) continue;
        if (method == bf::FillMethod::Horizontal) {
          float f = u / size.x;
          // The fraction is taken in the drawn quad before any flipX, so mirroring the picture
          // does not move the filled side. At 0.5 of a width of 10 from the left, u = 4.5 stays
          // and 5.5 goes.
          if (origin == bf::FillOrigin::LeftOrBottom ? f >= fillAmount : 1.0f - f >= fillAmount) continue;
        } else if (method == bf::FillMethod::Vertical) {
          float f = 1.0f - v / size.y;
          if (origin == bf::FillOrigin::LeftOrBottom ? f >= fillAmount : 1.0f - f >= fillAmount) continue;
        }
        float sxf, syf;
        bool mirror = flipX;
        if (sliced) {
          float uf = u + eps, vf = v + eps;
          // Mirroring before the slice mapping makes the borders change sides with the picture.
          // The flag is cleared below so that the column is not mirrored a second time.
          if (flipX) uf = size.x - uf;
          if (uf < 0 || vf < 0 || uf >= size.x || vf >= size.y) continue;
          // The upper limit keeps the truncated index at srcW - 1 or less.
          sxf = std::clamp(sliceX.Map(uf), 0.0f, srcW - eps);
          syf = std::clamp(sliceY.Map(vf), 0.0f, srcH - eps);
          mirror = false;
        } else {
          sxf = u * sxScale + eps;
          syf = v * syScale + eps;
        }
        // Drops pixels beyond the right and bottom edges, which the earlier test against -eps lets
        // through.
        if (sxf < 0 || syf < 0 || sxf >= srcW || syf >= srcH) continue;
        float sr = 1, sg = 1, sb = 1, sa = 1;
        if (sheet) {
          int tx = static_cast<int>(sxf), ty = static_cast<int>(syf);
          if (mirror) tx = srcW - 1 - tx;
          const uint8_t* t =
              &sheet->image.pixels[(static_cast<size_t>(srcY + ty) * sheet->image.width + srcX + tx) * 4];
          // A clear texel must leave the framebuffer pixel wholly alone, its opacity included;
          // this shows on canvases that start uncleared.
          if (t[3] == 0) continue;
          sr = t[0] / 255.0f;
          sg = t[1] / 255.0f;
          sb = t[2] / 255.0f;
          sa = t[3] / 255.0f;
        }
        float a = sa * ca;
        if (a <= 0.0f) continue;
        uint8_t* d = &px[(static_cast<size_t>(y) * fbw + x) * 4];
        float ia = 1.0f - a;
        // Adding 0.5 makes the cast round to nearest: blue 255 at half opacity over 0 is 127.5 +
        // 0.5 = 128. Keep the order of the operations, since another grouping can round
        // differently in single precision and change a byte.
        d[0] = static_cast<uint8_t>(sr * cr * 255.0f * a + d[0] * ia + 0.5f);
        d[1] = static_cast<uint8_t>(sg * cg * 255.0f * a + d[1] * ia + 0.5f);
        d[2] = static_cast<uint8_t>(sb * cb * 255.0f * a + d[2] * ia + 0.5f);
        d[3] = 255;
      }
    }
  }

  Framebuffer& mFb;
};

// ---- comparing ----

// The first pixel where the two framebuffers differ, as text, or "" when they agree.
std::string FirstDifference(const Framebuffer& want, const Framebuffer& got) {
  // Loops over the size of `want` only, so both must be equally large; Compare ensures this by
  // copying one start picture.
  for (int y = 0; y < want.Height(); ++y)
    for (int x = 0; x < want.Width(); ++x)
      if (want.At(x, y) != got.At(x, y)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "pixel (%d, %d): reference %08x, renderer %08x", x, y, want.At(x, y),
                      got.At(x, y));
        return buf;
      }
  return "";
}

// Draws `root` both ways onto copies of the same starting picture.
std::string Compare(const Node& root, const Framebuffer& start) {
  Framebuffer want = start, got = start;
  ReferenceRenderer(want).DrawTree(root);
  bf::Renderer(got).DrawTree(root);
  return FirstDifference(want, got);
}

// ---- random scenes ----

// Test pictures: every kind of pixel (clear, solid, partial) in short and long runs.
bf::RgbaImage RandomPicture(std::mt19937& rng, int w, int h) {
  bf::RgbaImage img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<size_t>(w) * h * 4);
  std::uniform_int_distribution<int> byte(0, 255), partial(1, 254), kind(0, 9), runLen(1, 12);
  int left = 0, k = 0;
  for (size_t i = 0; i < img.pixels.size(); i += 4) {
    // The counter is tested before it drops, so a drawn length of 1 covers two pixels and a kind
    // holds for 2 to 13. Runs ignore row ends and carry on into the next row.
    if (left-- <= 0) left = runLen(rng), k = kind(rng);
    img.pixels[i] = static_cast<uint8_t>(byte(rng));
    img.pixels[i + 1] = static_cast<uint8_t>(byte(rng));
    img.pixels[i + 2] = static_cast<uint8_t>(byte(rng));
    // Four in ten runs are clear, four solid and two partial, with a new opacity for each partial
    // pixel. Clear pixels keep random colours, so drawing one by mistake would show.
    img.pixels[i + 3] = static_cast<uint8_t>(k < 4 ? 0 : k < 8 ? 255 : partial(rng));
  }
  return img;
}

class RendererSpeedPathTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts from this same seed
  // whatever ran before it. Adding or reordering random draws changes all scenes that follow.
  RendererSpeedPathTest() : rng(20240611) {
    sheets.push_back(bf::Resources::AddSheet("Test/speed/cells13x9", RandomPicture(rng, 13 * 3, 9 * 2), 13, 9));
    sheets.push_back(bf::Resources::AddSheet("Test/speed/cells32x32", RandomPicture(rng, 64, 64), 32, 32));
    sheets.push_back(bf::Resources::AddSheet("Test/speed/cells1x1", RandomPicture(rng, 4, 4), 1, 1));
    // Put together by hand like a monster's flash sheet: no prepared runs.
    handMade.image = RandomPicture(rng, 40, 20);
    handMade.cellW = 20, handMade.cellH = 20, handMade.columns = 2, handMade.rows = 1;
    sheets.push_back(&handMade);
    // A label font with every advance, a glyph whose cell is outside the atlas and '?'.
    const bf::Sheet* atlas = bf::Resources::AddSheet("Test/speed/font", RandomPicture(rng, 8 * 8, 8 * 2), 8, 8);
    std::unordered_map<uint32_t, bf::Glyph> glyphs;
    // Advances run from 0 to 8: 'A' and 'J' have no width, 'I' fills its whole 8-pixel cell.
    for (int c = 0; c < 16; ++c) glyphs['A' + c] = bf::Glyph{c, c % 9};
    glyphs['?'] = bf::Glyph{3, 5};
    glyphs[U'ゆ'] = bf::Glyph{7, 8};
    glyphs['Z'] = bf::Glyph{99, 6};
    glyphs[' '] = bf::Glyph{-1, 3};
    // DrawText takes its font from Font::Default, so this must happen before any scene with text
    // is drawn.
    bf::Font::SetDefault(atlas, std::move(glyphs));
  }

  // The list must not be empty, or the index range would be 0 to -1.
  float Pick(std::initializer_list<float> values) {
    return *(values.begin() + std::uniform_int_distribution<int>(0, static_cast<int>(values.size()) - 1)(rng));
  }
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  bool Chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  // A node placed, turned, scaled and faded at random, with an image, a text or neither.
  void Decorate(Node& n, Vec2 reach) {
    // Half the nodes sit on whole canvas units and half in between, so edges fall both on regular
    // and on arbitrary pixel positions.
    n.position = Chance(50) ? Vec2{std::round(Uniform(-reach.x, reach.x)), std::round(Uniform(-reach.y, reach.y))}
                            : Vec2{Uniform(-reach.x, reach.x), Uniform(-reach.y, reach.y)};
    if (Chance(40)) n.rotation = Pick({90, 180, 270, -90, 30, -45, 7.5f, 123.4f, 359});
    if (Chance(40)) {
      // Negative factors mirror the node, and 1.01 is just off an unscaled copy.
      const float s = Pick({2, 3, 1.5f, 0.5f, -1, -2, 0.75f, 1.01f});
      n.scale = Chance(50) ? Vec2{s, s} : Vec2{s, Pick({1, 2, -1, 0.6f})};
    }
    // 0 hides the whole subtree, and 1.5 goes past full opacity to test the limit.
    if (Chance(20)) n.alpha = Pick({0.5f, 0.25f, 0.999f, 0, 1.5f});
    if (Chance(10)) n.active = false;
    const int what = Int(0, 9);
    // Out of ten: five sheet pictures, one solid rectangle, two texts and two empty nodes, which
    // can still carry children.
    if (what < 6) {
      bf::ImageComponent& img = n.AddImage();
      if (what < 5) {
        const bf::Sheet* s = sheets[Int(0, static_cast<int>(sheets.size()) - 1)];
        img.picture = bf::Picture{s, Int(0, s->Count() - 1)};
        // Borders of up to 4 exceed the 1 x 1 cells on purpose of range: SliceAxis cuts them to 0
        // there.
        if (Chance(25)) img.SetSlice(Int(0, 4), Int(0, 4), Int(0, 4), Int(0, 4));
      }
      // A solid rectangle always gets a size, because without one it would not be drawn.
      if (what == 5 || Chance(30)) img.size = {std::round(Uniform(1, 60)), Chance(70) ? std::round(Uniform(1, 60)) : Uniform(1, 60)};
      if (Chance(30)) img.color = Color{Pick({1, 0.5f, 0.2f, 1.2f}), Pick({1, 0.9f, 0}), Pick({1, 0.3f}), 1};
      if (Chance(25)) img.color.a = Pick({0.5f, 0.1f, 0.75f, 1});
      img.flipX = Chance(30);
      if (Chance(20)) {
        img.fillMethod = Chance(50) ? bf::FillMethod::Horizontal : bf::FillMethod::Vertical;
        img.fillOrigin = Chance(50) ? bf::FillOrigin::LeftOrBottom : bf::FillOrigin::RightOrTop;
        img.fillAmount = Pick({0.5f, 0.33f, 0.9f, 0, 1});
      }
      if (Chance(5)) img.enabled = false;
    } else if (what < 8) {
      // Includes empty lines, a character cut off after two bytes and stray bytes. The literals
      // are split because a hex escape would otherwise take in the B or D that follows.
      static const char* kTexts[] = {"ABC", "HELLO ?ZZ\nBIG", "ゆゆA\n\nIJ", "\xe3\x81", "A\xff" "B\nC\xe3\x0a" "D",
                                     "KLMNOP KLMNOP KLMNOP"};
      bf::TextComponent& t = n.AddText(kTexts[Int(0, 5)]);
      t.align = static_cast<bf::TextAlign>(Int(0, 2));
      t.lineHeight = Int(7, 10);
      if (Chance(40)) t.color = Color{Pick({1, 0.5f}), Pick({1, 0.8f}), Pick({1, 0.1f}), Pick({1, 0.6f})};
    }
  }

  // A tree of up to `depth` levels; some nodes clip their children or scroll them.
  void Grow(Node& parent, int depth, Vec2 reach) {
    const int count = Int(1, depth == 0 ? 12 : 5);
    for (int i = 0; i < count; ++i) {
      Node* n = parent.CreateChild("n");
      Decorate(*n, reach);
      if (Chance(15)) {
        n->clipChildren = true;
        n->AddTouch().size = {std::round(Uniform(10, 80)), std::round(Uniform(10, 80))};
      } else if (Chance(5)) {
        n->scroll = std::make_unique<bf::ScrollViewComponent>();
        n->scroll->offset = Uniform(0, 30);
        n->AddTouch().size = {std::round(Uniform(20, 100)), Uniform(20, 100)};
      }
      // Depth goes 0, 1, 2, so a tree has at most three levels below the root. Halving the reach
      // keeps children near their parent.
      if (depth < 2 && Chance(35)) Grow(*n, depth + 1, {reach.x * 0.5f, reach.y * 0.5f});
    }
  }

  std::mt19937 rng;
  bf::Sheet handMade;
  // Not owned. One entry points at handMade in this same fixture.
  std::vector<const bf::Sheet*> sheets;
};

}  // namespace

TEST_F(RendererSpeedPathTest, RandomScenesMatchThePlainRendererPixelForPixel) {
  // The game's canvas, an odd-sized one (its centre falls mid-pixel) and a small square; some
  // start cleared, some as a new framebuffer (opacity 0) that only drawn pixels make opaque.
  const struct {
    int w, h;
    bool cleared;
  } canvases[] = {{180, 320, true}, {37, 23, true}, {64, 64, false}, {180, 320, false}};
  // Counts on across the canvases, 0 to 239, so the number in a failure message names one scene.
  int scenes = 0;
  for (const auto& c : canvases) {
    for (int i = 0; i < 60; ++i, ++scenes) {
      Node root("root");
      if (Chance(50)) {
        // A full background first, as screens have.
        root.CreateChild("bg")->AddImage().size = {static_cast<float>(c.w), static_cast<float>(c.h)};
        root.Children().back()->image->color = Color{Uniform(0, 1), Uniform(0, 1), Uniform(0, 1), Pick({1, 0.5f})};
      }
      // A reach of 0.6 exceeds the half canvas: 108 against 90 on a width of 180. Some nodes
      // therefore stick out or lie fully outside, which tests the clipping.
      Grow(root, 0, {c.w * 0.6f, c.h * 0.6f});
      Framebuffer start(c.w, c.h);
      if (c.cleared) start.Clear(Color{Uniform(0, 1), Uniform(0, 1), Uniform(0, 1), 1});
      const std::string diff = Compare(root, start);
      ASSERT_EQ(diff, "") << "scene " << scenes << " on " << c.w << " x " << c.h;
    }
  }
}

TEST_F(RendererSpeedPathTest, EveryBlendOfAPictureOverEveryBackgroundMatches) {
  // Picture pixel (x, y) has colour bytes x, 255 - x, x ^ 0x55 and opacity y: drawn over a
  // framebuffer of one value d, every (colour, opacity, d) meets once per channel. Untinted and
  // opaque takes the integer blend; the tinted and faded ones keep the float blend.
  bf::RgbaImage img;
  img.width = img.height = 256;
  img.pixels.resize(256 * 256 * 4);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      uint8_t* p = &img.pixels[(static_cast<size_t>(y) * 256 + x) * 4];
      p[0] = static_cast<uint8_t>(x), p[1] = static_cast<uint8_t>(255 - x), p[2] = static_cast<uint8_t>(x ^ 0x55);
      p[3] = static_cast<uint8_t>(y);
    }
  const bf::Sheet* all = bf::Resources::AddSheet("Test/speed/allblends", std::move(img), 0, 0);
  const struct {
    Color color;
    // Step between backgrounds. 1 tries all 256 values; 15 tries 18 of them, from 0 to 255 with
    // both ends included.
    int dStep;
  } cases[] = {{Color::White(), 1},
               {Color{1, 1, 1, 0.5f}, 15},
               {Color{0.3f, 0.6f, 1, 1}, 15},
               {Color{0.7f, 0.7f, 0.7f, 0.999f}, 15}};
  for (const auto& c : cases) {
    Node root("root");
    bf::ImageComponent& pic = root.CreateChild("all")->AddImage(bf::Picture{all, 0});
    pic.color = c.color;
    for (int d = 0; d < 256; d += c.dStep) {
      Framebuffer start(256, 256);
      start.Clear(Color::Rgb255(d, d, d));
      const std::string diff = Compare(root, start);
      ASSERT_EQ(diff, "") << "background " << d << ", colour " << c.color.r << " " << c.color.g << " "
                          << c.color.b << " " << c.color.a;
    }
  }
}

TEST_F(RendererSpeedPathTest, ASheetAddedAgainDrawsItsNewPixels) {
  // The runs prepared for the first picture must not outlive it.
  const bf::Sheet* s = bf::Resources::AddSheet("Test/speed/again16x16", RandomPicture(rng, 32, 16), 16, 16);
  Node root("root");
  root.CreateChild("a")->AddImage(bf::Picture{s, 0});
  Node* mirrored = root.CreateChild("b");
  // The second cell is drawn mirrored, so the mirrored path is checked before and after the change
  // too.
  mirrored->AddImage(bf::Picture{s, 1}).flipX = true;
  mirrored->position = {9, 5};
  Framebuffer start(40, 40);
  start.Clear(Color::Black());
  // This comparison has to come first: it makes the renderer draw from the first picture before
  // that is replaced.
  ASSERT_EQ(Compare(root, start), "");
  // Same path and cell size, new random pixels. Both nodes keep the pointer s from the first call,
  // so the next comparison draws through it again.
  bf::Resources::AddSheet("Test/speed/again16x16", RandomPicture(rng, 32, 16), 16, 16);
  EXPECT_EQ(Compare(root, start), "");
}
