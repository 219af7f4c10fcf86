#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define BF_RENDER_SSE2 1
// Wider versions of the hottest loops for processors that have AVX2, chosen at run time.
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define BF_RENDER_AVX2 1
#define BF_AVX2 __attribute__((target("avx2")))
#endif
#endif

#if defined(__EMSCRIPTEN__) && BF_RENDER_SSE2
#include <wasm_simd128.h>
#endif

#include "engine/Font.h"

// How a quad is drawn. Every pixel of the framebuffer inside the quad's clipped bounding box
// is mapped back into the quad (its centre, through the inverse transform, in single
// precision) and takes the picture pixel it lands on, blended as
//
//   out = trunc(src * tint * 255 * a + dst * (1 - a) + 0.5),  a = srcOpacity * opacity
//
// with src and srcOpacity the picture's bytes over 255. The fast paths below give exactly these
// bytes, only with less work:
//  - an unturned quad (or one turned by a right angle) maps columns and rows on their own, so
//    the picture column of every framebuffer column and the picture row of every framebuffer
//    row are worked out once per quad with the very same formulas;
//  - a quad turned by any other angle works the formulas out per pixel, four at a time;
//  - an untinted, fully opaque quad blends in integers, (src*a + dst*(255-a) + 127) / 255,
//    which equals the single-precision formula for every input (checked over all of them by
//    RendererSpeedPathTest); its solid runs are plain copies and its clear runs are skipped;
//  - a tinted or faded quad keeps the single-precision formula, pixel by pixel.

namespace bf {

namespace {

inline uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void Store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// `n` pixels of one colour (its four bytes as a word).
void FillPixels(uint8_t* dst, uint32_t word, size_t n) {
  size_t i = 0;
#if BF_RENDER_SSE2
  const __m128i v = _mm_set1_epi32(static_cast<int>(word));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * 4), v);
#endif
  for (; i < n; ++i) Store32(dst + i * 4, word);
}

#if BF_RENDER_SSE2
// Four lanes truncated toward zero, for lanes inside the int range (a lane outside it is never
// drawn). In the browser the SSE2 stand-in converts lane by lane; the SIMD instruction that
// saturates gives the same numbers for those lanes at once.
inline __m128i TruncLanes(__m128 v) {
#ifdef __EMSCRIPTEN__
  return (__m128i)wasm_i32x4_trunc_sat_f32x4((v128_t)v);
#else
  return _mm_cvttps_epi32(v);
#endif
}
#endif

// `n` pixels copied. In the browser the library's copy of 512 bytes or more is a call out to
// JavaScript (a row of a background is 720): there the copy stays in SIMD registers.
inline void CopyPixels(uint8_t* dst, const uint8_t* src, size_t n) {
#if defined(__EMSCRIPTEN__) && BF_RENDER_SSE2
  size_t i = 0;
  for (; i + 4 <= n; i += 4)
    wasm_v128_store(dst + i * 4, wasm_v128_load(src + i * 4));
  for (; i < n; ++i) Store32(dst + i * 4, Load32(src + i * 4));
#else
  std::memcpy(dst, src, n * 4);
#endif
}

}  // namespace

