#include "presentation/AsciiMaster.h"

#include <unordered_map>

namespace {

std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// Code point -> glyph, the single source of the table.
const std::unordered_map<char32_t, int32_t>& ByCodepoint() {
  static const std::unordered_map<char32_t, int32_t> map = [] {
    std::unordered_map<char32_t, int32_t> m;
    // Printable ASCII except the back-slash, the back-quote and nine lower-case letters.
    const std::u32string_view none = U"\\`bdfikquwz";
    for (char32_t c = 0x20; c <= 0x7E; ++c)
      if (none.find(c) == std::u32string_view::npos) m[c] = static_cast<int32_t>(c) - 32;
    // Half-width corner brackets, middle dot, and wo to the semi-voiced mark; the half-width
    // comma U+FF64 has no glyph.
    for (char32_t c : {U'\uFF62', U'\uFF63', U'\uFF65'}) m[c] = static_cast<int32_t>(c & 0xFF);
    for (char32_t c = 0xFF66; c <= 0xFF9F; ++c) m[c] = static_cast<int32_t>(c & 0xFF);
    // Hiragana by their place in the fifty-sound table (a-row 160.., ka-row 165.., sa-row
    // 170.., ta-row 175.., ..., ma = 190).
    const std::pair<char32_t, int32_t> kana[] = {
        {U'あ', 160}, {U'い', 161}, {U'う', 162}, {U'え', 163}, {U'お', 164}, {U'か', 165},
        {U'き', 166}, {U'く', 167}, {U'け', 168}, {U'こ', 169}, {U'し', 171}, {U'せ', 173},
        {U'た', 175}, {U'ち', 176}, {U'つ', 177}, {U'ま', 190}};
    for (const auto& [c, g] : kana) m[c] = g;
    return m;
  }();
  return map;
}

// Decodes exactly one UTF-8 character; false when s is not one well-formed character.
bool DecodeOne(std::string_view s, char32_t& out) {
  if (s.empty()) return false;
  auto b = static_cast<unsigned char>(s[0]);
  size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || s.size() != len) return false;
  char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (size_t i = 1; i < len; ++i) {
    auto cb = static_cast<unsigned char>(s[i]);
    if ((cb & 0xC0) != 0x80) return false;
    c = (c << 6) | (cb & 0x3F);
  }
  out = c;
  return true;
}

}  // namespace

const std::map<std::string, int32_t>& AsciiMaster::CHAR_MAP() {
  static const std::map<std::string, int32_t> map = [] {
    std::map<std::string, int32_t> m;
    for (const auto& [c, g] : ByCodepoint()) m[Utf8(c)] = g;
    return m;
  }();
  return map;
}

int32_t AsciiMaster::GetCodeIndex(char32_t codepoint) {
  const auto& m = ByCodepoint();
  auto it = m.find(codepoint);
  return it == m.end() ? -1 : it->second;
}

int32_t AsciiMaster::GetCodeIndex(std::string_view ch) {
  char32_t c = 0;
  if (!DecodeOne(ch, c)) return -1;
  return GetCodeIndex(c);
}
