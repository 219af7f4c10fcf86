#pragma once
// Reads back the glyph numbers a bitmap-font line shows from its pictures: a picture of a
// glyph sheet is its glyph number; a wide kana (presentation/WideKana.h) is the number of its
// half-width kana, and the blank glyph after a voiced or semi-voiced one is its voicing mark.
#include <cstdint>
#include <string_view>
#include <vector>

#include "presentation/AsciiMaster.h"
#include "presentation/BitmapFont.h"
#include "presentation/UiSpriteMaster.h"
#include "presentation/WideKana.h"

inline bool IsWideKanaPicture(const bf::Picture& p) {
  return p.sheet && (p.sheet->path == UiSpriteMaster::KANA_6X8_PATH || p.sheet->path == UiSpriteMaster::KANA_8X9_PATH);
}

// Whether a glyph is a half-width kana or voicing mark drawn with its narrow bitmap-font glyph.
inline bool IsNarrowKanaPicture(const bf::Picture& p) {
  if (IsWideKanaPicture(p)) return false;
  for (char32_t c = 0xFF61; c <= 0xFF9F; ++c)
    if (AsciiMaster::GetCodeIndex(c) == p.index) return true;
  return false;
}

// How many of a line's glyphs are wide kana.
inline int WideKanaCount(const BitmapFont& font) {
  int n = 0;
  for (const bf::Node* g : font.mImageList) n += IsWideKanaPicture(g->image->picture) ? 1 : 0;
  return n;
}

inline std::vector<int32_t> GlyphNumbersOf(const BitmapFont& font) {
  std::vector<int32_t> out;
  int32_t folded = -1;  // the mark folded into the kana before
  for (const bf::Node* g : font.mImageList) {
    const bf::Picture& p = g->image->picture;
    if (folded >= 0) {
      out.push_back(folded);
      folded = -1;
      continue;
    }
    if (!IsWideKanaPicture(p)) {
      out.push_back(p.index);
      continue;
    }
    const char32_t half = WideKana::FIRST + static_cast<char32_t>(p.index / 3);
    out.push_back(AsciiMaster::GetCodeIndex(half));
    const int32_t voice = p.index % 3;
    if (voice != WideKana::PLAIN) folded = AsciiMaster::GetCodeIndex(voice == WideKana::VOICED ? U'ﾞ' : U'ﾟ');
  }
  return out;
}