void Framebuffer::Clear(Color c) {
  uint8_t r = static_cast<uint8_t>(std::lround(std::clamp(c.r, 0.f, 1.f) * 255));
  uint8_t g = static_cast<uint8_t>(std::lround(std::clamp(c.g, 0.f, 1.f) * 255));
  uint8_t b = static_cast<uint8_t>(std::lround(std::clamp(c.b, 0.f, 1.f) * 255));
  const uint8_t px[4] = {r, g, b, 255};
  uint32_t word;
  std::memcpy(&word, px, 4);
  FillPixels(mPixels.data(), word, mPixels.size() / 4);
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

namespace {

// The node's local transform. An unturned node skips the sine and cosine: Affine::Make
// replaces them by exactly 1 and 0 then, and so does this.
Affine LocalOf(const Node& n) {
  if (n.rotation != 0.0f) return n.LocalTransform();
  const float cs = 1.0f, sn = 0.0f;
  return Affine{cs * n.scale.x, sn * n.scale.x, -sn * n.scale.y, cs * n.scale.y, n.position.x, n.position.y};
}

// Affine::Make(pos, {1, 1}, 0) without the trigonometry.
Affine TranslationOf(Vec2 pos) {
  const float cs = 1.0f, sn = 0.0f, one = 1.0f;
  return Affine{cs * one, sn * one, -sn * one, cs * one, pos.x, pos.y};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  return PixelRect{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// k / 255 in single precision, as the blend reads picture bytes.
struct Div255Table {
  float v[256];
  Div255Table() {
    for (int i = 0; i < 256; ++i) v[i] = i / 255.0f;
  }
};
const Div255Table kDiv255;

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

constexpr float kEps = 1e-3f;

// Everything about a quad that decides which picture pixel (if any) a framebuffer pixel takes.
// Across() answers for the quad's own left-to-right coordinate u, Down() for its top-to-bottom
// coordinate v; a pixel is drawn when both answer.
struct QuadMap {
  Vec2 size;
  int srcW, srcH;
  float sxScale, syScale;
  float fillAmount;
  FillMethod method;
  FillOrigin origin;
  bool sliced, flipX;
  SliceAxis sliceX, sliceY;

  // Picture column for u, or -1 when the pixel is not drawn.
  int Across(float u) const {
    if (u < -kEps) return -1;
    if (method == FillMethod::Horizontal) {
      float f = u / size.x;
      if (origin == FillOrigin::LeftOrBottom ? f >= fillAmount : 1.0f - f >= fillAmount) return -1;
    }
    float sxf;
    bool mirror = flipX;
    if (sliced) {
      // Slice in drawn units; a mirrored frame is sliced from the other side.
      float uf = u + kEps;
      if (flipX) uf = size.x - uf;
      if (uf < 0 || uf >= size.x) return -1;
      sxf = std::clamp(sliceX.Map(uf), 0.0f, srcW - kEps);
      mirror = false;
    } else {
      sxf = u * sxScale + kEps;
    }
    if (sxf < 0 || sxf >= srcW) return -1;
    int tx = static_cast<int>(sxf);
    if (mirror) tx = srcW - 1 - tx;
    return tx;
  }
  // Picture row for v, or -1.
  int Down(float v) const {
    if (v < -kEps) return -1;
    if (method == FillMethod::Vertical) {
      float f = 1.0f - v / size.y;  // 0 at the bottom
      if (origin == FillOrigin::LeftOrBottom ? f >= fillAmount : 1.0f - f >= fillAmount) return -1;
    }
    float syf;
    if (sliced) {
      float vf = v + kEps;
      if (vf < 0 || vf >= size.y) return -1;
      syf = std::clamp(sliceY.Map(vf), 0.0f, srcH - kEps);
    } else {
      syf = v * syScale + kEps;
    }
    if (syf < 0 || syf >= srcH) return -1;
    return static_cast<int>(syf);
  }
};

#if BF_RENDER_SSE2
// QuadMap's formulas four pixels at a time (not for nine-slice frames): the same operations in
// the same order, so the same numbers; a lane is drawn when its mask is all ones.
struct QuadMap4 {
  __m128 negEps, eps, zero, one, fill, sizeX, sizeY, sxs, sys, wF, hF;
  __m128i lastCol;
  bool fillH, fillV, fromRight, flip;
  explicit QuadMap4(const QuadMap& q)
      : negEps(_mm_set1_ps(-kEps)), eps(_mm_set1_ps(kEps)), zero(_mm_setzero_ps()), one(_mm_set1_ps(1.0f)),
        fill(_mm_set1_ps(q.fillAmount)), sizeX(_mm_set1_ps(q.size.x)), sizeY(_mm_set1_ps(q.size.y)),
        sxs(_mm_set1_ps(q.sxScale)), sys(_mm_set1_ps(q.syScale)), wF(_mm_set1_ps(static_cast<float>(q.srcW))),
        hF(_mm_set1_ps(static_cast<float>(q.srcH))), lastCol(_mm_set1_epi32(q.srcW - 1)),
        fillH(q.method == FillMethod::Horizontal), fillV(q.method == FillMethod::Vertical),
        fromRight(q.origin != FillOrigin::LeftOrBottom), flip(q.flipX) {}
  __m128 Across(__m128 u, __m128i& tx) const {
    __m128 ok = _mm_cmpge_ps(u, negEps);
    if (fillH) {
      __m128 f = _mm_div_ps(u, sizeX);
      if (fromRight) f = _mm_sub_ps(one, f);
      ok = _mm_and_ps(ok, _mm_cmplt_ps(f, fill));
    }
    const __m128 sxf = _mm_add_ps(_mm_mul_ps(u, sxs), eps);
    ok = _mm_and_ps(ok, _mm_and_ps(_mm_cmpge_ps(sxf, zero), _mm_cmplt_ps(sxf, wF)));
    tx = TruncLanes(sxf);
    if (flip) tx = _mm_sub_epi32(lastCol, tx);
    return ok;
  }
  __m128 Down(__m128 v, __m128i& ty) const {
    __m128 ok = _mm_cmpge_ps(v, negEps);
    if (fillV) {
      __m128 f = _mm_sub_ps(one, _mm_div_ps(v, sizeY));
      if (fromRight) f = _mm_sub_ps(one, f);
      ok = _mm_and_ps(ok, _mm_cmplt_ps(f, fill));
    }
    const __m128 syf = _mm_add_ps(_mm_mul_ps(v, sys), eps);
    ok = _mm_and_ps(ok, _mm_and_ps(_mm_cmpge_ps(syf, zero), _mm_cmplt_ps(syf, hF)));
    ty = TruncLanes(syf);
    return ok;
  }
};

inline __m128 Lanes(int first) { return _mm_cvtepi32_ps(_mm_setr_epi32(first, first + 1, first + 2, first + 3)); }
#endif

// How the picture's pixels reach the framebuffer.
struct Paint {
  const uint8_t* texels = nullptr;  // the sheet's pixels, null for a plain rectangle
  const SheetRuns* runs = nullptr;  // the sheet's runs when they match its picture
  float cr = 1, cg = 1, cb = 1, ca = 1;
  // Untinted and fully opaque: the integer blend, copies and skips apply.
  bool plainWhite = false;
  // Plain rectangle: its colour over anything (when fully opaque), else a table from the old
  // value of each channel to the new one.
  bool plainSolid = false;
  uint32_t plainWord = 0;
  uint8_t plainTable[3][256];
};

// The scratch lists of a quad: its drawn columns and rows with their picture offsets. Kept for
// the thread's life and only ever grown, so a steady frame allocates nothing.
// A stretched row's picture pixels are gathered once into `rowTex` and
// reused by every framebuffer row that shows the same picture row.
struct Scratch {
  std::vector<int> colX, colOff, rowY, rowOff;
  std::vector<uint8_t> rowTex;
  void Fit(int w, int h) {
    if (static_cast<int>(colX.size()) < w) {
      colX.resize(w), colOff.resize(w);
      rowTex.resize(static_cast<size_t>(w) * 4);
    }
    if (static_cast<int>(rowY.size()) < h) rowY.resize(h), rowOff.resize(h);
  }
};
Scratch& TheScratch() {
  thread_local Scratch s;
  return s;
}

// ---- blending, pixel by pixel ----

// The single-precision blend, exactly as written above.
inline void BlendFloat(uint8_t* d, const uint8_t* t, const Paint& p) {
  const float sa = kDiv255.v[t[3]];
  const float a = sa * p.ca;
  if (a <= 0.0f) return;
  const float ia = 1.0f - a;
#if BF_RENDER_SSE2
  const __m128i zero = _mm_setzero_si128();
  __m128i ti = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(Load32(t))), zero), zero);
  __m128i di = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(Load32(d))), zero), zero);
  __m128 s = _mm_div_ps(_mm_cvtepi32_ps(ti), _mm_set1_ps(255.0f));
  s = _mm_mul_ps(s, _mm_setr_ps(p.cr, p.cg, p.cb, 1.0f));
  s = _mm_mul_ps(s, _mm_set1_ps(255.0f));
  s = _mm_mul_ps(s, _mm_set1_ps(a));
  s = _mm_add_ps(s, _mm_mul_ps(_mm_cvtepi32_ps(di), _mm_set1_ps(ia)));
  s = _mm_add_ps(s, _mm_set1_ps(0.5f));
  __m128i r = TruncLanes(s);
  r = _mm_packus_epi16(_mm_packs_epi32(r, zero), zero);
  uint32_t out = static_cast<uint32_t>(_mm_cvtsi128_si32(r));
  out |= 0xFFu << 24;  // byte 3 (opacity) of the little-endian word
  Store32(d, out);
