#pragma once
// Half-width to full-width text, for the screens whose texts are set in full-width characters
// (help pages, the king's messages, the ending).
#include <string>

struct StringConvertUtil {
  // Digits, capitals, the space and ':' become their full-width forms (the space an ideographic
  // space), half-width katakana become full-width katakana with a following voicing mark folded
  // in, "ｰ" becomes "ー"; every other character is dropped. UTF-8 in and out.
  static std::string ConvHalf2Full(const std::string& src);
};
