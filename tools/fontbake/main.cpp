// fontbake: renders the pixel fonts without anti-aliasing.
//
//   fontbake atlas FONT.ttf OUT.png OUT.txt
//       the text atlas of labels: every glyph the font has in 8 x 8 cells, 64 a row, white on
//       transparent, and the glyph list "<codepoint hex> <cell> <advance px>" per line
//   fontbake sheet FONT.ttf font_6x8|font_8x9 OUT.png
//       the letters, digits, punctuation and half-width katakana of a bitmap-font sheet at their
//       glyph numbers, 16 cells a row; the mark glyphs are drawn by hand and added by pixbake
//   fontbake kana FONT.ttf plain|outlined OUT.png
//       the wide-kana sheet of bitmap-font lines: for every half-width kana its full-width
//       katakana, plain, voiced and semi-voiced (presentation/WideKana.h), 16 cells a row;
//       "plain" in 8 x 8 cells beside font_6x8, "outlined" with a one-dot ink outline in 10 x 10
//       cells beside font_8x9
//   fontbake body FULL.pcf HALF.pcf TEXTS.txt OUT.png OUT.txt
//       the atlas of Japanese body text (balloons, message windows): a 12-dot bitmap face whose
//       full-width glyphs come from FULL (a JIS X 0208 font, its codes read through EUC-JP) and
//       whose half-width Latin comes from HALF (ISO 8859-1), in 12 x 13 cells, 32 a row, white
//       on transparent, with a glyph list like the label atlas's. Only what the game can show
//       is baked: printable ASCII, the kana, the full-width Latin forms, the JIS punctuation
//       and marks, and every other character that a file named in TEXTS (one path a line)
//       holds; a character of the texts that the face lacks is named and left out.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "presentation/AsciiMaster.h"
#include "presentation/WideKana.h"
#include "tools/pixbake/ArtCatalog.h"
#include "tools/pixbake/PalettePng.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPixelSize = 8;

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> px;
  void Resize(int w, int h) {
    width = w, height = h;
    px.assign(static_cast<size_t>(w) * h * 4, 0);
  }
  void Set(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
  }
  uint8_t Alpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return px[(static_cast<size_t>(y) * width + x) * 4 + 3];
  }
};

bool Save(const std::string& path, const Image& img) {
  return palpng::Save(path, img.width, img.height, img.px.data());
}

// One rendered glyph: an 8 x 8 grid of set pixels on the font's baseline, and its advance.
struct Bitmap {
  bool on[kPixelSize][kPixelSize] = {};
  int advance = 0;
  bool Empty() const {
    for (const auto& row : on)
      for (bool b : row)
        if (b) return false;
    return true;
  }
};

// Renders a glyph without anti-aliasing into a grid of set pixels (`out.on`, rows from the
// top, the baseline `ascender` rows down) and its advance, clipped to the grid.
template <class Grid>
bool RenderMono(FT_Face face, FT_UInt glyphIndex, int ascender, Grid& out) {
  constexpr int kRows = static_cast<int>(std::size(Grid{}.on));
  constexpr int kCols = static_cast<int>(std::size(Grid{}.on[0]));
  if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return false;
  FT_GlyphSlot slot = face->glyph;
  if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO && slot->bitmap.rows > 0) return false;
  out = Grid{};
  out.advance = std::clamp(static_cast<int>(slot->advance.x >> 6), 0, kCols);
  const FT_Bitmap& bm = slot->bitmap;
  for (unsigned y = 0; y < bm.rows; ++y)
    for (unsigned x = 0; x < bm.width; ++x) {
      const unsigned char* row = bm.buffer + static_cast<long>(y) * bm.pitch;
      if (!(row[x >> 3] & (0x80 >> (x & 7)))) continue;
      int px = slot->bitmap_left + static_cast<int>(x);
      int py = ascender - slot->bitmap_top + static_cast<int>(y);
      if (px >= 0 && px < kCols && py >= 0 && py < kRows) out.on[py][px] = true;
    }
  return true;
}

