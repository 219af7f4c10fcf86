/*
 * Turns text into pixels in three steps that share one growing list of error strings. ParsePalette
 * fills a table from key characters to colours, ParsePix checks source text against it and appends
 * the blocks that have no fault, and BakeSheet places those blocks in a sheet. The palette must be
 * parsed first, because ParsePix rejects characters it does not know. ResolveKey links a block's
 * header to a cell number through the catalogue's entries. The two parsers and BakeSheet return
 * false only for errors added during that call, so one list can serve a whole run.
 */
#pragma once
// Pixel-art sources: the palette (one key character per colour) and *.pix files of blocks of
// key characters, baked into an RGBA sheet of equal cells. Header only so the parser can be
// tested without linking the tool. Every problem is reported as "file:line: message".
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/pixbake/ArtCatalog.h"

namespace pix {

// The default value is fully transparent black, the same colour that the word transparent gives in
// a palette.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// Indexed directly by the 7-bit character code; known tells a defined transparent key from a slot
// that was never set.
struct Palette {
  std::array<Rgba, 128> colour{};
  std::array<bool, 128> known{};
  bool Has(char c) const {
    auto u = static_cast<unsigned char>(c);
    return u < 128 && known[u];
  }
  // The mask keeps the index within 0..127, so a byte such as 0xE9 reads the slot of 0x69. Call
  // Has first; ParsePix does so for the blocks it accepts.
  Rgba Get(char c) const { return colour[static_cast<unsigned char>(c) & 0x7F]; }
};

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // RGBA, rows top to bottom
  // Discards the old contents: afterwards the whole image is transparent. The cast makes the
  // product size_t, not int.
  void Resize(int w, int h) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h * 4, 0);
  }
  // Does no bounds check, unlike Set, so the caller must keep x and y inside the image.
  Rgba At(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  // Pixels outside the image are dropped silently, which lets drawing code run over an edge.
  void Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  }
};

// One drawn cell of a source file.
struct Block {
  std::string file;
  int line = 0;          // line of the "= KEY" header
  std::string key;       // header tokens joined by single spaces
  int width = 0, height = 0;
  // In a block that ParsePix has accepted there are exactly height rows of width known keys, so
  // they can be indexed without further checks.
  std::vector<std::string> rows;
};

namespace detail {

inline std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line) + ": "; }

// Blank lines are kept, so index + 1 is the line number used in messages. A final newline adds no
// extra line. Trimming the end removes the CR of CRLF files and cannot eat a pixel, since blanks
// are refused as palette keys; leading blanks stay and count as columns.
inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  for (auto& l : lines)
    while (!l.empty() && (l.back() == '\r' || l.back() == ' ' || l.back() == '\t')) l.pop_back();
  return lines;
}

inline std::vector<std::string> Tokens(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string t;
  while (in >> t) out.push_back(t);
  return out;
}

// The limit of six digits keeps the later std::stoi within int; a longer number is treated as a
// name.
inline bool IsNumber(const std::string& s) {
  return !s.empty() && s.size() <= 6 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace detail

// "K #RRGGBB name" per line, '#' comment lines, ". transparent" for the clear key.
inline bool ParsePalette(const std::string& text, const std::string& file, Palette& out,
                         std::vector<std::string>& errors) {
  // The list may already hold messages from earlier calls, so success is judged by growth and not
  // by emptiness.
  size_t before = errors.size();
  auto lines = detail::SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    int n = static_cast<int>(i) + 1;
    if (l.empty() || l[0] == '#') continue;
    auto t = detail::Tokens(l);
    // Tokens after the second are not checked, so the colour's name may be absent or several words
    // long. A key of more than one byte, such as a UTF-8 letter, fails here.
    if (t.size() < 2 || t[0].size() != 1) {
      errors.push_back(detail::Where(file, n) + "expected '<key> #RRGGBB <name>'");
      continue;
    }
    char k = t[0][0];
    auto u = static_cast<unsigned char>(k);
    // '#' starts a comment and '=' a block header in source files, so a row beginning with either
    // would not be read as pixels.
    if (u >= 128 || u <= ' ' || k == '#' || k == '=') {
      errors.push_back(detail::Where(file, n) + "'" + t[0] + "' cannot be a key");
      continue;
    }
    // The first definition stays in force, and parsing goes on to find further problems.
    if (out.known[u]) {
      errors.push_back(detail::Where(file, n) + "key '" + t[0] + "' is defined twice");
      continue;
    }
    Rgba c;
    if (t[1] == "transparent") {
      c = {0, 0, 0, 0};
    } else {
      const std::string& h = t[1];
      bool ok = h.size() == 7 && h[0] == '#';
      // The length test comes first, so h[1] to h[6] exist; the loop ends at the first character
      // that is no hex digit.
      for (size_t j = 1; ok && j < 7; ++j) ok = detail::HexDigit(h[j]) >= 0;
      if (!ok) {
        errors.push_back(detail::Where(file, n) + "colour '" + h + "' is not #RRGGBB");
        continue;
      }
      // Joins two hex digits into one byte: for #1A2B3C, byte(1) is 1 * 16 + 10 = 26.
      auto byte = [&](int j) { return static_cast<uint8_t>(detail::HexDigit(h[j]) * 16 + detail::HexDigit(h[j + 1])); };
      c = {byte(1), byte(3), byte(5), 255};
    }
    out.colour[u] = c;
    out.known[u] = true;
  }
  if (!out.Has('.')) errors.push_back(detail::Where(file, 1) + "the palette has no '.' (transparent) key");
  return errors.size() == before;
}

