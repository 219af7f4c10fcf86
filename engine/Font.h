#pragma once
// The pixel font of text labels: the misaki font baked into an atlas of 8 x 8 cells
// ("Fonts/misaki_gothic.png") with a glyph list ("Fonts/misaki_gothic.txt": a comment line,
// then `<codepoint hex> <cell index> <advance px>` per glyph).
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

class Font {
 public:
  static constexpr int kCell = 8;
  // Full-width Latin letters, digits and marks (U+FF01 to U+FF5E) are drawn with the glyph of
  // their half-width form, a blank column after it: the texts written in full-width
  // characters then have the same chunky letters as the rest of the interface. The
  // ideographic space that parts their words is narrowed with them.
  static constexpr int kNarrowAdvance = 5;
  static constexpr int kIdeographicSpaceAdvance = 6;

  // The label font, loaded on first use; nullptr when its files are missing (logged once).
  static const Font* Default();
  // Parses a glyph list; used by Default() and by tests.
  static bool Parse(std::string_view list, std::unordered_map<uint32_t, Glyph>& out);
  // Points the full-width Latin forms at their half-width glyphs (see kNarrowAdvance).
  static void NarrowFullWidthLatin(std::unordered_map<uint32_t, Glyph>& glyphs);
  // Installs a font made in memory (tests); full-width Latin is narrowed as in the label font.
  static void SetDefault(const Sheet* atlas, std::unordered_map<uint32_t, Glyph> glyphs);

  const Sheet* Atlas() const { return mAtlas; }
  // The glyph of a code point; a missing one falls back to '?', then to nothing.
  const Glyph* Find(uint32_t codepoint) const;
  int LineWidth(std::u32string_view line) const;

 private:
  const Sheet* mAtlas = nullptr;
  std::unordered_map<uint32_t, Glyph> mGlyphs;
};

// UTF-8 to code points; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view s);
std::string EncodeUtf8(std::u32string_view s);

}  // namespace bf