class Face {
 public:
  bool Open(const std::string& path) {
    if (FT_Init_FreeType(&mLib)) return false;
    if (FT_New_Face(mLib, path.c_str(), 0, &mFace)) return false;
    if (FT_Set_Pixel_Sizes(mFace, 0, kPixelSize)) return false;
    mAscender = static_cast<int>(mFace->size->metrics.ascender >> 6);
    return true;
  }
  ~Face() {
    if (mFace) FT_Done_Face(mFace);
    if (mLib) FT_Done_FreeType(mLib);
  }
  FT_Face Get() const { return mFace; }

  bool Render(FT_UInt glyphIndex, Bitmap& out) const { return RenderMono(mFace, glyphIndex, mAscender, out); }

 private:
  FT_Library mLib = nullptr;
  FT_Face mFace = nullptr;
  int mAscender = 0;
};

int Atlas(const std::string& ttf, const std::string& pngPath, const std::string& listPath) {
  Face face;
  if (!face.Open(ttf)) {
    std::cerr << "fontbake: cannot open " << ttf << "\n";
    return 1;
  }
  // Every mapped code point; code points sharing one glyph share its cell.
  std::vector<std::pair<FT_ULong, FT_UInt>> codes;
  FT_UInt gi = 0;
  for (FT_ULong c = FT_Get_First_Char(face.Get(), &gi); gi != 0; c = FT_Get_Next_Char(face.Get(), c, &gi))
    codes.push_back({c, gi});
  std::map<FT_UInt, std::pair<int, Bitmap>> cells;  // glyph index -> cell, bitmap
  std::vector<std::tuple<FT_ULong, int, int>> list;
  for (const auto& [code, glyph] : codes) {
    auto it = cells.find(glyph);
    if (it == cells.end()) {
      Bitmap bm;
      if (!face.Render(glyph, bm)) continue;
      it = cells.emplace(glyph, std::make_pair(static_cast<int>(cells.size()), bm)).first;
    }
    list.emplace_back(code, it->second.first, it->second.second.advance);
  }
  const int perRow = 64;
  int count = static_cast<int>(cells.size());
  Image img;
  img.Resize(perRow * kPixelSize, std::max(1, (count + perRow - 1) / perRow) * kPixelSize);
  for (const auto& [glyph, cb] : cells) {
    const auto& [cell, bm] = cb;
    int ox = (cell % perRow) * kPixelSize, oy = (cell / perRow) * kPixelSize;
    for (int y = 0; y < kPixelSize; ++y)
      for (int x = 0; x < kPixelSize; ++x)
        if (bm.on[y][x]) img.Set(ox + x, oy + y, 255, 255, 255, 255);
  }
  if (!Save(pngPath, img)) {
    std::cerr << "fontbake: cannot write " << pngPath << "\n";
    return 1;
  }
  std::ofstream out(listPath + ".tmp");
  out << "# misaki gothic 8px: <codepoint hex> <cell index> <advance px>; cells 8x8, 64 a row\n";
  for (const auto& [code, cell, adv] : list) {
    char line[64];
    std::snprintf(line, sizeof line, "%04lX %d %d\n", static_cast<unsigned long>(code), cell, adv);
    out << line;
  }
  out.close();
  std::error_code ec;
  fs::rename(listPath + ".tmp", listPath, ec);
  if (!out || ec) {
    std::cerr << "fontbake: cannot write " << listPath << "\n";
    return 1;
  }
  return 0;
}

// One-dot ink outline (palette key 0) round every white dot of the cell at (cx0, cy0).
void Outline(Image& img, int cx0, int cy0, int cw, int ch) {
  std::vector<std::pair<int, int>> ring;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      if (img.Alpha(cx0 + x, cy0 + y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= cw || ny >= ch) continue;
          near = img.Alpha(cx0 + nx, cy0 + ny) == 255 &&
                 img.px[((static_cast<size_t>(cy0 + ny) * img.width) + cx0 + nx) * 4] == 255;
        }
      if (near) ring.push_back({cx0 + x, cy0 + y});
    }
  for (auto [x, y] : ring) img.Set(x, y, 0x14, 0x0f, 0x1c, 255);
}