// Parses one source file. cellW/cellH: the sheet's cell size, 0 when the sheet's name gives
// none (then the file must have a "size WxH" line). Blocks are appended to `out`.
inline bool ParsePix(const std::string& text, const std::string& file, int cellW, int cellH,
                     const Palette& palette, std::vector<Block>& out, std::vector<std::string>& errors) {
  size_t before = errors.size();
  auto lines = detail::SplitLines(text);
  int w = cellW, h = cellH;
  bool sawBlock = false;
  // The loop has no step of its own: each path through the body must advance i, by one line or
  // past a whole block.
  for (size_t i = 0; i < lines.size();) {
    const std::string& l = lines[i];
    int n = static_cast<int>(i) + 1;
    if (l.empty() || l[0] == '#') {
      ++i;
      continue;
    }
    // Only the whole word counts, so a line starting with "sizes" falls through to the header
    // check.
    if (l.rfind("size", 0) == 0 && (l.size() == 4 || l[4] == ' ' || l[4] == '\t')) {
      auto t = detail::Tokens(l);
      int sw = 0, sh = 0;
      // Writing the numbers back and comparing accepts only the plain spelling: if 08x8 is read as
      // 8 and 8, it differs from "8x8" and is refused.
      bool ok = t.size() == 2 && artcat::CellSizeFromName(t[1], sw, sh) &&
                t[1] == std::to_string(sw) + "x" + std::to_string(sh);
      if (!ok) {
        errors.push_back(detail::Where(file, n) + "expected 'size <W>x<H>'");
      } else if (sawBlock) {
        errors.push_back(detail::Where(file, n) + "the size line must come before the first block");
      } else if (cellW > 0 && (sw != cellW || sh != cellH)) {
        errors.push_back(detail::Where(file, n) + "size " + t[1] + " does not match the sheet's cells " +
                         std::to_string(cellW) + "x" + std::to_string(cellH));
      } else {
        w = sw, h = sh;
      }
      ++i;
      continue;
    }
    if (l[0] != '=') {
      errors.push_back(detail::Where(file, n) + "expected a block header '= KEY', found '" + l + "'");
      ++i;
      continue;
    }
    sawBlock = true;
    Block b;
    b.file = file;
    b.line = n;
    auto t = detail::Tokens(l.substr(1));
    // Spacing is normalised here because ResolveKey compares whole strings: "=  A   1" becomes "A
    // 1".
    for (size_t j = 0; j < t.size(); ++j) b.key += (j ? " " : "") + t[j];
    ++i;
    // Parsing continues after this error so that the block's rows are consumed and not reported as
    // stray lines; the block itself is dropped below.
    if (b.key.empty()) errors.push_back(detail::Where(file, n) + "the block header names no key");
    if (w <= 0 || h <= 0) {
      errors.push_back(detail::Where(file, n) +
                       "the sheet's name gives no cell size: put a 'size WxH' line before the first block");
      // Skip the rows so that one missing size line gives one message.
      while (i < lines.size() && !lines[i].empty() && lines[i][0] != '=') ++i;
      continue;
    }
    b.width = w, b.height = h;
    bool bad = b.key.empty();
    while (i < lines.size() && static_cast<int>(b.rows.size()) < h) {
      const std::string& r = lines[i];
      int rn = static_cast<int>(i) + 1;
      // Comment lines between rows do not count towards the height.
      if (!r.empty() && r[0] == '#') {
        ++i;
        continue;
      }
      if (r.empty() || r[0] == '=') break;
      if (static_cast<int>(r.size()) != w) {
        errors.push_back(detail::Where(file, rn) + "row is " + std::to_string(r.size()) + " wide, the cell is " +
                         std::to_string(w) + " (block '" + b.key + "')");
        bad = true;
      }
      // Reports the first unknown character of a row only, so a wrong row does not flood the
      // output.
      for (size_t x = 0; x < r.size(); ++x) {
        if (!palette.Has(r[x])) {
          auto u = static_cast<unsigned char>(r[x]);
          std::string shown = u >= 0x20 && u < 0x7F ? std::string(1, r[x]) : "\\x" + std::to_string(u);
          errors.push_back(detail::Where(file, rn) + "column " + std::to_string(x + 1) + ": '" + shown +
                           "' is not a palette key (block '" + b.key + "')");
          bad = true;
          break;
        }
      }
      // A faulty row is stored too, so that the height check does not add a false complaint about
      // missing rows.
      b.rows.push_back(r);
      ++i;
    }
    if (static_cast<int>(b.rows.size()) < h) {
      errors.push_back(detail::Where(file, n) + "block '" + b.key + "' has " + std::to_string(b.rows.size()) +
                       " rows, the cell is " + std::to_string(h) + " high");
      bad = true;
    } else if (i < lines.size() && !lines[i].empty() && lines[i][0] != '=' && lines[i][0] != '#') {
      // Reached when the cell is full but another row follows. The surplus is skipped up to a
      // blank line or the next header, giving one message for the lot.
      errors.push_back(detail::Where(file, static_cast<int>(i) + 1) + "block '" + b.key + "' has more than " +
                       std::to_string(h) + " rows (end a block with a blank line)");
      bad = true;
      while (i < lines.size() && !lines[i].empty() && lines[i][0] != '=') ++i;
    }
    if (!bad) out.push_back(std::move(b));
  }
  return errors.size() == before;
}

