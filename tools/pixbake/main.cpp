// pixbake: bakes the *.pix sources of one sheet folder into a PNG sheet, previews one source
// file, renders labelled contact sheets of baked sheets, and lists the keys a sheet takes.
//
//   pixbake --palette P --sheet NAME --out OUT.png [--base BASE.png] FILE.pix...
//   pixbake --preview FILE.pix OUT.png [--palette P] [--atlas DIR]
//   pixbake --contact SHEET.png OUT.png [--sheet NAME] [--atlas DIR]
//   pixbake --list NAME
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/pixbake/PalettePng.h"
#include "tools/pixbake/PixSource.h"

// A private copy of the stb reader, so the tool never clashes with the engine's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"
#pragma GCC diagnostic pop

namespace fs = std::filesystem;

#ifndef PIXBAKE_DEFAULT_ATLAS_DIR
// With no folder set at build time the atlas path is empty, LoadAtlas gives up at once, and
// pictures come out without labels unless --atlas is given.
#define PIXBAKE_DEFAULT_ATLAS_DIR ""
#endif

namespace {

// Binary mode keeps the bytes as stored. When the file can't be opened, out keeps its old content,
// so callers that reuse one string must check the result. An empty file still counts as read.
bool ReadText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// The last argument asks stb for four channels whatever the file holds, so the buffer is w * h * 4
// bytes; n receives the file's own channel count and isn't used. On failure out stays untouched.
bool LoadPng(const std::string& path, pix::Image& out) {
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!data) return false;
  out.width = w;
  out.height = h;
  // The cast comes first so that the whole product is computed as size_t and not as int.
  out.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

bool SavePng(const std::string& path, const pix::Image& img) {
  return palpng::Save(path, img.width, img.height, img.pixels.data());
}

// ---- labels, drawn with the baked text atlas (8 x 8 cells, 64 a row) -------------------------

struct Atlas {
  pix::Image image;
  std::unordered_map<char32_t, std::pair<int, int>> glyphs;  // code point -> cell, advance
  // Stays false until both atlas files have loaded and at least one glyph was parsed. The image
  // alone may be filled while this is false, so test this flag before drawing.
  bool ok = false;
};

Atlas LoadAtlas(const std::string& dir) {
  Atlas a;
  std::string list;
  // The tests run left to right: an empty dir must stop here, or the path would become
  // "/misaki_gothic.png" at the root of the disk.
  if (dir.empty() || !LoadPng(dir + "/misaki_gothic.png", a.image) || !ReadText(dir + "/misaki_gothic.txt", list))
    return a;
  std::istringstream in(list);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    unsigned cp = 0;
    int cell = 0, adv = 0;
    // A line holds a hexadecimal code point, then a decimal cell and advance: "41 33 5" gives 'A'
    // cell 33 and advance 5. Lines without all three are skipped, and a repeated code point keeps
    // the last entry.
    if (std::sscanf(line.c_str(), "%x %d %d", &cp, &cell, &adv) == 3) a.glyphs[cp] = {cell, adv};
  }
  a.ok = !a.glyphs.empty();
  return a;
}

// Turns UTF-8 into code points, as the glyph map is keyed by them. The lead byte gives the length
// and the top bits, and each following byte adds six more: C3 A9 has length 2, starts as 3 and
// becomes 3 * 64 + 0x29 = 0xE9.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // A byte that is no valid lead, such as a stray continuation byte, gets length 1 and passes
    // through as its own value, so the loop always moves on.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    // The second bound stops a sequence cut off by the end of the string from reading past it.
    for (size_t j = 1; j < len && i + j < s.size(); ++j) c = (c << 6) | (s[i + j] & 0x3F);
    out += c;
    i += len;
  }
  return out;
}