// Glyph sheets. font_6x8: the 4-dot-wide misaki glyph in white, one column in from the left,
// drawn 5 apart. font_8x9: the same glyph in white with a one-dot ink outline, drawn 4 apart so
// that the outlines of neighbours overlap; it reads on any background (damage numbers).
int Sheet(const std::string& ttf, const std::string& name, const std::string& pngPath) {
  artcat::SheetInfo sheet = artcat::DescribeSheet(name);
  if (sheet.kind != artcat::Kind::GLYPH) {
    std::cerr << "fontbake: " << name << " is not a glyph sheet\n";
    return 2;
  }
  bool outlined = name == "font_8x9";
  Face face;
  if (!face.Open(ttf)) {
    std::cerr << "fontbake: cannot open " << ttf << "\n";
    return 1;
  }
  auto entries = artcat::Entries(sheet);
  int count = artcat::MinimumCount(entries);
  const int cols = 16, cw = sheet.cellW, ch = sheet.cellH;
  Image img;
  img.Resize(cols * cw, (count + cols - 1) / cols * ch);
  int missing = 0;
  for (const auto& [text, glyphNo] : AsciiMaster::CHAR_MAP()) {
    char32_t c = artcat::detail::Decode(text);
    if (c == U' ' || artcat::detail::GlyphMeaning(c)) continue;
    FT_UInt gi = FT_Get_Char_Index(face.Get(), c);
    Bitmap bm;
    if (gi == 0 || !face.Render(gi, bm) || bm.Empty()) {
      std::cerr << "fontbake: the font has no glyph for U+" << std::hex << static_cast<unsigned>(c) << std::dec
                << "\n";
      ++missing;
      continue;
    }
    int ox = (glyphNo % cols) * cw + (outlined ? 2 : 1), oy = (glyphNo / cols) * ch + (outlined ? 1 : 0);
    for (int y = 0; y < kPixelSize; ++y)
      for (int x = 0; x < kPixelSize; ++x)
        if (bm.on[y][x]) img.Set(ox + x, oy + y, 255, 255, 255, 255);
    if (outlined) Outline(img, (glyphNo % cols) * cw, (glyphNo / cols) * ch, cw, ch);
  }
  if (!Save(pngPath, img)) {
    std::cerr << "fontbake: cannot write " << pngPath << "\n";
    return 1;
  }
  return missing ? 1 : 0;
}

int Kana(const std::string& ttf, const std::string& look, const std::string& pngPath) {
  if (look != "plain" && look != "outlined") {
    std::cerr << "fontbake: the kana look is plain or outlined, not " << look << "\n";
    return 2;
  }
  const bool outlined = look == "outlined";
  Face face;
  if (!face.Open(ttf)) {
    std::cerr << "fontbake: cannot open " << ttf << "\n";
    return 1;
  }
  const int cols = 16, cell = outlined ? kPixelSize + 2 : kPixelSize, inset = outlined ? 1 : 0;
  Image img;
  img.Resize(cols * cell, (WideKana::CELLS + cols - 1) / cols * cell);
  int missing = 0;
  for (int32_t f = 0; f < WideKana::FORMS; ++f) {
    const char32_t half = WideKana::FIRST + static_cast<char32_t>(f);
    for (WideKana::VOICE v : {WideKana::PLAIN, WideKana::VOICED, WideKana::SEMI_VOICED}) {
      const char32_t full = WideKana::FullForm(half, v);
      if (!full) continue;
      FT_UInt gi = FT_Get_Char_Index(face.Get(), full);
      Bitmap bm;
      if (gi == 0 || !face.Render(gi, bm) || bm.Empty()) {
        std::cerr << "fontbake: the font has no glyph for U+" << std::hex << static_cast<unsigned>(full) << std::dec
                  << "\n";
        ++missing;
        continue;
      }
      const int32_t c = WideKana::Cell(half, v);
      const int ox = (c % cols) * cell, oy = (c / cols) * cell;
      for (int y = 0; y < kPixelSize; ++y)
        for (int x = 0; x < kPixelSize; ++x)
          if (bm.on[y][x]) img.Set(ox + inset + x, oy + inset + y, 255, 255, 255, 255);
      if (outlined) Outline(img, ox, oy, cell, cell);
    }
  }
  if (!Save(pngPath, img)) {
    std::cerr << "fontbake: cannot write " << pngPath << "\n";
    return 1;
  }
  return missing ? 1 : 0;
}


