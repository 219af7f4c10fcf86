#pragma once
// Half-width katakana drawn with full-width glyphs. The bitmap-font sheets hold the half-width
// kana as 4-dot glyphs with the voicing marks apart, which read poorly on buttons; a bitmap-font
// line therefore draws each half-width kana (and "ｰ") with the full-width katakana of the
// wide-kana sheets, a voicing mark that follows it folded into the glyph. The texts stay as
// they are written. The wide-kana sheets have three cells per half-width form from U+FF60 on:
// plain, voiced, semi-voiced.
#include <cstdint>

#include "presentation/StringConvertUtil.h"

struct WideKana {
  static constexpr char32_t FIRST = 0xFF60;
  static constexpr int32_t FORMS = 64;  // U+FF60 to U+FF9F
  enum VOICE : int32_t { PLAIN = 0, VOICED = 1, SEMI_VOICED = 2 };
  static constexpr int32_t CELLS = FORMS * 3;

  // The full-width katakana of a half-width form with a voicing, or 0 when there is none (the
  // form is not a kana, or the kana has no such voiced form).
  static constexpr char32_t FullForm(char32_t half, VOICE voice) {
    if (half == U'ｰ') return voice == PLAIN ? U'ー' : 0;
    const size_t at = StringConvertUtil::HALF_STR.find(half);
    if (at == std::u32string_view::npos) return 0;
    const char32_t plain = StringConvertUtil::FULL_NORMAL_STR[at];
    if (voice == PLAIN) return plain;
    const char32_t voiced =
        voice == VOICED ? StringConvertUtil::FULL_TEN_STR[at] : StringConvertUtil::FULL_MARU_STR[at];
    return voiced == plain ? 0 : voiced;
  }
  // The voicing a mark character gives, PLAIN for any other character.
  static constexpr VOICE VoiceOf(char32_t mark) {
    return mark == U'ﾞ' ? VOICED : mark == U'ﾟ' ? SEMI_VOICED : PLAIN;
  }
  // The cell of a form in the wide-kana sheets.
  static constexpr int32_t Cell(char32_t half, VOICE voice) {
    return static_cast<int32_t>(half - FIRST) * 3 + static_cast<int32_t>(voice);
  }
};