// Draws one line; returns its width. maxW > 0 clips.
int DrawText(pix::Image& img, const Atlas& atlas, int x, int y, const std::string& text, pix::Rgba colour,
             int maxW = 0) {
  // Callers draw labels without checking the atlas first; without one this simply does nothing.
  if (!atlas.ok) return 0;
  int pen = 0;
  int cols = atlas.image.width / 8;
  for (char32_t c : Decode(text)) {
    auto it = atlas.glyphs.find(c);
    // An unknown character falls back to '?'. If the atlas lacks that too, the character is
    // skipped and takes no width.
    if (it == atlas.glyphs.end()) it = atlas.glyphs.find(U'?');
    if (it == atlas.glyphs.end()) continue;
    auto [cell, adv] = it->second;
    // Clipping drops whole glyphs: with maxW 20 and advances of 8, two are drawn, the third would
    // end at 24, and the result is 16.
    if (maxW > 0 && pen + adv > maxW) break;
    // Cells are numbered along the rows: with 64 columns, cell 70 is column 6 of row 1, so its
    // corner is (48, 8).
    int sx = (cell % cols) * 8, sy = (cell / cols) * 8;
    // The atlas serves only as a mask: a pixel with non-zero alpha is drawn in the full label
    // colour. Columns beyond the advance are not copied.
    for (int gy = 0; gy < 8; ++gy)
      for (int gx = 0; gx < adv && gx < 8; ++gx)
        if (atlas.image.At(sx + gx, sy + gy).a > 0) img.Set(x + pen + gx, y + gy, colour);
    pen += adv;
  }
  return pen;
}

void Fill(pix::Image& img, int x, int y, int w, int h, pix::Rgba c) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) img.Set(x + i, y + j, c);
}

// The edges lie inside the given rectangle, so to surround a tile without covering it, pass a
// rectangle one pixel larger on each side, as Contact does.
void Frame(pix::Image& img, int x, int y, int w, int h, pix::Rgba c) {
  Fill(img, x, y, w, 1, c);
  Fill(img, x, y + h - 1, w, 1, c);
  Fill(img, x, y, 1, h, c);
  Fill(img, x + w - 1, y, 1, h, c);
}

// A cell scaled up over a checkerboard, so that transparency shows.
void DrawCell(pix::Image& dst, int dx, int dy, const pix::Image& src, int sx, int sy, int w, int h, int scale) {
  const pix::Rgba dark{40, 40, 52, 255}, light{58, 58, 74, 255};
  for (int y = 0; y < h * scale; ++y)
    for (int x = 0; x < w * scale; ++x) {
      // The squares are 4 output pixels wide at any scale and are counted from the cell's own
      // corner, which is light.
      pix::Rgba c = (((x / 4) + (y / 4)) & 1) ? dark : light;
      // Integer division repeats each source pixel scale times: at scale 4, x = 7 reads source
      // column 1.
      pix::Rgba s = src.At(sx + x / scale, sy + y / scale);
      if (s.a == 255) {
        c = s;
      } else if (s.a > 0) {
        // Blends over the board in integers: 236 at alpha 128 over 58 gives (236 * 128 + 58 * 127)
        // / 255 = 147. The result is stored opaque.
        auto mix = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * s.a + b * (255 - s.a)) / 255); };
        c = {mix(s.r, c.r), mix(s.g, c.g), mix(s.b, c.b), 255};
      }
      dst.Set(dx + x, dy + y, c);
    }
}

// Only alpha counts, so colour left under fully transparent pixels doesn't make a cell drawn.
bool CellEmpty(const pix::Image& img, int sx, int sy, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (img.At(sx + x, sy + y).a != 0) return false;
  return true;
}

// Aims at a long edge of about 96 pixels, kept between 1 and 6 times: edge 21 gives 4, edge 8
// gives 12 cut to 6, edge 128 gives 0 raised to 1. The inner max avoids a division by zero.
int ScaleFor(int cellW, int cellH) {
  int edge = std::max(cellW, cellH);
  return std::clamp(96 / std::max(edge, 1), 1, 6);
}

const pix::Rgba kText{236, 236, 236, 255}, kDim{150, 150, 170, 255}, kMissing{255, 80, 80, 255},
    kBack{20, 18, 28, 255};

// ---- modes ----------------------------------------------------------------------------------