// ---- The body face ---------------------------------------------------------------------------

constexpr int kBodyCellW = 12;
constexpr int kBodyCellH = 13;
constexpr int kBodyPerRow = 32;

// One glyph of a bitmap face in a 12 x 13 cell: rows from the face's ascender down.
struct BodyBitmap {
  bool on[kBodyCellH][kBodyCellW] = {};
  int advance = 0;
};

class BitmapFace {
 public:
  ~BitmapFace() {
    if (mFace) FT_Done_Face(mFace);
    if (mLib) FT_Done_FreeType(mLib);
  }
  bool Open(const std::string& path) {
    if (FT_Init_FreeType(&mLib) || FT_New_Face(mLib, path.c_str(), 0, &mFace)) return false;
    // A bitmap face has its one strike; FreeType sets no charmap for a non-Unicode one.
    if (mFace->num_fixed_sizes > 0 && FT_Select_Size(mFace, 0)) return false;
    if (!mFace->charmap && mFace->num_charmaps > 0 && FT_Set_Charmap(mFace, mFace->charmaps[0])) return false;
    const char* encoding = nullptr;
    const char* registry = nullptr;
    if (FT_Get_BDF_Charset_ID(mFace, &encoding, &registry) == 0 && registry)
      mJis = strncasecmp(registry, "jisx0208", 8) == 0;
    mAscender = static_cast<int>(mFace->size->metrics.ascender >> 6);
    return true;
  }
  bool Jis() const { return mJis; }
  FT_Face Get() const { return mFace; }
  bool Render(FT_UInt glyphIndex, BodyBitmap& out) const { return RenderMono(mFace, glyphIndex, mAscender, out); }

 private:
  FT_Library mLib = nullptr;
  FT_Face mFace = nullptr;
  int mAscender = 0;
  bool mJis = false;
};

// The Unicode character of a JIS X 0208 code (row and cell in 0x21..0x7E), through the C
// library's EUC-JP converter; 0 when it has none.
char32_t JisToUnicode(iconv_t cd, unsigned jis) {
  char in[2] = {static_cast<char>(((jis >> 8) & 0x7F) | 0x80), static_cast<char>((jis & 0x7F) | 0x80)};
  char out[8] = {};
  char* ip = in;
  char* op = out;
  size_t il = sizeof in, ol = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1) || op - out != 4) return 0;
  char32_t c = 0;
  std::memcpy(&c, out, 4);
  return c;
}

// Characters the game writes in one Unicode form and JIS X 0208 holds in another.
constexpr std::pair<char32_t, char32_t> kBodyAliases[] = {
    {U'\uFF5E', U'\u301C'},  // fullwidth tilde: the wave dash
    {U'\u2225', U'\u2016'},  // parallel: the double vertical line
    {U'\uFF0D', U'\u2212'},  // fullwidth hyphen-minus: the minus sign
    {U'\u2014', U'\u2015'},  // em dash: the horizontal bar
    {U'\uFFE0', U'\u00A2'}, {U'\uFFE1', U'\u00A3'}, {U'\uFFE2', U'\u00AC'},
};

// Characters the texts write that the face has no glyph for, drawn here in its style: the
// circled digits of the ending page's list ('#' a dot; rows 0 to 10 as the face's kanji).
struct BodyExtra {
  char32_t code;
  const char* rows[11];
};
constexpr BodyExtra kBodyExtras[] = {
    {U'\u2460',
     {"...#####...", ".##.....##.", ".#...#...#.", "#...##....#", "#....#....#", "#....#....#", "#....#....#",
      "#....#....#", ".#..###..#.", ".##.....##.", "...#####..."}},
    {U'\u2461',
     {"...#####...", ".##.....##.", ".#..###..#.", "#..#...#..#", "#......#..#", "#.....#...#", "#....#....#",
      "#...#.....#", ".#.#####.#.", ".##.....##.", "...#####..."}},
    {U'\u2462',
     {"...#####...", ".##.....##.", ".#.####..#.", "#......#..#", "#......#..#", "#...###...#", "#......#..#",
      "#......#..#", ".#.####..#.", ".##.....##.", "...#####..."}},
};

