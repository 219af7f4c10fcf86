#pragma once
// Builds MS-NRBF streams byte by byte, for streams our writer never produces but the
// reference serializer may (or a damaged file might).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class StreamBuilder {
 public:
  std::vector<uint8_t> bytes;

  StreamBuilder& U8(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  StreamBuilder& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  StreamBuilder& Lps(std::string_view s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
      U8(static_cast<uint8_t>((n & 0x7F) | 0x80));
      n >>= 7;
    }
    U8(static_cast<uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  StreamBuilder& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
  StreamBuilder& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Lps(name); }
  StreamBuilder& String(int32_t id, std::string_view s) { return U8(6).I32(id).Lps(s); }
  StreamBuilder& Ref(int32_t id) { return U8(9).I32(id); }
  StreamBuilder& Null() { return U8(10); }
  StreamBuilder& Nulls256(uint8_t n) { return U8(13).U8(n); }
  StreamBuilder& Nulls(int32_t n) { return U8(14).I32(n); }
  StreamBuilder& IntArray(int32_t id, const std::vector<int32_t>& v) {
    U8(15).I32(id).I32(static_cast<int32_t>(v.size())).U8(8);
    for (int32_t x : v) I32(x);
    return *this;
  }
  // The same array as a general array record (single dimension of Int32 primitives).
  StreamBuilder& GeneralIntArray(int32_t id, const std::vector<int32_t>& v) {
    U8(7).I32(id).U8(0).I32(1).I32(static_cast<int32_t>(v.size())).U8(0).U8(8);
    for (int32_t x : v) I32(x);
    return *this;
  }
  StreamBuilder& End() { return U8(11); }
};