#else
  const float sr = kDiv255.v[t[0]], sg = kDiv255.v[t[1]], sb = kDiv255.v[t[2]];
  d[0] = static_cast<uint8_t>(sr * p.cr * 255.0f * a + d[0] * ia + 0.5f);
  d[1] = static_cast<uint8_t>(sg * p.cg * 255.0f * a + d[1] * ia + 0.5f);
  d[2] = static_cast<uint8_t>(sb * p.cb * 255.0f * a + d[2] * ia + 0.5f);
  d[3] = 255;
#endif
}

// The integer blend of an untinted, opaque quad.
inline void BlendWhite(uint8_t* d, const uint8_t* t) {
  const unsigned a = t[3];
  if (a == 0) return;
  if (a == 255) {
    std::memcpy(d, t, 4);
    return;
  }
  const unsigned ia = 255 - a;
  d[0] = static_cast<uint8_t>((t[0] * a + d[0] * ia + 127) / 255);
  d[1] = static_cast<uint8_t>((t[1] * a + d[1] * ia + 127) / 255);
  d[2] = static_cast<uint8_t>((t[2] * a + d[2] * ia + 127) / 255);
  d[3] = 255;
}

#if BF_RENDER_SSE2
// The integer blend of four pixels at once. A clear picture pixel leaves the framebuffer
// pixel as it was (opacity included); any other sets its opacity to 255.
inline __m128i BlendWhite4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i k255 = _mm_set1_epi16(255), k127 = _mm_set1_epi16(127);
  const __m128i kDiv = _mm_set1_epi16(static_cast<short>(0x8081));
  __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
  __m128i dl = _mm_unpacklo_epi8(d, zero), dh = _mm_unpackhi_epi8(d, zero);
  __m128i al = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sl, 0xFF), 0xFF);
  __m128i ah = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sh, 0xFF), 0xFF);
  // s*a + d*(255-a) + 127 stays below 65536; x / 255 == (x * 0x8081) >> 23 for 16-bit x.
  __m128i nl = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sl, al), _mm_mullo_epi16(dl, _mm_sub_epi16(k255, al))), k127);
  __m128i nh = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sh, ah), _mm_mullo_epi16(dh, _mm_sub_epi16(k255, ah))), k127);
  nl = _mm_srli_epi16(_mm_mulhi_epu16(nl, kDiv), 7);
  nh = _mm_srli_epi16(_mm_mulhi_epu16(nh, kDiv), 7);
  __m128i r = _mm_packus_epi16(nl, nh);
  const __m128i opacity = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  __m128i clear = _mm_cmpeq_epi32(_mm_and_si128(s, opacity), zero);
  return _mm_or_si128(r, _mm_andnot_si128(clear, opacity));
}
#endif

#if BF_RENDER_AVX2
bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

// BlendWhite4 on eight pixels.
BF_AVX2 inline __m256i BlendWhite8(__m256i s, __m256i d) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i k255 = _mm256_set1_epi16(255), k127 = _mm256_set1_epi16(127);
  const __m256i kDiv = _mm256_set1_epi16(static_cast<short>(0x8081));
  __m256i sl = _mm256_unpacklo_epi8(s, zero), sh = _mm256_unpackhi_epi8(s, zero);
  __m256i dl = _mm256_unpacklo_epi8(d, zero), dh = _mm256_unpackhi_epi8(d, zero);
  __m256i al = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sl, 0xFF), 0xFF);
  __m256i ah = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sh, 0xFF), 0xFF);
  __m256i nl = _mm256_add_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(sl, al), _mm256_mullo_epi16(dl, _mm256_sub_epi16(k255, al))), k127);
  __m256i nh = _mm256_add_epi16(
      _mm256_add_epi16(_mm256_mullo_epi16(sh, ah), _mm256_mullo_epi16(dh, _mm256_sub_epi16(k255, ah))), k127);
  nl = _mm256_srli_epi16(_mm256_mulhi_epu16(nl, kDiv), 7);
  nh = _mm256_srli_epi16(_mm256_mulhi_epu16(nh, kDiv), 7);
  __m256i r = _mm256_packus_epi16(nl, nh);
  const __m256i opacity = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  __m256i clear = _mm256_cmpeq_epi32(_mm256_and_si256(s, opacity), zero);
  return _mm256_or_si256(r, _mm256_andnot_si256(clear, opacity));
}

// The eight-pixel part of WhiteSpan; returns how many pixels it drew.
BF_AVX2 int WhiteSpan8(uint8_t* dst, const uint8_t* src, int n, int step) {
  int i = 0;
  if (step > 0) {
    for (; i + 8 <= n; i += 8) {
      __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i * 4));
      __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i * 4));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i * 4), BlendWhite8(s, d));
    }
  } else {
    const __m256i reverse = _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    for (; i + 8 <= n; i += 8) {
      __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src - (i + 7) * 4));
      s = _mm256_permutevar8x32_epi32(s, reverse);
      __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i * 4));
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i * 4), BlendWhite8(s, d));
    }
  }
  return i;
}
#endif