bool ReadTexts(const std::string& listPath, std::set<char32_t>& chars) {
  std::ifstream list(listPath);
  if (!list) return false;
  std::string path;
  while (std::getline(list, path)) {
    if (path.empty()) continue;
    std::ifstream f(path, std::ios::binary);
    if (!f) {
      std::cerr << "fontbake: cannot read " << path << "\n";
      return false;
    }
    std::ostringstream ss;
    ss << f.rdbuf();
    const std::string s = ss.str();
    for (size_t i = 0; i < s.size();) {
      const unsigned char c = static_cast<unsigned char>(s[i]);
      const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
      if (len == 1 || i + len > s.size()) {
        ++i;
        continue;
      }
      char32_t cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
      for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      chars.insert(cp);
      i += static_cast<size_t>(len);
    }
  }
  return true;
}

int Body(const std::string& fullPath, const std::string& halfPath, const std::string& textsPath,
         const std::string& pngPath, const std::string& listPath) {
  BitmapFace full, half;
  if (!full.Open(fullPath) || !full.Jis()) {
    std::cerr << "fontbake: cannot open " << fullPath << " as a JIS X 0208 bitmap font\n";
    return 1;
  }
  if (!half.Open(halfPath)) {
    std::cerr << "fontbake: cannot open " << halfPath << "\n";
    return 1;
  }
  // Unicode -> glyph of the full face.
  iconv_t cd = iconv_open("UTF-32LE", "EUC-JP");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::cerr << "fontbake: the C library has no EUC-JP converter\n";
    return 1;
  }
  // The fixed sets are JIS rows: 1 and 2 (punctuation and marks), 3 (full-width Latin), 4 and 5
  // (the kana); Greek, Cyrillic and box drawing (rows 6 to 8) and the kanji only when written.
  std::map<char32_t, FT_UInt> fullGlyphs;
  std::set<char32_t> fixedRows;
  FT_UInt gi = 0;
  for (FT_ULong code = FT_Get_First_Char(full.Get(), &gi); gi != 0; code = FT_Get_Next_Char(full.Get(), code, &gi))
    if (char32_t u = JisToUnicode(cd, static_cast<unsigned>(code))) {
      fullGlyphs.emplace(u, gi);
      if (code < 0x2600) fixedRows.insert(u);
    }
  iconv_close(cd);
  for (const auto& [alias, target] : kBodyAliases) {
    auto it = fullGlyphs.find(target);
    if (it != fullGlyphs.end()) fullGlyphs.emplace(alias, it->second);
  }

  // What to bake: the fixed sets the face has, and whatever the texts hold.
  std::set<char32_t> wanted, written;
  for (char32_t c = 0x20; c < 0x7F; ++c) wanted.insert(c);
  wanted.insert(fixedRows.begin(), fixedRows.end());
  if (!ReadTexts(textsPath, written)) {
    std::cerr << "fontbake: cannot read the text list " << textsPath << "\n";
    return 1;
  }
  wanted.insert(written.begin(), written.end());

  struct Cell {
    int index;
    BodyBitmap bm;
  };
  std::map<std::pair<int, FT_UInt>, Cell> cells;  // (face, glyph) -> cell
  std::vector<std::tuple<char32_t, int, int>> list;
  std::vector<char32_t> lacking;
  for (char32_t c : wanted) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFEFF || c == 0xFFFD) continue;
    // Half-width Latin from the half face; everything else from the full face, the Latin-1
    // letters it lacks from the half face.
    int faceNo = -1;
    FT_UInt glyph = 0;
    if (c < 0x7F) {
      glyph = FT_Get_Char_Index(half.Get(), c), faceNo = 1;
    } else if (auto it = fullGlyphs.find(c); it != fullGlyphs.end()) {
      glyph = it->second, faceNo = 0;
    } else if (c < 0x100) {
      glyph = FT_Get_Char_Index(half.Get(), c), faceNo = 1;
    }
    if (glyph == 0) {
      // A character drawn here; half-width kana and the like stay in the label font.
      const BodyExtra* extra = nullptr;
      for (const BodyExtra& e : kBodyExtras)
        if (e.code == c) extra = &e;
      if (!extra) {
        lacking.push_back(c);
        continue;
      }
      auto key = std::make_pair(2, static_cast<FT_UInt>(c));
      Cell cell{static_cast<int>(cells.size()), {}};
      for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) cell.bm.on[y][x] = extra->rows[y][x] == '#';
      cell.bm.advance = kBodyCellW;
      cells.emplace(key, cell);
      list.emplace_back(c, cell.index, cell.bm.advance);
      continue;
    }
    auto key = std::make_pair(faceNo, glyph);
    auto it = cells.find(key);
    if (it == cells.end()) {
      Cell cell{static_cast<int>(cells.size()), {}};
      if (!(faceNo == 0 ? full : half).Render(glyph, cell.bm)) {
        lacking.push_back(c);
        continue;
      }
      it = cells.emplace(key, cell).first;
    }
    list.emplace_back(c, it->second.index, it->second.bm.advance);
  }
  if (!lacking.empty()) {
    std::cerr << "fontbake: the body face has no glyph for " << lacking.size() << " characters of the texts:";
    for (char32_t c : lacking) std::cerr << " U+" << std::hex << std::uppercase << static_cast<unsigned>(c);
    std::cerr << std::dec << " (left out)\n";
  }

  const int count = static_cast<int>(cells.size());
  Image img;
  img.Resize(kBodyPerRow * kBodyCellW, std::max(1, (count + kBodyPerRow - 1) / kBodyPerRow) * kBodyCellH);
  for (const auto& [key, cell] : cells) {
    const int ox = (cell.index % kBodyPerRow) * kBodyCellW, oy = (cell.index / kBodyPerRow) * kBodyCellH;
    for (int y = 0; y < kBodyCellH; ++y)
      for (int x = 0; x < kBodyCellW; ++x)
        if (cell.bm.on[y][x]) img.Set(ox + x, oy + y, 255, 255, 255, 255);
  }
  if (!Save(pngPath, img)) {
    std::cerr << "fontbake: cannot write " << pngPath << "\n";
    return 1;
  }
  std::ofstream out(listPath + ".tmp");
  out << "# M+ bitmap 12 dot (mplus_j12r, mplus_f12r): <codepoint hex> <cell index> <advance px>; cells 12x13, "
         "32 a row\n";
  for (const auto& [code, cell, adv] : list) {
    char line[64];
    std::snprintf(line, sizeof line, "%04X %d %d\n", static_cast<unsigned>(code), cell, adv);
    out << line;
  }
  out.close();
  std::error_code ec;
  fs::rename(listPath + ".tmp", listPath, ec);
  if (!out || ec) {
    std::cerr << "fontbake: cannot write " << listPath << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 4 && a[0] == "atlas") return Atlas(a[1], a[2], a[3]);
  if (a.size() == 4 && a[0] == "sheet") return Sheet(a[1], a[2], a[3]);
  if (a.size() == 4 && a[0] == "kana") return Kana(a[1], a[2], a[3]);
  if (a.size() == 6 && a[0] == "body") return Body(a[1], a[2], a[3], a[4], a[5]);
  std::cerr << "usage: fontbake atlas FONT.ttf OUT.png OUT.txt\n"
               "       fontbake sheet FONT.ttf font_6x8|font_8x9 OUT.png\n"
               "       fontbake kana FONT.ttf plain|outlined OUT.png\n"
               "       fontbake body FULL.pcf HALF.pcf TEXTS.txt OUT.png OUT.txt\n";
  return 2;
}
