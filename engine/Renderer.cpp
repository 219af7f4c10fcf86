#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Font.h"

namespace bf {

void Framebuffer::Clear(Color c) {
  uint8_t r = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.f, 1.f) * 255));
  uint8_t g = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.f, 1.f) * 255));
  uint8_t b = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.f, 1.f) * 255));
  for (size_t i = 0; i < mPixels.size(); i += 4) {
    mPixels[i] = r;
    mPixels[i + 1] = g;
    mPixels[i + 2] = b;
    mPixels[i + 3] = 255;
  }
}

uint32_t Framebuffer::At(int x, int y) const {
  const uint8_t* p = &mPixels[(static_cast<size_t>(y) * mW + x) * 4];
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

Vec2 NodeRectSize(const Node& n) {
  if (n.touch && (n.touch->size.x > 0 || n.touch->size.y > 0)) return n.touch->size;
  if (n.image) return n.image->DrawSize();
  return {0, 0};
}

void Renderer::DrawTree(const Node& root) {
  DrawNode(root, Affine{}, 1.0f, PixelRect{0, 0, mFb.Width(), mFb.Height()});
}

PixelRect Renderer::BoundsOf(const Affine& m, Vec2 size) const {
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

static PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  return PixelRect{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

void Renderer::DrawNode(const Node& n, const Affine& parent, float alpha, PixelRect clip) {
  if (!n.active) return;
  Affine m = parent * n.LocalTransform();
  alpha *= n.alpha;
  if (alpha <= 0.0f) return;
  if (n.image && n.image->enabled) {
    const ImageComponent& img = *n.image;
    Vec2 size = img.DrawSize();
    Color col = img.color;
    col.a *= alpha;
    if (img.picture.Valid()) {
      const Sheet* s = img.picture.sheet;
      int cx = (img.picture.index % s->columns) * s->cellW;
      int cy = (img.picture.index / s->columns) * s->cellH;
      DrawQuad(m, size, s, cx, cy, s->cellW, s->cellH, col, &img, img.flipX, clip);
    } else if (!img.picture.sheet && (img.size.x > 0 || img.size.y > 0)) {
      DrawQuad(m, size, nullptr, 0, 0, 1, 1, col, &img, false, clip);
    }
  }
  if (n.text && n.text->enabled && !n.text->text.empty()) DrawText(n, m, alpha, clip);
  if (n.clipChildren || n.scroll) clip = Intersect(clip, BoundsOf(m, NodeRectSize(n)));
  const Affine content = n.scroll ? m * n.scroll->ContentShift() : m;
  for (const auto& c : n.Children()) DrawNode(*c, content, alpha, clip);
}

void Renderer::DrawText(const Node& n, const Affine& m, float alpha, const PixelRect& clip) {
  const Font* font = Font::Default();
  if (!font) return;
  const TextComponent& t = *n.text;
  std::u32string all = DecodeUtf8(t.text);
  std::vector<std::u32string_view> lines;
  size_t start = 0;
  std::u32string_view view(all);
  for (size_t i = 0; i <= view.size(); ++i) {
    if (i == view.size() || view[i] == U'\n') {
      lines.push_back(view.substr(start, i - start));
      start = i + 1;
    }
  }
  Color col = t.color;
  col.a *= alpha;
  const Sheet* atlas = font->Atlas();
  float total = static_cast<float>(lines.size() * t.lineHeight);
  float top = std::floor(total * 0.5f);
  for (size_t li = 0; li < lines.size(); ++li) {
    int w = font->LineWidth(lines[li]);
    float x = t.align == TextAlign::Left ? 0.0f : t.align == TextAlign::Right ? -static_cast<float>(w)
                                                                            : -std::floor(w * 0.5f);
    float yCentre = top - static_cast<float>(li * t.lineHeight) - Font::kCell * 0.5f;
    for (char32_t c : lines[li]) {
      const Glyph* g = font->Find(c);
      if (!g) continue;
      if (g->advance > 0 && g->cell >= 0 && g->cell < atlas->Count()) {
        Affine gm = m * Affine::Make({x + g->advance * 0.5f, yCentre}, {1, 1}, 0);
        int sx = (g->cell % atlas->columns) * atlas->cellW;
        int sy = (g->cell / atlas->columns) * atlas->cellH;
        DrawQuad(gm, {static_cast<float>(g->advance), static_cast<float>(Font::kCell)}, atlas, sx, sy,
                 g->advance, Font::kCell, col, nullptr, false, clip);
      }
      x += static_cast<float>(g->advance);
    }
  }
}

namespace {

// One axis of a nine-slice frame: the borders of a picture `src` pixels long, clamped so
// that at least one middle pixel remains.
struct SliceAxis {
  float start = 0, end = 0;  // border lengths in picture pixels
  float dest = 0, src = 0;   // drawn length and picture length
  SliceAxis(int a, int b, float destLen, int srcLen) : dest(destLen), src(static_cast<float>(srcLen)) {
    int room = std::max(srcLen - 1, 0);
    a = std::clamp(a, 0, room);
    b = std::clamp(b, 0, room - a);
    start = static_cast<float>(a);
    end = static_cast<float>(b);
  }
  // Picture coordinate of drawn coordinate t (0..dest).
  float Map(float t) const {
    if (start + end >= dest) {
      // Too small for both borders: each keeps its outer part.
      float cut = start + end > 0 ? dest * start / (start + end) : 0;
      return t < cut ? t : src - (dest - t);
    }
    if (t < start) return t;
    if (t >= dest - end) return src - (dest - t);
    return start + (t - start) * (src - start - end) / (dest - start - end);
  }
};

}  // namespace

void Renderer::DrawQuad(const Affine& m, Vec2 size, const Sheet* sheet, int srcX, int srcY, int srcW, int srcH,
                        Color color, const ImageComponent* img, bool flipX, const PixelRect& clip) {
  if (size.x <= 0 || size.y <= 0 || color.a <= 0.0f) return;
  if (m.Det() == 0.0f) return;
  PixelRect r = Intersect(Intersect(BoundsOf(m, size), clip), PixelRect{0, 0, mFb.Width(), mFb.Height()});
  if (r.x0 >= r.x1 || r.y0 >= r.y1) return;
  Affine inv = m.Inverse();
  const float eps = 1e-3f;
  const float halfW = mFb.Width() * 0.5f, halfH = mFb.Height() * 0.5f;
  const float sxScale = srcW / size.x, syScale = srcH / size.y;
  float fillAmount = 1.0f;
  FillMethod method = FillMethod::None;
  FillOrigin origin = FillOrigin::LeftOrBottom;
  if (img && img->fillMethod != FillMethod::None) {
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
      float u = lx + size.x * 0.5f;  // 0..w, left to right
      float v = size.y * 0.5f - ly;  // 0..h, top to bottom
      if (u < -eps || v < -eps) continue;
      if (method == FillMethod::Horizontal) {
        float f = u / size.x;
        if (origin == FillOrigin::LeftOrBottom ? f >= fillAmount : 1.0f - f >= fillAmount) continue;
      } else if (method == FillMethod::Vertical) {
        float f = 1.0f - v / size.y;  // 0 at the bottom
        if (origin == FillOrigin::LeftOrBottom ? f >= fillAmount : 1.0f - f >= fillAmount) continue;
      }
      float sxf, syf;
      bool mirror = flipX;
      if (sliced) {
        // Slice in drawn units; a mirrored frame is sliced from the other side.
        float uf = u + eps, vf = v + eps;
        if (flipX) uf = size.x - uf;
        if (uf < 0 || vf < 0 || uf >= size.x || vf >= size.y) continue;
        sxf = std::clamp(sliceX.Map(uf), 0.0f, srcW - eps);
        syf = std::clamp(sliceY.Map(vf), 0.0f, srcH - eps);
        mirror = false;
      } else {
        sxf = u * sxScale + eps;
        syf = v * syScale + eps;
      }
      if (sxf < 0 || syf < 0 || sxf >= srcW || syf >= srcH) continue;
      float sr = 1, sg = 1, sb = 1, sa = 1;
      if (sheet) {
        int tx = static_cast<int>(sxf), ty = static_cast<int>(syf);
        if (mirror) tx = srcW - 1 - tx;
        const uint8_t* t = &sheet->image.pixels[(static_cast<size_t>(srcY + ty) * sheet->image.width + srcX + tx) * 4];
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
      d[0] = static_cast<uint8_t>(sr * cr * 255.0f * a + d[0] * ia + 0.5f);
      d[1] = static_cast<uint8_t>(sg * cg * 255.0f * a + d[1] * ia + 0.5f);
      d[2] = static_cast<uint8_t>(sb * cb * 255.0f * a + d[2] * ia + 0.5f);
      d[3] = 255;
    }
  }
}

}  // namespace bf