// ---- blending, along a row ----

// `n` picture pixels from `src`, one after the other (step +1) or mirrored (step -1, `src` is
// the first one drawn), onto `n` framebuffer pixels from `dst`.
void WhiteSpan(uint8_t* dst, const uint8_t* src, int n, int step) {
  int i = 0;
#if BF_RENDER_AVX2
  if (n >= 8 && HasAvx2()) i = WhiteSpan8(dst, src, n, step);
#endif
#if BF_RENDER_SSE2
  if (step > 0) {
    for (; i + 4 <= n; i += 4) {
      __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i * 4));
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i * 4));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * 4), BlendWhite4(s, d));
    }
  } else {
    for (; i + 4 <= n; i += 4) {
      __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src - (i + 3) * 4));
      s = _mm_shuffle_epi32(s, _MM_SHUFFLE(0, 1, 2, 3));
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i * 4));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i * 4), BlendWhite4(s, d));
    }
  }
#endif
  for (; i < n; ++i) BlendWhite(dst + i * 4, src + step * i * 4);
}

void SolidSpan(uint8_t* dst, const uint8_t* src, int n, int step) {
  if (step > 0) {
    if (n >= 16) CopyPixels(dst, src, static_cast<size_t>(n));
    else for (int i = 0; i < n; ++i) Store32(dst + i * 4, Load32(src + i * 4));
  } else {
    for (int i = 0; i < n; ++i) Store32(dst + i * 4, Load32(src - i * 4));
  }
}

// Tinted or faded blending along a run. A fully opaque quad's solid pixel ends the same
// whatever was under it, so a repeat of the last such picture pixel repeats its result.
struct FloatBlender {
  const Paint& p;
  const bool opaque = p.ca == 1.0f;
  uint32_t lastIn = 0, lastOut = 0;
  bool have = false;

  void operator()(uint8_t* d, const uint8_t* t) {
    if (opaque && t[3] == 255) {
      const uint32_t in = Load32(t);
      if (have && in == lastIn) {
        Store32(d, lastOut);
        return;
      }
      BlendFloat(d, t, p);
      lastIn = in, lastOut = Load32(d), have = true;
      return;
    }
    BlendFloat(d, t, p);
  }
};

// A tinted or faded run.
void FloatSpan(uint8_t* dst, const uint8_t* src, int n, int step, const Paint& p) {
  FloatBlender blend{p};
  for (int i = 0; i < n; ++i) blend(dst + i * 4, src + step * i * 4);
}

// A row of picture pixels that follow one another (step +1) or mirrored (step -1): `src` is the
// first one drawn and `lengths` (when known) its run lengths in the direction of the walk;
// clear runs are skipped and the rest drawn by kind.
void RunRow(uint8_t* dst, const uint8_t* src, const uint16_t* lengths, int n, int step, const Paint& p) {
  if (!lengths) {
    if (p.plainWhite) WhiteSpan(dst, src, n, step);
    else FloatSpan(dst, src, n, step, p);
    return;
  }
  int i = 0;
  while (i < n) {
    const uint8_t* t = src + step * i * 4;
    const int len = std::min<int>(lengths[step * i], n - i);
    const PixelKind kind = KindOfOpacity(t[3]);
    if (kind != PixelKind::Clear) {
      if (!p.plainWhite) FloatSpan(dst + i * 4, t, len, step, p);
      else if (kind == PixelKind::Solid) SolidSpan(dst + i * 4, t, len, step);
      else WhiteSpan(dst + i * 4, t, len, step);
    }
    i += len;
  }
}

// A row of picture pixels picked one by one: framebuffer column colX[k] takes picture pixel
// texRow + colOff[k].
void GatherRow(uint8_t* row, const int* colX, const int* colOff, int n, int texRow, const Paint& p) {
  const uint8_t* tex = p.texels + static_cast<size_t>(texRow) * 4;
  int k = 0;
  if (p.plainWhite) {
#if BF_RENDER_SSE2
    for (; k + 4 <= n; k += 4) {
      const uint32_t t0 = Load32(tex + colOff[k] * 4), t1 = Load32(tex + colOff[k + 1] * 4);
      const uint32_t t2 = Load32(tex + colOff[k + 2] * 4), t3 = Load32(tex + colOff[k + 3] * 4);
      if (((t0 | t1 | t2 | t3) >> 24) == 0) continue;  // all four clear
      __m128i s = _mm_setr_epi32(static_cast<int>(t0), static_cast<int>(t1), static_cast<int>(t2),
                                 static_cast<int>(t3));
      if (colX[k + 3] - colX[k] == 3) {
        uint8_t* d = row + colX[k] * 4;
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), BlendWhite4(s, dv));
      } else {
        alignas(16) uint32_t out[4];
        __m128i dv = _mm_setr_epi32(static_cast<int>(Load32(row + colX[k] * 4)), static_cast<int>(Load32(row + colX[k + 1] * 4)),
                                    static_cast<int>(Load32(row + colX[k + 2] * 4)), static_cast<int>(Load32(row + colX[k + 3] * 4)));
        _mm_store_si128(reinterpret_cast<__m128i*>(out), BlendWhite4(s, dv));
        for (int j = 0; j < 4; ++j) Store32(row + colX[k + j] * 4, out[j]);
      }
    }
#endif
    for (; k < n; ++k) BlendWhite(row + colX[k] * 4, tex + colOff[k] * 4);
    return;
  }
  FloatBlender blend{p};
  for (; k < n; ++k) {
    const uint8_t* t = tex + colOff[k] * 4;
    if (t[3] != 0) blend(row + colX[k] * 4, t);
  }
}