int Bake(const std::string& palettePath, const std::string& sheetName, const std::string& outPath,
         const std::string& basePath, const std::vector<std::string>& files) {
  // Problems from the palette, the sources, the base and the bake gather here so that one run can
  // report them together. Only an unreadable palette ends the run at once.
  std::vector<std::string> errors;
  std::string text;
  pix::Palette palette;
  if (!ReadText(palettePath, text)) {
    std::cerr << palettePath << ":1: cannot read the palette\n";
    return 1;
  }
  pix::ParsePalette(text, palettePath, palette, errors);
  artcat::SheetInfo sheet = artcat::DescribeSheet(sheetName);
  std::vector<pix::Block> blocks;
  for (const auto& f : files) {
    if (!ReadText(f, text)) {
      errors.push_back(f + ":1: cannot read the file");
      continue;
    }
    pix::ParsePix(text, f, sheet.cellW, sheet.cellH, palette, blocks, errors);
  }
  pix::Image base;
  bool haveBase = false;
  if (!basePath.empty()) {
    haveBase = LoadPng(basePath, base);
    if (!haveBase) errors.push_back(basePath + ":1: cannot read the base sheet");
  }
  pix::Image out;
  // Runs even after earlier errors, so that its own are listed too; the result is then thrown
  // away.
  pix::BakeSheet(sheet, palette, blocks, haveBase ? &base : nullptr, out, errors);
  if (!errors.empty()) {
    for (const auto& e : errors) std::cerr << e << "\n";
    std::cerr << "pixbake: " << sheetName << ": " << errors.size() << " error(s), sheet not written\n";
    std::error_code ec;
    // An older sheet is deleted so that a failed bake doesn't leave stale output looking current.
    // The error_code form keeps a failed removal from throwing.
    fs::remove(outPath, ec);
    return 1;
  }
  // Having no cells is not a failure: the status is 0, and a file already at outPath stays as it
  // was.
  if (out.width == 0) {
    std::cerr << "pixbake: " << sheetName << ": no cells, nothing written\n";
    return 0;
  }
  if (!SavePng(outPath, out)) {
    std::cerr << "pixbake: cannot write " << outPath << "\n";
    return 1;
  }
  return 0;
}

// Climbs from the file's folder to the root, and the nearest palette wins. At each level a
// palette.txt right there goes before one under assets/sprites. An empty result means none was
// found.
std::string FindPalette(const fs::path& from) {
  for (fs::path p = fs::absolute(from).parent_path(); !p.empty(); p = p.parent_path()) {
    if (fs::exists(p / "palette.txt")) return (p / "palette.txt").string();
    if (fs::exists(p / "assets/sprites/palette.txt")) return (p / "assets/sprites/palette.txt").string();
    // The parent of the root is the root itself, so without this break the loop would never end.
    if (p == p.root_path()) break;
  }
  return "";
}

int Preview(const std::string& file, const std::string& outPath, std::string palettePath, const std::string& atlasDir) {
  if (palettePath.empty()) palettePath = FindPalette(file);
  std::vector<std::string> errors;
  std::string text;
  pix::Palette palette;
  if (palettePath.empty() || !ReadText(palettePath, text)) {
    std::cerr << "pixbake: no palette found (give --palette)\n";
    return 1;
  }
  pix::ParsePalette(text, palettePath, palette, errors);
  if (!ReadText(file, text)) {
    std::cerr << file << ":1: cannot read the file\n";
    return 1;
  }
  // The folder names the sheet: body21x21/hero.pix belongs to "body21x21". Making the path
  // absolute first lets a bare file name work too.
  std::string sheetName = fs::absolute(file).parent_path().filename().string();
  artcat::SheetInfo sheet = artcat::DescribeSheet(sheetName);
  std::vector<pix::Block> blocks;
  pix::ParsePix(text, file, sheet.cellW, sheet.cellH, palette, blocks, errors);
  auto entries = artcat::Entries(sheet);
  Atlas atlas = LoadAtlas(atlasDir);
  const int scale = 4, pad = 6;
  int maxW = 0, maxH = 0;
  for (const auto& b : blocks) maxW = std::max(maxW, b.width), maxH = std::max(maxH, b.height);
  // The 20 extra rows hold two 8-pixel label lines, at offsets 2 and 11 below the cell. Blocks of
  // 21 x 21 give tiles of 96 + 6 by 84 + 20 + 6, that is 102 x 110.
  int tileW = std::max(maxW * scale, 96) + pad, tileH = maxH * scale + 20 + pad;
  // Aims at a width of about 640 pixels, 6 tiles of 102, but no wider than the blocks need. The
  // outer max keeps perRow at 1 when there are no blocks, since it is a divisor below.
  int perRow = std::max(1, std::min<int>(static_cast<int>(blocks.size()), std::max(1, 640 / tileW)));
  int rows = blocks.empty() ? 1 : (static_cast<int>(blocks.size()) + perRow - 1) / perRow;
  pix::Image img;
  img.Resize(perRow * tileW + pad, rows * tileH + pad);
  Fill(img, 0, 0, img.width, img.height, kBack);
  for (size_t i = 0; i < blocks.size(); ++i) {
    const auto& b = blocks[i];
    int x = pad + static_cast<int>(i % perRow) * tileW, y = pad + static_cast<int>(i / perRow) * tileH;
    pix::Image cell;
    cell.Resize(b.width, b.height);
    for (int cy = 0; cy < b.height; ++cy)
      for (int cx = 0; cx < b.width; ++cx) cell.Set(cx, cy, palette.Get(b.rows[cy][cx]));
    DrawCell(img, x, y, cell, 0, 0, b.width, b.height, scale);
    int index = -1;
    // An empty answer means the key was resolved and index is usable; otherwise the text says why
    // not.
    std::string why = pix::ResolveKey(sheet, entries, b.key, index);
    DrawText(img, atlas, x, y + b.height * scale + 2, b.key, kText, tileW - pad);
    DrawText(img, atlas, x, y + b.height * scale + 11, why.empty() ? "#" + std::to_string(index) : "unresolved",
             why.empty() ? kDim : kMissing, tileW - pad);
    // An unresolved key is marked and reported but not added to errors, so it doesn't change the
    // exit status.
    if (!why.empty()) std::cerr << b.file << ":" << b.line << ": " << why << "\n";
  }
  for (const auto& e : errors) std::cerr << e << "\n";
  if (!atlas.ok) std::cerr << "pixbake: no text atlas in '" << atlasDir << "' (build once), labels left out\n";
  if (!SavePng(outPath, img)) {
    std::cerr << "pixbake: cannot write " << outPath << "\n";
    return 1;
  }
  std::cerr << "pixbake: " << blocks.size() << " block(s) -> " << outPath << "\n";
  // Parse errors still let the picture be written, but the status is then 1.
  return errors.empty() ? 0 : 1;
}