// The cell a block's key names in a sheet; "" on success, else the reason.
inline std::string ResolveKey(const artcat::SheetInfo& sheet, const std::vector<artcat::Entry>& entries,
                              const std::string& key, int& index) {
  auto t = detail::Tokens(key);
  // Numbers are tried before names, so a key of digits alone is never looked up among the entries.
  if (t.size() == 1 && detail::IsNumber(t[0])) {
    index = std::stoi(t[0]);
    if (!sheet.sizeInName && index != 0)
      return "sheet '" + sheet.name + "' is a single picture: its only cell is 0";
    if (index >= 4096) return "cell " + t[0] + " is out of range";
    return "";
  }
  // Past this loop the key has failed; the rest only picks the most helpful reason.
  for (const auto& e : entries)
    if (e.key == key) {
      index = e.index;
      return "";
    }
  using artcat::Kind;
  if (sheet.kind == Kind::PLAIN) return "sheet '" + sheet.name + "' takes plain cell numbers, not '" + key + "'";
  if (sheet.kind == Kind::GLYPH)
    return "'" + key + "' is no glyph of the font (write the character in double quotes, e.g. = \"a\", or a number)";
  bool framed = sheet.kind == Kind::MONSTER || (sheet.kind == Kind::BODY && t.size() >= 1 && t[0] != "MOUTH" &&
                                                t[0] != "SWEAT") || sheet.kind == Kind::EFFECT;
  if (framed && t.size() == 1) {
    // The added space makes the test match a whole first word: "BAT" finds "BAT 0" but not "BATTLE
    // 0".
    for (const auto& e : entries)
      if (e.key.rfind(t[0] + " ", 0) == 0)
        return "'" + key + "' needs a frame number (e.g. '" + e.key + "')";
  }
  if (sheet.kind == Kind::MONSTER && !t.empty()) {
    for (const char* other : {"monster16x16", "monster20x20", "monster32x32", "monster40x40"}) {
      if (sheet.name == other) continue;
      for (const auto& e : artcat::Entries(artcat::DescribeSheet(other)))
        if (e.key.rfind(t[0] + " ", 0) == 0)
          return t[0] + " is a monster of the sheet " + other + ": its blocks belong there";
    }
  }
  if (framed && t.size() == 2) {
    for (const auto& e : entries)
      if (e.key.rfind(t[0] + " ", 0) == 0) return "'" + key + "': no such frame of " + t[0];
  }
  return std::string("unknown ") + artcat::KindName(sheet.kind) + " '" + key + "' for sheet '" + sheet.name + "'";
}

