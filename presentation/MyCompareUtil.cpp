/*
 * Three-way comparisons in which a descending form swaps the arguments of its ascending one.
 * Negating the result instead would overflow for INT32_MIN, which ClampedDiff can return.
 */
#include "presentation/MyCompareUtil.h"

#include <algorithm>
#include <limits>

namespace {

// Subtracts in 64 bits, where two 32-bit values cannot overflow: INT32_MIN and 1 give -2147483649,
// clamped to -2147483648 and still negative.
int32_t ClampedDiff(int32_t a, int32_t b) {
  const int64_t d = static_cast<int64_t>(a) - static_cast<int64_t>(b);
  return static_cast<int32_t>(std::clamp<int64_t>(d, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

template <class T>
int32_t Sign3(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int32_t MyCompareUtil::CompIntAsc(int32_t a, int32_t b) { return ClampedDiff(a, b); }
int32_t MyCompareUtil::CompIntDesc(int32_t a, int32_t b) { return ClampedDiff(b, a); }
int32_t MyCompareUtil::CompLongAsc(int64_t a, int64_t b) { return Sign3(a, b); }
int32_t MyCompareUtil::CompLongDesc(int64_t a, int64_t b) { return Sign3(b, a); }

// std::string_view compares bytes as unsigned char (char_traits<char>::lt), which for UTF-8 is
// code point order.
int32_t MyCompareUtil::CompStrAsc(std::string_view a, std::string_view b) { return Sign3(a, b); }
int32_t MyCompareUtil::CompStrDesc(std::string_view a, std::string_view b) { return Sign3(b, a); }
