#pragma once
// Comparisons for sorting: negative when a goes first, 0 when equal, positive when b goes first.
#include <cstdint>
#include <string_view>

struct MyCompareUtil {
  // a - b and b - a. A difference beyond the 32-bit range is clamped to it, so the sign is
  // always right (a plain subtraction would wrap and sort INT32_MIN after 1).
  static int32_t CompIntAsc(int32_t a, int32_t b);
  static int32_t CompIntDesc(int32_t a, int32_t b);
  // -1, 0 or 1.
  static int32_t CompLongAsc(int64_t a, int64_t b);
  static int32_t CompLongDesc(int64_t a, int64_t b);
  // -1, 0 or 1 by byte order of the UTF-8 texts, which is Unicode code point order: the same on
  // every platform and in every locale ("B" before "a", "Z" before "ア").
  static int32_t CompStrAsc(std::string_view a, std::string_view b);
  static int32_t CompStrDesc(std::string_view a, std::string_view b);
};
