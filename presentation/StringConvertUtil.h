#pragma once
// Half-width to full-width text, for the screens whose texts are set in full-width characters
// (help pages, the king's messages, the ending).
#include <string>
#include <string_view>

struct StringConvertUtil {
  // Characters and their full-width forms, place for place; the kana lists are chosen by the
  // voicing mark that follows the half-width kana.
  static constexpr std::u32string_view HALF_ALF = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ :";
  static constexpr std::u32string_view FULL_ALF = U"０１２３４５６７８９ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ　：";
  static constexpr std::u32string_view HALF_STR = U"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝｧｨｩｪｫｬｭｮｯ";
  static constexpr std::u32string_view FULL_TEN_STR =
      U"アイヴエオガギグゲゴザジズゼゾダヂヅデドナニヌネノバビブベボマミムメモヤユヨラリルレロワヲンァィゥェォャュョッ";
  static constexpr std::u32string_view FULL_MARU_STR =
      U"アイウエオカキクケコサシスセソタチツテトナニヌネノパピプペポマミムメモヤユヨラリルレロワヲンァィゥェォャュョッ";
  static constexpr std::u32string_view FULL_NORMAL_STR =
      U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンァィゥェォャュョッ";

  // Digits, capitals, the space and ':' become their full-width forms (the space an ideographic
  // space), half-width katakana become full-width katakana with a following voicing mark folded
  // in, "ｰ" becomes "ー"; every other character is dropped. UTF-8 in and out.
  static std::string ConvHalf2Full(const std::string& src);
};