// A row of a plain rectangle.
void PlainRow(uint8_t* row, const int* colX, int n, bool contiguous, const Paint& p) {
  if (p.plainSolid) {
    if (contiguous) {
      FillPixels(row + colX[0] * 4, p.plainWord, static_cast<size_t>(n));
    } else {
      for (int k = 0; k < n; ++k) Store32(row + colX[k] * 4, p.plainWord);
    }
    return;
  }
  for (int k = 0; k < n; ++k) {
    uint8_t* d = row + colX[k] * 4;
    d[0] = p.plainTable[0][d[0]];
    d[1] = p.plainTable[1][d[1]];
    d[2] = p.plainTable[2][d[2]];
    d[3] = 255;
  }
}

#if BF_RENDER_AVX2
// One row of a turned, untinted, opaque quad, eight pixels at a time from `x` while eight fit
// before `xb`: QuadMap4's formulas on eight lanes, the picture pixels fetched in one gather (a
// lane that is not drawn reads as clear). Returns where it stopped.
BF_AVX2 int TurnedWhite8(uint8_t* row, int x, int xb, const Affine& inv, float cy, float halfW, const QuadMap& q,
                         const uint8_t* texels, int imgW, int srcX, int srcY) {
  const __m256 ia = _mm256_set1_ps(inv.a), ib = _mm256_set1_ps(inv.b);
  const __m256 kc = _mm256_set1_ps(inv.c * cy), kd = _mm256_set1_ps(inv.d * cy);
  const __m256 itx = _mm256_set1_ps(inv.tx), ity = _mm256_set1_ps(inv.ty);
  const __m256 hx = _mm256_set1_ps(q.size.x * 0.5f), hy = _mm256_set1_ps(q.size.y * 0.5f);
  const __m256 half = _mm256_set1_ps(0.5f), fbHalfW = _mm256_set1_ps(halfW);
  const __m256 negEps = _mm256_set1_ps(-kEps), eps = _mm256_set1_ps(kEps), zero = _mm256_setzero_ps();
  const __m256 one = _mm256_set1_ps(1.0f), fill = _mm256_set1_ps(q.fillAmount);
  const __m256 sizeX = _mm256_set1_ps(q.size.x), sizeY = _mm256_set1_ps(q.size.y);
  const __m256 sxs = _mm256_set1_ps(q.sxScale), sys = _mm256_set1_ps(q.syScale);
  const __m256 wF = _mm256_set1_ps(static_cast<float>(q.srcW)), hF = _mm256_set1_ps(static_cast<float>(q.srcH));
  const __m256i lastCol = _mm256_set1_epi32(q.srcW - 1), rowWidth = _mm256_set1_epi32(imgW);
  const __m256i firstRow = _mm256_set1_epi32(srcY), firstCol = _mm256_set1_epi32(srcX);
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const bool fromRight = q.origin != FillOrigin::LeftOrBottom;
  const int* base = reinterpret_cast<const int*>(texels);
  for (; x + 8 <= xb; x += 8) {
    const __m256 xs = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), steps));
    const __m256 cx = _mm256_sub_ps(_mm256_add_ps(xs, half), fbHalfW);
    const __m256 u = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(ia, cx), kc), itx), hx);
    const __m256 v = _mm256_sub_ps(hy, _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(ib, cx), kd), ity));
    __m256 ok = _mm256_and_ps(_mm256_cmp_ps(u, negEps, _CMP_GE_OQ), _mm256_cmp_ps(v, negEps, _CMP_GE_OQ));
    if (q.method == FillMethod::Horizontal) {
      __m256 f = _mm256_div_ps(u, sizeX);
      if (fromRight) f = _mm256_sub_ps(one, f);
      ok = _mm256_and_ps(ok, _mm256_cmp_ps(f, fill, _CMP_LT_OQ));
    } else if (q.method == FillMethod::Vertical) {
      __m256 f = _mm256_sub_ps(one, _mm256_div_ps(v, sizeY));
      if (fromRight) f = _mm256_sub_ps(one, f);
      ok = _mm256_and_ps(ok, _mm256_cmp_ps(f, fill, _CMP_LT_OQ));
    }
    const __m256 sxf = _mm256_add_ps(_mm256_mul_ps(u, sxs), eps);
    const __m256 syf = _mm256_add_ps(_mm256_mul_ps(v, sys), eps);
    ok = _mm256_and_ps(ok, _mm256_and_ps(_mm256_cmp_ps(sxf, zero, _CMP_GE_OQ), _mm256_cmp_ps(sxf, wF, _CMP_LT_OQ)));
    ok = _mm256_and_ps(ok, _mm256_and_ps(_mm256_cmp_ps(syf, zero, _CMP_GE_OQ), _mm256_cmp_ps(syf, hF, _CMP_LT_OQ)));
    if (_mm256_testz_ps(ok, ok)) continue;
    __m256i tx = _mm256_cvttps_epi32(sxf);
    if (q.flipX) tx = _mm256_sub_epi32(lastCol, tx);
    const __m256i ty = _mm256_cvttps_epi32(syf);
    const __m256i idx =
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_add_epi32(ty, firstRow), rowWidth), _mm256_add_epi32(firstCol, tx));
    const __m256i s = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), base, idx, _mm256_castps_si256(ok), 4);
    uint8_t* d = row + x * 4;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d),
                        BlendWhite8(s, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d))));
  }
  return x;
}
#endif

// Whether the drawn columns are side by side and take picture pixels one after the other
// (step +1) or mirrored (step -1).
bool Contiguous(const int* colX, const int* colOff, int n, int& step) {
  step = 1;
  if (n <= 1) return n == 1;
  step = colOff[1] - colOff[0];
  if (step != 1 && step != -1) return false;
  for (int k = 1; k < n; ++k)
    if (colX[k] != colX[0] + k || colOff[k] != colOff[0] + step * k) return false;
  return true;
}

