/*
 * Loads two bitmap fonts on first use, a label font and a body font, and converts text between
 * UTF-8 and code points. Each font joins an atlas sheet with a text list that maps code points to
 * cells and advances. A successful load is kept in a function-local slot, while a failed one is
 * remembered by a flag so that later calls return null without reading files again. For picks the
 * font by face and falls back from body to label. The slots and flags are shared without locking.
 */
#include "engine/Font.h"

#include <cerrno>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "engine/Assets.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace bf {
namespace {
std::unique_ptr<Font>& Slot() {
  static std::unique_ptr<Font> f;
  return f;
}
bool gTriedLoad = false;

std::unique_ptr<Font>& BodySlot() {
  static std::unique_ptr<Font> f;
  return f;
}
bool gTriedBody = false;
std::string& BodyPath() {
  static std::string path = Font::kBodyPath;
  return path;
}
}  // namespace

// Each line holds a hexadecimal code point, a decimal cell index and an advance: "41 12 6" maps
// U+0041 to cell 12, 6 wide. Blank lines and those starting with # are skipped, and a repeated
// code point keeps its last entry. One bad line or an empty list gives false, with the entries
// read so far left in the map, so callers must discard it then.
bool Font::Parse(std::string_view list, std::unordered_map<uint32_t, Glyph>& out, int maxAdvance) {
  std::istringstream in{std::string(list)};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string cp;
    Glyph g;
    if (!(ls >> cp >> g.cell >> g.advance)) return false;
    char* end = nullptr;
    errno = 0;
    unsigned long code = std::strtoul(cp.c_str(), &end, 16);
    // The whole token must be a number: "U+0041" stops at the U and is refused. The minus sign
    // needs its own test because strtoul accepts it and negates the value.
    if (errno != 0 || *end != '\0' || cp[0] == '-' || code > 0x10FFFF) return false;
    if (g.cell < 0 || g.advance < 0 || g.advance > maxAdvance) return false;
    out[code] = g;
  }
  return !out.empty();
}

void Font::NarrowFullWidthLatin(std::unordered_map<uint32_t, Glyph>& glyphs) {
  for (uint32_t c = 0xFF01; c <= 0xFF5E; ++c) {
    // Full-width forms sit 0xFEE0 above ASCII: 0xFF21 looks up 0x41, the letter A. Its cell then
    // replaces whatever the list gave the full-width form.
    auto half = glyphs.find(c - 0xFEE0);
    if (half == glyphs.end() || half->second.advance == 0) continue;
    glyphs[c] = Glyph{half->second.cell, std::min(kNarrowAdvance, kCell)};
  }
  // The ideographic space that parts their words and indents their rows a little wider.
  auto space = glyphs.find(0x3000);
  if (space != glyphs.end()) space->second.advance = kIdeographicSpaceAdvance;
}

// Replacing the font destroys the previous one, so pointers from an earlier Default call dangle.
// The atlas is only referenced and must outlive the font.
void Font::SetDefault(const Sheet* atlas, std::unordered_map<uint32_t, Glyph> glyphs) {
  NarrowFullWidthLatin(glyphs);
  auto f = std::make_unique<Font>();
  f->mAtlas = atlas;
  f->mGlyphs = std::move(glyphs);
  Slot() = std::move(f);
  gTriedLoad = true;
}

const Font* Font::Default() {
  if (Slot()) return Slot().get();
  if (gTriedLoad) return nullptr;
  // Set before the attempt, so a failure is logged once and not retried every time text is drawn.
  gTriedLoad = true;
  const Sheet* atlas = Resources::GetSheet("Fonts/misaki_gothic");
  // The atlas name carries no cell size: its cells are the font's 8 x 8.
  if (atlas && (atlas->cellW != kCell || atlas->cellH != kCell))
    atlas = Resources::AddSheet("Fonts/misaki_gothic", atlas->image, kCell, kCell);
  auto list = FileSystem::Get().ReadAll(AssetPath("Fonts/misaki_gothic", ".txt"));
  std::unordered_map<uint32_t, Glyph> glyphs;
  if (!atlas || !list ||
      !Parse(std::string_view(reinterpret_cast<const char*>(list->data()), list->size()), glyphs)) {
    Log::Line("font: the label font (Fonts/misaki_gothic) is missing or unreadable; texts are not drawn");
    return nullptr;
  }
  SetDefault(atlas, std::move(glyphs));
  return Slot().get();
}

const Font* Font::Body() {
  if (BodySlot()) return BodySlot().get();
  if (gTriedBody) return nullptr;
  gTriedBody = true;
  const std::string& path = BodyPath();
  const Sheet* atlas = Resources::GetSheet(path);
  // Like the label atlas, the name carries no cell size.
  if (atlas && (atlas->cellW != kBodyCellW || atlas->cellH != kBodyCellH))
    atlas = Resources::AddSheet(path, atlas->image, kBodyCellW, kBodyCellH);
  auto list = FileSystem::Get().ReadAll(AssetPath(path, ".txt"));
  std::unordered_map<uint32_t, Glyph> glyphs;
  if (!atlas || !list ||
      !Parse(std::string_view(reinterpret_cast<const char*>(list->data()), list->size()), glyphs, kBodyCellW)) {
    Log::Line("font: the body font (" + path +
              ") is missing or unreadable; Japanese sentences are drawn with the label font");
    return nullptr;
  }
  // The ideographic space parts the words of kana sentences; half a cell is enough.
  auto space = glyphs.find(0x3000);
  if (space != glyphs.end()) space->second.advance = kBodyCellW / 2;
  auto f = std::make_unique<Font>();
  f->mAtlas = atlas;
  f->mCellW = kBodyCellW;
  f->mCellH = kBodyCellH;
  f->mGlyphs = std::move(glyphs);
  BodySlot() = std::move(f);
  return BodySlot().get();
}

const Font* Font::For(TextFace face) {
  if (face == TextFace::Body)
    if (const Font* body = Body()) return body;
  return Default();
}

// Frees the loaded body font, so pointers from Body must not be kept across this call. Clearing
// the flag lets the next Body call load the new path.
void Font::UseBodyFont(std::string resourcePath) {
  BodyPath() = std::move(resourcePath);
  BodySlot().reset();
  gTriedBody = false;
}

// A missing code point borrows the question mark's glyph; null means the font lacks that too.
const Glyph* Font::Find(uint32_t codepoint) const {
  auto it = mGlyphs.find(codepoint);
  if (it != mGlyphs.end()) return &it->second;
  it = mGlyphs.find('?');
  return it != mGlyphs.end() ? &it->second : nullptr;
}

int Font::LineWidth(std::u32string_view line) const {
  int w = 0;
  for (char32_t c : line)
    if (const Glyph* g = Find(c)) w += g->advance;
  return w;
}

// Each byte that cannot start a complete sequence becomes one U+FFFD and decoding resumes at the
// next byte, so damage stays local. E3 81 82 gives 3, then 0xC1, then U+3042.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) { ok = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x800) { out += static_cast<char>(0xC0 | (c >> 6)); out += static_cast<char>(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) { out += static_cast<char>(0xE0 | (c >> 12)); out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)); out += static_cast<char>(0x80 | (c & 0x3F)); }
    else { out += static_cast<char>(0xF0 | (c >> 18)); out += static_cast<char>(0x80 | ((c >> 12) & 0x3F)); out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)); out += static_cast<char>(0x80 | (c & 0x3F)); }
  }
  return out;
}

}  // namespace bf