int Contact(const std::string& sheetPath, const std::string& outPath, std::string sheetName, const std::string& atlasDir) {
  pix::Image src;
  if (!LoadPng(sheetPath, src)) {
    std::cerr << "pixbake: cannot read " << sheetPath << "\n";
    return 1;
  }
  if (sheetName.empty()) sheetName = fs::path(sheetPath).stem().string();
  artcat::SheetInfo sheet = artcat::DescribeSheet(sheetName);
  // A name without a size makes the whole picture one cell.
  int cw = sheet.sizeInName ? sheet.cellW : src.width, ch = sheet.sizeInName ? sheet.cellH : src.height;
  int cols = cw > 0 ? src.width / cw : 0, srows = ch > 0 ? src.height / ch : 0;
  int count = cols * srows;
  auto entries = artcat::Entries(sheet);
  // Several entries may share a cell, and their labels are joined with "/". The pointers lead into
  // entries, which must not change or go away while this map is in use.
  std::map<int, std::vector<const artcat::Entry*>> byIndex;
  for (const auto& e : entries) byIndex[e.index].push_back(&e);
  // The count may grow beyond the cells the picture holds. Those extra cells are drawn black and
  // count as empty, so required ones among them show up as missing.
  count = std::max(count, artcat::MinimumCount(entries));
  Atlas atlas = LoadAtlas(atlasDir);
  int scale = ScaleFor(cw, ch);
  const int pad = 4;
  int tileW = std::max(cw * scale, 76) + pad, tileH = ch * scale + 20 + pad;
  int perRow = std::max(1, std::min(count, std::max(1, 1024 / tileW)));
  int rows = (count + perRow - 1) / perRow;
  pix::Image img;
  // The extra 12 rows are the title strip at the top; the tiles' y below starts lower by the same
  // 12.
  img.Resize(perRow * tileW + pad, rows * tileH + pad + 12);
  Fill(img, 0, 0, img.width, img.height, kBack);
  int missing = 0;
  for (int i = 0; i < count; ++i) {
    int x = pad + (i % perRow) * tileW, y = pad + 12 + (i / perRow) * tileH;
    bool inSheet = i < cols * srows;
    // The inSheet test also guards the divisions: a picture narrower than one cell has cols 0, and
    // then no index is in the sheet.
    int sx = inSheet ? (i % cols) * cw : 0, sy = inSheet ? (i / cols) * ch : 0;
    bool empty = !inSheet || CellEmpty(src, sx, sy, cw, ch);
    auto it = byIndex.find(i);
    bool required = false;
    std::string label;
    if (it != byIndex.end())
      for (const auto* e : it->second) {
        label += (label.empty() ? "" : "/") + e->label;
        required = required || e->required;
      }
    if (inSheet) DrawCell(img, x, y, src, sx, sy, cw, ch, scale);
    else Fill(img, x, y, cw * scale, ch * scale, {0, 0, 0, 255});
    if (required && empty) {
      ++missing;
      Frame(img, x - 1, y - 1, cw * scale + 2, ch * scale + 2, kMissing);
    }
    std::string head = std::to_string(i) + (required && empty ? " MISSING" : "");
    DrawText(img, atlas, x, y + ch * scale + 2, head, required && empty ? kMissing : kDim, tileW - pad);
    // Marks a cell that has pixels but no entry. Sheets without entries are left out, as there
    // each drawn cell would get the mark.
    if (label.empty() && !empty && !entries.empty()) label = "(unused)";
    DrawText(img, atlas, x, y + ch * scale + 11, label, kText, tileW - pad);
  }
  std::string title = sheetName + "  " + std::to_string(cw) + "x" + std::to_string(ch) + "  " + std::to_string(count) +
                      " cells" + (missing ? ", " + std::to_string(missing) + " missing" : "");
  DrawText(img, atlas, pad, 2, title, kText);
  if (!atlas.ok) std::cerr << "pixbake: no text atlas in '" << atlasDir << "', labels left out\n";
  if (!SavePng(outPath, img)) {
    std::cerr << "pixbake: cannot write " << outPath << "\n";
    return 1;
  }
  std::cout << sheetName << ": " << count << " cells, " << missing << " required picture(s) missing -> " << outPath
            << "\n";
  // Missing pictures are only reported; they don't make the command fail.
  return 0;
}