// Bakes the blocks of one sheet. `base` (optional) gives cells drawn elsewhere (the font's
// glyphs); a block replaces its base cell. Cells are laid out 16 to a row.
inline bool BakeSheet(const artcat::SheetInfo& sheet, const Palette& palette, const std::vector<Block>& blocks,
                      const Image* base, Image& out, std::vector<std::string>& errors) {
  size_t before = errors.size();
  auto entries = artcat::Entries(sheet);
  int cw = sheet.cellW, ch = sheet.cellH;
  // Without a size in the sheet's name the first block sets the cell size, and the others must
  // agree with it.
  if (!sheet.sizeInName && !blocks.empty()) cw = blocks[0].width, ch = blocks[0].height;
  std::map<int, const Block*> cells;
  for (const auto& b : blocks) {
    if (b.width != cw || b.height != ch) {
      errors.push_back(detail::Where(b.file, b.line) + "block is " + std::to_string(b.width) + "x" +
                       std::to_string(b.height) + ", the sheet's cells are " + std::to_string(cw) + "x" +
                       std::to_string(ch));
      continue;
    }
    int index = 0;
    std::string why = ResolveKey(sheet, entries, b.key, index);
    if (!why.empty()) {
      errors.push_back(detail::Where(b.file, b.line) + why);
      continue;
    }
    // A repeated index keeps the first block, and the message names both places. The map holds
    // pointers into blocks, which stays unchanged during the call.
    auto [it, fresh] = cells.emplace(index, &b);
    if (!fresh)
      errors.push_back(detail::Where(b.file, b.line) + "cell " + std::to_string(index) + " ('" + b.key +
                       "') is already drawn at " + it->second->file + ":" + std::to_string(it->second->line) +
                       " ('" + it->second->key + "')");
  }
  // Nothing is drawn after an error, so out keeps what the caller had in it.
  if (errors.size() != before) return false;
  int baseCount = 0, baseCols = 0;
  if (base && cw > 0 && ch > 0 && base->width >= cw) {
    baseCols = base->width / cw;
    // Only whole cells of the base count; a remainder at its right or bottom edge is ignored.
    baseCount = baseCols * (base->height / ch);
  }
  int count = std::max(artcat::MinimumCount(entries), baseCount);
  // The map is ordered, so its last key is the highest cell drawn; gaps below it stay transparent
  // unless the base fills them.
  if (!cells.empty()) count = std::max(count, cells.rbegin()->first + 1);
  if (count == 0 || cw <= 0 || ch <= 0) {
    out = Image{};
    return true;
  }
  int cols = std::min(count, 16);
  // Rounds up: 18 cells give 16 columns and (18 + 15) / 16 = 2 rows, while 5 cells give a single
  // row of 5.
  int rows = (count + cols - 1) / cols;
  out.Resize(cols * cw, rows * ch);
  for (int i = 0; i < baseCount; ++i) {
    // The base may have another number of columns, so position is worked out separately for each
    // side: with 64 base columns, cell 70 moves from column 6, row 1 to column 6, row 4.
    int sx = (i % baseCols) * cw, sy = (i / baseCols) * ch;
    int dx = (i % cols) * cw, dy = (i / cols) * ch;
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) out.Set(dx + x, dy + y, base->At(sx + x, sy + y));
  }
  // Runs after the base copy and writes transparent pixels as well, so nothing of the replaced
  // base cell shows through.
  for (const auto& [i, b] : cells) {
    int dx = (i % cols) * cw, dy = (i / cols) * ch;
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) out.Set(dx + x, dy + y, palette.Get(b->rows[y][x]));
  }
  return true;
}

}  // namespace pix
