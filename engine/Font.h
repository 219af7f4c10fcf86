#pragma once
// The pixel fonts. Labels: the misaki font baked into an atlas of 8 x 8 cells
// ("Fonts/misaki_gothic.png") with a glyph list ("Fonts/misaki_gothic.txt": a comment line,
// then `<codepoint hex> <cell index> <advance px>` per glyph). Japanese sentences in balloons
// and message windows: the M+ 12-dot face in 12 x 13 cells ("Fonts/mplus_12", the same kind of
// list), whose kanji keep their strokes apart where misaki's 8 dots blot them.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Resources.h"

namespace bf {

struct Glyph {
  int cell = -1;
  int advance = 0;
};

enum class TextFace;

class Font {
 public:
  static constexpr int kCell = 8;
  static constexpr int kBodyCellW = 12;
  static constexpr int kBodyCellH = 13;
  static constexpr const char* kBodyPath = "Fonts/mplus_12";
  // Full-width Latin letters, digits and marks (U+FF01 to U+FF5E) are drawn with the glyph of
  // their half-width form, a blank column after it: the texts written in full-width
  // characters then have the same chunky letters as the rest of the interface. The
  // ideographic space that parts their words is narrowed with them.
  static constexpr int kNarrowAdvance = 5;
  static constexpr int kIdeographicSpaceAdvance = 6;

  // The label font, loaded on first use; nullptr when its files are missing (logged once).
  static const Font* Default();
  // The body font, loaded on first use; nullptr when its files are missing (logged once).
  static const Font* Body();
  // The font a text of `face` is drawn and measured with: the body font when asked for and
  // there, else the label font (nullptr when neither is).
  static const Font* For(TextFace face);
  // Loads the body font from another resource path on next use (tests: a missing font).
  static void UseBodyFont(std::string resourcePath);
  // Parses a glyph list; used by Default(), Body() and by tests.
  static bool Parse(std::string_view list, std::unordered_map<uint32_t, Glyph>& out, int maxAdvance = kCell);
  // Points the full-width Latin forms at their half-width glyphs (see kNarrowAdvance).
  static void NarrowFullWidthLatin(std::unordered_map<uint32_t, Glyph>& glyphs);
  // Installs a font made in memory (tests); full-width Latin is narrowed as in the label font.
  static void SetDefault(const Sheet* atlas, std::unordered_map<uint32_t, Glyph> glyphs);

  const Sheet* Atlas() const { return mAtlas; }
  int CellWidth() const { return mCellW; }
  int CellHeight() const { return mCellH; }
  // The glyph of a code point; a missing one falls back to '?', then to nothing.
  const Glyph* Find(uint32_t codepoint) const;
  // Whether the font has a glyph of its own for the code point.
  bool Has(uint32_t codepoint) const { return mGlyphs.count(codepoint) != 0; }
  int LineWidth(std::u32string_view line) const;

 private:
  const Sheet* mAtlas = nullptr;
  int mCellW = kCell, mCellH = kCell;
  std::unordered_map<uint32_t, Glyph> mGlyphs;
};

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);

}  // namespace bf