bool Finite(const Affine& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace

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

void Renderer::DrawNode(const Node& n, const Affine& parent, float alpha, PixelRect clip) {
  if (!n.active) return;
  Affine m = parent * LocalOf(n);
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

namespace {

// The next code point of UTF-8 text from byte `i` (moved past it); invalid bytes read as
// U+FFFD one at a time, as DecodeUtf8 reads them.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += len;
  return cp;
}

}  // namespace

void Renderer::DrawText(const Node& n, const Affine& m, float alpha, const PixelRect& clip) {
  const TextComponent& t = *n.text;
  const Font* font = Font::For(t.face);
  if (!font) return;
  const int cellH = font->CellHeight();
  // Lines split at '\n' (a byte that is never part of a longer UTF-8 sequence), read straight
  // from the text so that drawing allocates nothing.
  const std::string_view all(t.text);
  size_t lineCount = 1;
  for (char ch : all)
    if (ch == '\n') ++lineCount;
  Color col = t.color;
  col.a *= alpha;
  const Sheet* atlas = font->Atlas();
  float total = static_cast<float>(lineCount * t.lineHeight);
  float top = std::floor(total * 0.5f);
  size_t start = 0;
  for (size_t li = 0; li < lineCount; ++li) {
    size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    const std::string_view line = all.substr(start, end - start);
    start = end + 1;
    int w = 0;
    for (size_t i = 0; i < line.size();)
      if (const Glyph* g = font->Find(NextCodePoint(line, i))) w += g->advance;
    float x = t.align == TextAlign::Left ? 0.0f : t.align == TextAlign::Right ? -static_cast<float>(w)
                                                                            : -std::floor(w * 0.5f);
    float yCentre = top - static_cast<float>(li * t.lineHeight) - cellH * 0.5f;
    for (size_t i = 0; i < line.size();) {
      const Glyph* g = font->Find(NextCodePoint(line, i));
      if (!g) continue;
      if (g->advance > 0 && g->cell >= 0 && g->cell < atlas->Count()) {
        Affine gm = m * TranslationOf({x + g->advance * 0.5f, yCentre});
        int sx = (g->cell % atlas->columns) * atlas->cellW;
        int sy = (g->cell / atlas->columns) * atlas->cellH;
        DrawQuad(gm, {static_cast<float>(g->advance), static_cast<float>(cellH)}, atlas, sx, sy, g->advance,
                 cellH, col, nullptr, false, clip);
      }
      x += static_cast<float>(g->advance);
    }
  }
}

void Renderer::DrawQuad(const Affine& m, Vec2 size, const Sheet* sheet, int srcX, int srcY, int srcW, int srcH,
                        Color color, const ImageComponent* img, bool flipX, const PixelRect& clip) {
  if (size.x <= 0 || size.y <= 0 || color.a <= 0.0f) return;
  if (m.Det() == 0.0f) return;
  PixelRect r = Intersect(Intersect(BoundsOf(m, size), clip), PixelRect{0, 0, mFb.Width(), mFb.Height()});
  if (r.x0 >= r.x1 || r.y0 >= r.y1) return;
  const Affine inv = m.Inverse();
  const float halfW = mFb.Width() * 0.5f, halfH = mFb.Height() * 0.5f;
  float fillAmount = 1.0f;
  FillMethod method = FillMethod::None;
  FillOrigin origin = FillOrigin::LeftOrBottom;
  if (img && img->fillMethod != FillMethod::None) {
    fillAmount = std::clamp(img->fillAmount, 0.0f, 1.0f);
    method = img->fillMethod;
    origin = img->fillOrigin;
    if (fillAmount <= 0.0f) return;
  }
  const QuadMap q{size,
                  srcW,
                  srcH,
                  srcW / size.x,
                  srcH / size.y,
                  fillAmount,
                  method,
                  origin,
                  sheet && img && img->Sliced(),
                  flipX,
                  SliceAxis(img ? img->sliceLeft : 0, img ? img->sliceRight : 0, size.x, srcW),
                  SliceAxis(img ? img->sliceTop : 0, img ? img->sliceBottom : 0, size.y, srcH)};

  Paint p;
  p.cr = std::clamp(color.r, 0.f, 1.f), p.cg = std::clamp(color.g, 0.f, 1.f);
  p.cb = std::clamp(color.b, 0.f, 1.f), p.ca = std::clamp(color.a, 0.f, 1.f);
  int imgW = 0;
  if (sheet) {
    p.texels = sheet->image.pixels.data();
    imgW = sheet->image.width;
    if (sheet->runs && sheet->runs->Matches(sheet->image)) p.runs = sheet->runs.get();
    p.plainWhite = p.cr == 1.0f && p.cg == 1.0f && p.cb == 1.0f && p.ca == 1.0f;
  } else {
    // A plain rectangle is the blend with a picture byte of 255: each channel's result
    // depends on its old value alone.
    const float a = p.ca;
    if (!(a > 0.0f)) return;
    const float ia = 1.0f - a;
    const float src[3] = {1.0f * p.cr * 255.0f * a, 1.0f * p.cg * 255.0f * a, 1.0f * p.cb * 255.0f * a};
    if (a == 1.0f) {
      p.plainSolid = true;
      uint8_t bytes[4];
      for (int c = 0; c < 3; ++c) bytes[c] = static_cast<uint8_t>(src[c] + 0 * ia + 0.5f);
      bytes[3] = 255;
      std::memcpy(&p.plainWord, bytes, 4);
    } else {
      for (int c = 0; c < 3; ++c)
        for (int d = 0; d < 256; ++d) p.plainTable[c][d] = static_cast<uint8_t>(src[c] + d * ia + 0.5f);
    }
  }

  uint8_t* px = mFb.Pixels();
  const size_t stride = static_cast<size_t>(mFb.Width()) * 4;
  Scratch& sc = TheScratch();
  sc.Fit(mFb.Width(), mFb.Height());
  int* colX = sc.colX.data();
  int* colOff = sc.colOff.data();
  int* rowY = sc.rowY.data();
  int* rowOff = sc.rowOff.data();

  const bool finite = Finite(inv);
  const bool upright = finite && inv.b == 0.0f && inv.c == 0.0f;
  const bool rightAngle = finite && inv.a == 0.0f && inv.d == 0.0f;
#if BF_RENDER_SSE2
  const QuadMap4 q4(q);
  const __m128 half = _mm_set1_ps(0.5f), fbHalfW = _mm_set1_ps(halfW), fbHalfH = _mm_set1_ps(halfH);
  const __m128 hx = _mm_set1_ps(size.x * 0.5f), hy = _mm_set1_ps(size.y * 0.5f);
  alignas(16) int lane[4];
#endif
  if (upright || rightAngle) {
    // Each framebuffer column decides one quad coordinate and each row the other: the cross
    // term of the inverse is an exact zero, so a representative row or column gives the very
    // numbers of every one.
    const float cx0 = (r.x0 + 0.5f) - halfW;
    const float cy0 = halfH - (r.y0 + 0.5f);
    int nc = 0, nr = 0;
    int x = r.x0, y = r.y0;
#if BF_RENDER_SSE2
    if (upright && !q.sliced) {
      const __m128 ia = _mm_set1_ps(inv.a), kc = _mm_set1_ps(inv.c * cy0), itx = _mm_set1_ps(inv.tx);
      for (; x + 4 <= r.x1; x += 4) {
        const __m128 cx = _mm_sub_ps(_mm_add_ps(Lanes(x), half), fbHalfW);
        const __m128 u = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(ia, cx), kc), itx), hx);
        __m128i tx;
        const int mask = _mm_movemask_ps(q4.Across(u, tx));
        if (!mask) continue;
        _mm_store_si128(reinterpret_cast<__m128i*>(lane), tx);
        for (int l = 0; l < 4; ++l)
          if (mask & (1 << l)) colX[nc] = x + l, colOff[nc] = srcX + lane[l], ++nc;
      }
      const __m128 kb = _mm_set1_ps(inv.b * cx0), id = _mm_set1_ps(inv.d), ity = _mm_set1_ps(inv.ty);
      for (; y + 4 <= r.y1; y += 4) {
        const __m128 cy = _mm_sub_ps(fbHalfH, _mm_add_ps(Lanes(y), half));
        const __m128 v = _mm_sub_ps(hy, _mm_add_ps(_mm_add_ps(kb, _mm_mul_ps(id, cy)), ity));
        __m128i ty;
        const int mask = _mm_movemask_ps(q4.Down(v, ty));
        if (!mask) continue;
        _mm_store_si128(reinterpret_cast<__m128i*>(lane), ty);
        for (int l = 0; l < 4; ++l)
          if (mask & (1 << l)) rowY[nr] = y + l, rowOff[nr] = (srcY + lane[l]) * imgW, ++nr;
      }
    }
