#pragma once
// A small record class with every member type, for testing the stream format apart from the
// game's records.
#include <cstdint>
#include <string_view>

#include "save/SaveTypes.h"
#include "StreamBuilder.h"

struct ProbeRecord {
  static constexpr std::string_view kClassName = "ProbeRecord";
  int32_t mCount = 0;
  bool mFlg = false;
  SaveString mName;
  IntArray mFirst;
  IntArray mSecond;
  int32_t mLast = 0;

  template <class V>
  void VisitFields(V& v) {
    v("mCount", mCount);
    v("mFlg", mFlg);
    v("mName", mName);
    v("mFirst", mFirst);
    v("mSecond", mSecond);
    v("mLast", mLast);
  }
  bool operator==(const ProbeRecord&) const = default;
};

// The class record of ProbeRecord as the reference serializer writes it (object 1).
inline StreamBuilder& ProbeClass(StreamBuilder& b, int32_t libraryId = 2,
                                 std::string_view className = "ProbeRecord") {
  b.U8(5).I32(1).Lps(className).I32(6);
  for (auto n : {"mCount", "mFlg", "mName", "mFirst", "mSecond", "mLast"}) b.Lps(n);
  b.U8(0).U8(0).U8(1).U8(7).U8(7).U8(0);  // Primitive, Primitive, String, PrimitiveArray x2, Primitive
  b.U8(8).U8(1).U8(8).U8(8).U8(8);        // Int32, Boolean, (string: none), Int32, Int32, Int32
  return b.I32(libraryId);
}
