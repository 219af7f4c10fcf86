#pragma once
// Glyph numbers of the two bitmap-font sheets. Both sheets share this numbering: printable
// ASCII at code - 32 (the lower-case letters that are not marks have no glyph), the half-width
// katakana block at the low byte of its code, and sixteen hiragana that carry marks, numbered by
// their place in the fifty-sound table from 160 on.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct AsciiMaster {
  // One-character text (UTF-8) -> glyph number; 161 entries.
  static const std::map<std::string, int32_t>& CHAR_MAP();

  // The glyph number of a one-character text, or -1 when it has none.
  static int32_t GetCodeIndex(std::string_view ch);
  // The same for one code point.
  static int32_t GetCodeIndex(char32_t codepoint);
};