#endif
    for (; x < r.x1; ++x) {
      const float cx = (x + 0.5f) - halfW;
      int off;
      if (upright) {
        const float lx = inv.a * cx + inv.c * cy0 + inv.tx;
        const int tx = q.Across(lx + size.x * 0.5f);
        off = tx < 0 ? -1 : srcX + tx;
      } else {
        const float ly = inv.b * cx + inv.d * cy0 + inv.ty;
        const int ty = q.Down(size.y * 0.5f - ly);
        off = ty < 0 ? -1 : (srcY + ty) * imgW;
      }
      if (off < 0) continue;
      colX[nc] = x, colOff[nc] = off, ++nc;
    }
    if (nc == 0) return;
    for (; y < r.y1; ++y) {
      const float cy = halfH - (y + 0.5f);
      int off;
      if (upright) {
        const float ly = inv.b * cx0 + inv.d * cy + inv.ty;
        const int ty = q.Down(size.y * 0.5f - ly);
        off = ty < 0 ? -1 : (srcY + ty) * imgW;
      } else {
        const float lx = inv.a * cx0 + inv.c * cy + inv.tx;
        const int tx = q.Across(lx + size.x * 0.5f);
        off = tx < 0 ? -1 : srcX + tx;
      }
      if (off < 0) continue;
      rowY[nr] = y, rowOff[nr] = off, ++nr;
    }
    if (nr == 0) return;
    int step = 1;
    const bool contiguous = Contiguous(colX, colOff, nc, step);
    const bool sideBySide = colX[nc - 1] - colX[0] == nc - 1;
    if (!p.texels) {
      for (int j = 0; j < nr; ++j) PlainRow(px + rowY[j] * stride, colX, nc, sideBySide, p);
    } else if (contiguous) {
      // Picture pixels one after the other: straight from the sheet, with its runs.
      const uint16_t* lengths = p.runs ? (step > 0 ? p.runs->forward.data() : p.runs->backward.data()) : nullptr;
      for (int j = 0; j < nr; ++j) {
        const int texel = rowOff[j] + colOff[0];
        RunRow(px + rowY[j] * stride + colX[0] * 4, p.texels + static_cast<size_t>(texel) * 4,
               lengths ? lengths + texel : nullptr, nc, step, p);
      }
    } else if (sideBySide) {
      // Stretched: each picture row is gathered once for all the framebuffer rows that show
      // it; a gathered row that is all clear is skipped and one that is all solid copied.
      uint8_t* tex = sc.rowTex.data();
      int gathered = -1;
      unsigned anyOpacity = 0, allOpacity = 255;
      for (int j = 0; j < nr; ++j) {
        if (j == 0 || rowOff[j] != gathered) {
          gathered = rowOff[j];
          const uint8_t* from = p.texels + static_cast<size_t>(gathered) * 4;
          anyOpacity = 0, allOpacity = 255;
          for (int k = 0; k < nc; ++k) {
            const uint8_t* t = from + colOff[k] * 4;
            Store32(tex + k * 4, Load32(t));
            anyOpacity |= t[3], allOpacity &= t[3];
          }
        }
        if (anyOpacity == 0) continue;
        uint8_t* dst = px + rowY[j] * stride + colX[0] * 4;
        if (allOpacity == 255 && p.plainWhite) SolidSpan(dst, tex, nc, 1);
        else RunRow(dst, tex, nullptr, nc, 1, p);
      }
    } else {
      for (int j = 0; j < nr; ++j) GatherRow(px + rowY[j] * stride, colX, colOff, nc, rowOff[j], p);
    }
    return;
  }

  // Turned by another angle: every pixel maps on its own. Along a row each test is monotone
  // (u and v move one way, and rounding keeps their order), so the drawn pixels of a row are
  // one stretch; the stretch is bracketed from the exact lines, a little wide, and the exact
  // formulas are only worked out inside.
  // The margin covers the rounding of the single-precision formulas many times over.
  const double reach = std::max(std::fabs(r.x0 + 0.5 - halfW), std::fabs(r.x1 + 0.5 - halfW));
  const double height = std::max(std::fabs(halfH - (r.y0 + 0.5)), std::fabs(halfH - (r.y1 + 0.5)));
  const double mag = (std::fabs(inv.a) + std::fabs(inv.b)) * reach + (std::fabs(inv.c) + std::fabs(inv.d)) * height +
                     std::fabs(inv.tx) + std::fabs(inv.ty) + size.x + size.y;
  const double margin = 1.0 + mag * 1e-5;
  const double uLo = -margin, uHi = size.x + margin;
  const double vLo = -margin, vHi = size.y + margin;
  for (int y = r.y0; y < r.y1; ++y) {
    const float cy = halfH - (y + 0.5f);
    int xa = r.x0, xb = r.x1;
    if (finite) {
      // u(x) = du * x + u0 and v(x) = dv * x + v0 in exact arithmetic.
      const double du = inv.a, dv = -static_cast<double>(inv.b);
      const double u0 = inv.a * (0.5 - halfW) + static_cast<double>(inv.c) * cy + inv.tx + size.x * 0.5;
      const double v0 = size.y * 0.5 - (inv.b * (0.5 - halfW) + static_cast<double>(inv.d) * cy + inv.ty);
      double lo = r.x0 - 2.0, hi = r.x1 + 2.0;
      auto narrow = [&](double d, double o, double a, double b) {
        if (d == 0.0) {
          if (o < a || o > b) lo = hi + 1;
          return;
        }
        double e0 = (a - o) / d, e1 = (b - o) / d;
        if (e0 > e1) std::swap(e0, e1);
        lo = std::max(lo, e0);
        hi = std::min(hi, e1);
      };
      narrow(du, u0, uLo, uHi);
      narrow(dv, v0, vLo, vHi);
      if (!(lo <= hi)) continue;
      xa = std::max(r.x0, static_cast<int>(std::floor(lo)) - 1);
      xb = std::min(r.x1, static_cast<int>(std::ceil(hi)) + 2);
      if (xa >= xb) continue;
    }
    uint8_t* row = px + y * stride;
    int nc = 0;
    int x = xa;
#if BF_RENDER_AVX2
    if (finite && !q.sliced && p.plainWhite && HasAvx2())
      x = TurnedWhite8(row, x, xb, inv, cy, halfW, q, p.texels, imgW, srcX, srcY);
#endif
#if BF_RENDER_SSE2
    if (finite && !q.sliced) {
      const __m128 ia = _mm_set1_ps(inv.a), ib = _mm_set1_ps(inv.b);
      const __m128 kc = _mm_set1_ps(inv.c * cy), kd = _mm_set1_ps(inv.d * cy);
      const __m128 itx = _mm_set1_ps(inv.tx), ity = _mm_set1_ps(inv.ty);
      alignas(16) int txs[4], tys[4];
      for (; x + 4 <= xb; x += 4) {
        const __m128 cx = _mm_sub_ps(_mm_add_ps(Lanes(x), half), fbHalfW);
        const __m128 u = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(ia, cx), kc), itx), hx);
        const __m128 v = _mm_sub_ps(hy, _mm_add_ps(_mm_add_ps(_mm_mul_ps(ib, cx), kd), ity));
        __m128i tx, ty;
        const __m128 okU = q4.Across(u, tx);
        const int mask = _mm_movemask_ps(_mm_and_ps(okU, q4.Down(v, ty)));
        if (!mask) continue;
        _mm_store_si128(reinterpret_cast<__m128i*>(txs), tx);
        _mm_store_si128(reinterpret_cast<__m128i*>(tys), ty);
        if (p.plainWhite) {
          // Straight into the framebuffer: a lane that is not drawn reads as a clear pixel,
          // which leaves its framebuffer pixel as it was.
          uint32_t t[4];
          for (int l = 0; l < 4; ++l)
            t[l] = (mask & (1 << l))
                       ? Load32(p.texels + (static_cast<size_t>(srcY + tys[l]) * imgW + srcX + txs[l]) * 4)
                       : 0;
          const __m128i s = _mm_setr_epi32(static_cast<int>(t[0]), static_cast<int>(t[1]), static_cast<int>(t[2]),
                                           static_cast<int>(t[3]));
          uint8_t* d = row + x * 4;
          _mm_storeu_si128(reinterpret_cast<__m128i*>(d),
                           BlendWhite4(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(d))));
          continue;
        }
        for (int l = 0; l < 4; ++l)
          if (mask & (1 << l)) colX[nc] = x + l, colOff[nc] = (srcY + tys[l]) * imgW + srcX + txs[l], ++nc;
      }
    }
#endif
    for (; x < xb; ++x) {
      const float cx = (x + 0.5f) - halfW;
      const float lx = inv.a * cx + inv.c * cy + inv.tx;
      const float ly = inv.b * cx + inv.d * cy + inv.ty;
      const int tx = q.Across(lx + size.x * 0.5f);
      if (tx < 0) continue;
      const int ty = q.Down(size.y * 0.5f - ly);
      if (ty < 0) continue;
      colX[nc] = x, colOff[nc] = (srcY + ty) * imgW + srcX + tx, ++nc;
    }
    if (nc == 0) continue;
    if (!p.texels) PlainRow(row, colX, nc, false, p);
    else GatherRow(row, colX, colOff, nc, 0, p);
  }
}

}  // namespace bf
