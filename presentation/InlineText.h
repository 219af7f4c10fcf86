#pragma once
// A short text kept in a buffer of its own (no heap): for the numbers, timers and labels that
// are written again every second or every hit. What does not fit in N bytes is cut off (at a
// byte, so keep N to the longest text the caller writes: a 32-bit number is 11 characters).
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <std::size_t N>
class InlineText {
 public:
  static constexpr std::size_t CAPACITY = N;

  InlineText() = default;
  explicit InlineText(std::string_view s) { Append(s); }

  InlineText& Clear() {
    mSize = 0;
    mBuf[0] = '\0';
    return *this;
  }
  InlineText& Append(std::string_view s) {
    const std::size_t n = s.size() < N - mSize ? s.size() : N - mSize;
    s.copy(mBuf + mSize, n);
    mSize += n;
    mBuf[mSize] = '\0';
    return *this;
  }
  InlineText& Append(const char* s) { return Append(std::string_view(s)); }
  InlineText& Append(char c) { return Append(std::string_view(&c, 1)); }
  // A whole number as std::to_string writes it ("-42").
  InlineText& AppendInt(int64_t v) {
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, v);
    return Append(std::string_view(digits, static_cast<std::size_t>(r.ptr - digits)));
  }
  // With at least `minDigits` digits, zeros in front and the sign before them: (5, 2) "05",
  // (-5, 2) "-05", (123, 2) "123".
  InlineText& AppendInt(int64_t v, int minDigits) {
    const uint64_t a = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, a);
    const int len = static_cast<int>(r.ptr - digits);
    if (v < 0) Append('-');
    for (int i = len; i < minDigits; ++i) Append('0');
    return Append(std::string_view(digits, static_cast<std::size_t>(len)));
  }
  // Right-aligned in at least `width` characters: spaces put in front of what is written now.
  InlineText& PadLeft(std::size_t width) {
    if (mSize >= width) return *this;
    const std::size_t pad = (width < N ? width : N) - mSize;
    for (std::size_t i = mSize; i-- > 0;) mBuf[i + pad] = mBuf[i];
    for (std::size_t i = 0; i < pad; ++i) mBuf[i] = ' ';
    mSize += pad;
    mBuf[mSize] = '\0';
    return *this;
  }

  std::string_view View() const { return {mBuf, mSize}; }
  operator std::string_view() const { return View(); }
  const char* CStr() const { return mBuf; }
  std::size_t Size() const { return mSize; }
  bool Empty() const { return mSize == 0; }
  std::string Str() const { return std::string(View()); }
  bool operator==(std::string_view s) const { return View() == s; }

 private:
  char mBuf[N + 1] = {};
  std::size_t mSize = 0;
};

// Enough for every short text of the HUD and the field: a play time, a floor, a number with
// its mark, a label.
using ShortText = InlineText<32>;
