/*
 * Converts in three steps: UTF-8 is decoded to code points, these are mapped from last to first
 * into a reversed string, and that is encoded back to UTF-8 in reading order. Each mapping looks a
 * character up in one list and takes the same place in its partner list.
 */
#include "presentation/StringConvertUtil.h"

#include <string_view>

namespace {

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start one.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out += U'\uFFFD';  // a stray byte: dropped by the conversion like any unknown character
      // Advances by one byte only, so decoding picks up again at the next valid lead byte.
      ++i;
      continue;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t j = 1; j < len; ++j) c = (c << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
    out += c;
    i += len;
  }
  return out;
}

// Appends one code point as one to four bytes; U+30AC becomes E3 82 AC.
void Encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

enum class Mark { NONE, VOICED, SEMI_VOICED };

}  // namespace

std::string StringConvertUtil::ConvHalf2Full(const std::string& src) {
  static_assert(HALF_ALF.size() == FULL_ALF.size());
  static_assert(HALF_STR.size() == 55 && FULL_TEN_STR.size() == 55 && FULL_MARU_STR.size() == 55 &&
                FULL_NORMAL_STR.size() == 55);
  const std::u32string in = Decode(src);
  // Walk from the end so that a voicing mark is seen before the kana it belongs to.
  std::u32string rev;
  Mark pending = Mark::NONE;
  for (size_t k = in.size(); k-- > 0;) {
    char32_t c = in[k];
    if (size_t i = HALF_ALF.find(c); i != std::u32string_view::npos) {
      rev += FULL_ALF[i];
      // Uses up the mark, so it cannot reach a kana further left: "ｶ1ﾞ" gives "カ１".
      pending = Mark::NONE;
    } else if (size_t j = HALF_STR.find(c); j != std::u32string_view::npos) {
      // For "ｶﾞ" the mark was met first, so ｶ at place 5 takes ガ. Kana without a voiced form have
      // their plain form in that list, so the mark simply disappears.
      rev += pending == Mark::VOICED ? FULL_TEN_STR[j] : pending == Mark::SEMI_VOICED ? FULL_MARU_STR[j]
                                                                                        : FULL_NORMAL_STR[j];
      pending = Mark::NONE;
    } else if (c == U'ﾞ') {
      pending = Mark::VOICED;
    } else if (c == U'ﾟ') {
      pending = Mark::SEMI_VOICED;
    } else if (c == U'ｰ') {
      rev += U'ー';
      pending = Mark::NONE;
    }
    // Anything else is dropped and leaves the pending mark as it is.
  }
  std::string out;
  for (size_t k = rev.size(); k-- > 0;) Encode(rev[k], out);
  return out;
}