int List(const std::string& sheetName) {
  artcat::SheetInfo sheet = artcat::DescribeSheet(sheetName);
  if (!artcat::NamesAvailable(sheet.kind)) std::cout << "# " << sheetName << ": plain cell numbers\n";
  for (const auto& e : artcat::Entries(sheet))
    std::cout << e.index << "\t= " << e.key << "\t" << e.label << (e.required ? "" : "\t(optional)") << "\n";
  return 0;
}

void Usage() {
  std::cerr << "usage:\n"
               "  pixbake --palette P --sheet NAME --out OUT.png [--base BASE.png] FILE.pix...\n"
               "  pixbake --preview FILE.pix OUT.png [--palette P] [--atlas DIR]\n"
               "  pixbake --contact SHEET.png OUT.png [--sheet NAME] [--atlas DIR]\n"
               "  pixbake --list NAME\n";
}

}  // namespace

// Options may come in any order, and the last of several modes wins. Without a mode the tool
// bakes. Status 2 means a wrong command line, 1 a failed job.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string palette, sheet, out, base, atlas = PIXBAKE_DEFAULT_ATLAS_DIR, mode;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        std::cerr << "pixbake: " << a << " needs a value\n";
        std::exit(2);
      }
      // Stepping i here keeps the loop from reading the value as an argument of its own. The value
      // is taken as it is, even if it starts with "--".
      into = args[++i];
    };
    if (a == "--palette") value(palette);
    else if (a == "--sheet") value(sheet);
    else if (a == "--out") value(out);
    else if (a == "--base") value(base);
    else if (a == "--atlas") value(atlas);
    else if (a == "--preview" || a == "--contact" || a == "--list") mode = a;
    else if (a == "--help" || a == "-h") return Usage(), 0;
    else if (a.rfind("--", 0) == 0) return std::cerr << "pixbake: unknown option " << a << "\n", Usage(), 2;
    else rest.push_back(a);
  }
  if (mode == "--preview") {
    if (rest.size() != 2) return Usage(), 2;
    return Preview(rest[0], rest[1], palette, atlas);
  }
  if (mode == "--contact") {
    if (rest.size() != 2) return Usage(), 2;
    return Contact(rest[0], rest[1], sheet, atlas);
  }
  if (mode == "--list") {
    if (rest.size() != 1) return Usage(), 2;
    return List(rest[0]);
  }
  if (palette.empty() || sheet.empty() || out.empty()) return Usage(), 2;
  return Bake(palette, sheet, out, base, rest);
}
