// Write and Read work straight on the fields; Encode of a per-member object and the general
// object-graph reader (DecodeGeneral) are the reference they must agree with byte for byte and
// reason for reason: over the save files of the fuzz corpus (ours and the reference
// serializer's), over files of every shape we write, over legal streams in other layouts, and
// over thousands of damaged copies of all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProbeRecord.h"
#include "StreamBuilder.h"
#include "save/PlayerSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SaveFormat.h"
#include "save/SystemSaveData.h"

namespace fs = std::filesystem;

namespace {

struct Lcg {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state ^ (state >> 15);
  }
  uint32_t Below(size_t n) { return n ? Next() % static_cast<uint32_t>(n) : 0; }
};

// Fills every member: arrays get lengths from `lengths` in turn (-1 null), strings `text`.
struct FillVisitor {
  Lcg rng;
  std::vector<int> lengths;
  SaveString text;
  size_t nextArray = 0;
  int32_t Int() {
    uint32_t v = rng.Next();
    return static_cast<int32_t>(v % 3 == 0 ? v : v % 1000);
  }
  void operator()(std::string_view, int32_t& v) { v = Int(); }
  void operator()(std::string_view, bool& v) { v = (rng.Next() & 1) != 0; }
  void operator()(std::string_view, SaveString& v) { v = text; }
  void operator()(std::string_view, IntArray& v) {
    int n = lengths.empty() ? -1 : lengths[nextArray++ % lengths.size()];
    if (n < 0) {
      v.reset();
      return;
    }
    v.emplace(static_cast<size_t>(n));
    for (auto& x : *v) x = Int();
  }
};

template <class T>
T Filled(uint32_t seed, std::vector<int> lengths, SaveString text = std::nullopt) {
  T record;
  FillVisitor v{{seed}, std::move(lengths), std::move(text)};
  record.VisitFields(v);
  return record;
}

// Two strings, so that two string records can claim one id.
struct TwoNames {
  static constexpr std::string_view kClassName = "TwoNames";
  SaveString mFirst;
  IntArray mCounts;
  SaveString mSecond;
  template <class V>
  void VisitFields(V& v) {
    v("mFirst", mFirst);
    v("mCounts", mCounts);
    v("mSecond", mSecond);
  }
};

template <class T>
std::vector<SaveValue> Values(T record) {
  return SaveFormat::ToObject(record).values;
}

// The reference write: one object per member, then Encode.
template <class T>
std::vector<uint8_t> ReferenceWrite(T record) {
  return SaveFormat::Encode(SaveFormat::ToObject(record));
}

// How often the scan of the usual layout took a stream (the rest went to the general reader).
struct Tally {
  int scanned = 0;
  int general = 0;
};

// One stream read as class T every way: Read into a record already holding other values,
// Decode with T's schema, and the reference (DecodeGeneral, then FromObject).
template <class T>
void ExpectSameRead(const std::vector<uint8_t>& bytes, Tally& tally) {
  const SaveSchema& schema = SaveSchema::Of<T>();
  const T before = Filled<T>(99, {3, -1, 0, 7}, std::string("before"));

  SaveObject reference;
  std::string referenceError;
  const bool referenceOk = SaveFormat::DecodeGeneral(bytes, &schema, reference, referenceError);
  T expected = before;
  if (referenceOk) SaveFormat::FromObject(SaveObject(reference), expected);

  T record = before;
  std::string error;
  const bool ok = SaveFormat::Read(bytes, record, error);
  ASSERT_EQ(ok, referenceOk) << (ok ? referenceError : error);
  EXPECT_EQ(error, ok ? "" : referenceError);
  EXPECT_EQ(Values(record), Values(expected));

  SaveObject object;
  std::string decodeError;
  ASSERT_EQ(SaveFormat::Decode(bytes, &schema, object, decodeError), referenceOk);
  EXPECT_EQ(decodeError, referenceOk ? "" : referenceError);
  if (referenceOk) {
    EXPECT_EQ(object.className, reference.className);
    EXPECT_EQ(object.names, reference.names);
    EXPECT_EQ(object.values, reference.values);
  }

  save_detail::StreamScan scan;
  const bool scanned = save_detail::ScanStream(bytes, schema, scan);
  EXPECT_TRUE(!scanned || referenceOk) << "the scan took a stream that the general reader refuses: " << referenceError;
  ++(scanned ? tally.scanned : tally.general);
}

void ExpectSameReadAsEveryClass(const std::vector<uint8_t>& bytes, Tally& tally) {
  ExpectSameRead<SystemSaveData>(bytes, tally);
  ExpectSameRead<PlayerSaveData>(bytes, tally);
  ExpectSameRead<RecordSaveData>(bytes, tally);
  ExpectSameRead<ProbeRecord>(bytes, tally);
  ExpectSameRead<TwoNames>(bytes, tally);
}

struct Seed {
  std::string name;
  std::vector<uint8_t> bytes;
  bool usualLayout;  // written by us or by the reference serializer with nothing shared
};

std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Records of every shape we write, each passed to `f(name, record)`: fresh, null, empty,
// short, full and long arrays; null, empty, Japanese, long and not-quite-UTF-8 strings.
template <class F>
void ForEachShape(F&& f) {
  f("system fresh", SystemSaveData{});
  f("system full", Filled<SystemSaveData>(1, {182, 104, 57}, std::string("Player")));
  f("system ja", Filled<SystemSaveData>(2, {182, 104, 57}, std::string("ふわとこゆうしゃ")));
  f("system null", Filled<SystemSaveData>(3, {-1}));
  f("system short", Filled<SystemSaveData>(4, {0, 1, 150}, std::string("")));
  f("system long name", Filled<SystemSaveData>(5, {2}, std::string(300, 'n')));
  f("system bad utf-8", Filled<SystemSaveData>(6, {1}, std::string("P\xFF\xC3l\xED\xA0\x80")));
  f("player fresh", PlayerSaveData{});
  f("player auto5", Filled<PlayerSaveData>(7, {5}));
  f("player auto0", Filled<PlayerSaveData>(8, {0}));
  f("player null", Filled<PlayerSaveData>(9, {-1}));
  f("record fresh", RecordSaveData{});
  f("record all slots", Filled<RecordSaveData>(10, {20, 20, 20, 20, 20, 20, 20, 20, 20, 21, 21}));
  f("record some null", Filled<RecordSaveData>(11, {3, -1, 3, 0, 3, -1, 3, 3, 3, -1, 21}));
  f("probe", ProbeRecord{7, true, std::string("Hi"), std::vector<int32_t>{1, 2}, std::nullopt, -1});
  f("probe null", ProbeRecord{});
  f("probe 128-byte name", ProbeRecord{0, false, std::string(128, 'a'), std::vector<int32_t>{}, std::nullopt, 0});
  f("probe 20000-byte name", ProbeRecord{0, false, std::string(20000, 'y'), std::nullopt, std::nullopt, 0});
  f("two names", TwoNames{std::string("a"), std::vector<int32_t>{4}, std::string("b")});
  f("probe extremes", ProbeRecord{INT32_MIN, true, std::string(""), std::vector<int32_t>(1000, INT32_MAX),
                                  std::vector<int32_t>{INT32_MIN, -1, 0}, INT32_MAX});
}

std::vector<Seed> WrittenSeeds() {
  std::vector<Seed> seeds;
  ForEachShape([&](const char* name, auto record) { seeds.push_back({name, SaveFormat::Write(record), true}); });
  return seeds;
}

// Legal ProbeRecord streams in layouts other than ours (the general reader's ground).
std::vector<Seed> OtherLayoutSeeds() {
  auto start = [](int32_t libraryId = 2) {
    StreamBuilder b;
    b.Header().Library(libraryId, SaveFormat::kLibraryName);
    ProbeClass(b, libraryId);
    return b;
  };
  std::vector<Seed> seeds;
  auto add = [&](std::string name, StreamBuilder b) { seeds.push_back({std::move(name), b.bytes, false}); };
  add("string defined later", start().I32(7).U8(1).Ref(9).Ref(4).Null().I32(-1).IntArray(4, {1, 2}).String(9, "Hi").End());
  add("shared array", start().I32(7).U8(1).String(3, "Hi").Ref(5).Ref(5).I32(-1).IntArray(5, {1, 2}).End());
  add("array inline", start().I32(7).U8(1).String(3, "Hi").IntArray(4, {1, 2}).Ref(4).I32(-1).End());
  add("null run", start().I32(7).U8(1).Nulls256(3).I32(-1).End());
  add("general array", start().I32(7).U8(1).String(3, "Hi").Ref(4).Null().I32(-1).GeneralIntArray(4, {1, 2}).End());
  add("extra library", start(7).I32(7).U8(1).String(3, "Hi").Ref(4).Null().I32(-1).Library(8, "x").IntArray(4, {1}).End());
  // Our layout with things the general reader allows around it: another root id, arrays
  // out of order, an array id given twice after the members, trailing bytes.
  {
    StreamBuilder b;
    b.Header(6).Library(2, SaveFormat::kLibraryName).U8(5).I32(6).Lps("ProbeRecord").I32(6);
    for (auto n : {"mCount", "mFlg", "mName", "mFirst", "mSecond", "mLast"}) b.Lps(n);
    b.U8(0).U8(0).U8(1).U8(7).U8(7).U8(0).U8(8).U8(1).U8(8).U8(8).U8(8).I32(2);
    add("another root", b.I32(7).U8(1).String(3, "Hi").Ref(4).Ref(5).I32(-1).IntArray(5, {9}).IntArray(4, {1}).End());
  }
  add("array given twice", start().I32(7).U8(1).String(3, "Hi").Ref(4).Null().I32(-1).IntArray(4, {1}).IntArray(4, {2}).End());
  add("unreferenced array", start().I32(7).U8(1).String(3, "Hi").Ref(4).Null().I32(-1).IntArray(3, {5}).IntArray(4, {1}).End());
  add("trailing bytes", start().I32(7).U8(1).Null().Null().Null().I32(-1).End().U8(0xEE).U8(12));
  // Next to our layout but refused: an unreferenced array under the record's id, the library
  // declared again after the members, a string length in five groups whose fifth is too
  // large (it would wrap to 0), one id for two strings.
  add("array under the root id", start().I32(7).U8(1).String(3, "Hi").Ref(4).Null().I32(-1).IntArray(1, {5}).IntArray(4, {1}).End());
  add("library id twice after the members", start().I32(7).U8(1).Null().Null().Null().I32(-1).Library(2, "again").End());
  add("five-group length", start().I32(7).U8(1).U8(6).I32(3).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0x10).Null().Null().I32(-1).End());
  {
    StreamBuilder b;
    b.Header().Library(2, SaveFormat::kLibraryName).U8(5).I32(1).Lps("TwoNames").I32(3);
    b.Lps("mFirst").Lps("mCounts").Lps("mSecond").U8(1).U8(7).U8(1).U8(8).I32(2);
    add("one id for two strings", b.String(3, "a").Null().String(3, "b").End());
  }
  return seeds;
}

std::vector<Seed> CorpusSeeds() {
  std::vector<Seed> seeds;
  for (const auto& entry : fs::directory_iterator(fs::path(BF_SOURCE_DIR) / "tests" / "fuzz" / "corpus")) {
    const std::string name = entry.path().filename().string();
    seeds.push_back({name, ReadBytes(entry.path()), name.find("shared") == std::string::npos});
  }
  std::sort(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) { return a.name < b.name; });
  return seeds;
}

std::vector<Seed> AllSeeds() {
  std::vector<Seed> seeds = CorpusSeeds();
  for (auto* more : {WrittenSeeds, OtherLayoutSeeds}) {
    for (auto& s : more()) seeds.push_back(std::move(s));
  }
  return seeds;
}

// A damaged copy of `bytes`: one to three of byte and word overwrites (ids, lengths and
// counts get small and extreme values, right after a record type most of the time), bit
// flips, cuts, insertions, deletions, repeated pieces and splices with another seed.
std::vector<uint8_t> Mutate(std::vector<uint8_t> b, const std::vector<uint8_t>& other, Lcg& rng) {
  static const int32_t kWords[] = {0, 1, 2, 3, 4, 5, 6, 9, 12, 20, 21, 57, -1, -5, 0x7FFFFFFF, INT32_MIN, 0x100};
  const int steps = 1 + static_cast<int>(rng.Below(3));
  for (int step = 0; step < steps && !b.empty(); ++step) {
    const size_t at = rng.Below(b.size());
    switch (rng.Below(10)) {
      case 0: b[at] = static_cast<uint8_t>(rng.Next()); break;
      case 1: b[at] ^= static_cast<uint8_t>(1u << rng.Below(8)); break;
      case 2:
      case 3: {
        // A word after a record-type byte: an object id, or the length behind it.
        size_t pos = at;
        for (size_t k = 0; k < b.size(); ++k) {
          uint8_t t = b[(at + k) % b.size()];
          if (t == 6 || t == 9 || t == 15 || t == 12 || t == 14) {
            pos = (at + k) % b.size() + 1 + (rng.Below(3) == 0 ? 4 : 0);
            break;
          }
        }
        int32_t w = kWords[rng.Below(std::size(kWords))];
        for (int i = 0; i < 4 && pos + i < b.size(); ++i) b[pos + i] = static_cast<uint8_t>(static_cast<uint32_t>(w) >> (8 * i));
        break;
      }
      case 4: b.resize(at); break;
      case 5: b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(rng.Next())); break;
      case 6: b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(std::min(b.size(), at + 1 + rng.Below(8)))); break;
      case 7: {
        const size_t len = std::min<size_t>(b.size() - at, 1 + rng.Below(24));
        std::vector<uint8_t> piece(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + len));
        const size_t to = rng.Below(b.size() + 1);
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(to), piece.begin(), piece.end());
        break;
      }
      case 9: {
        // Another length prefix for a string or a library name: non-minimal, at the limit of
        // five groups, or past it.
        static const std::vector<uint8_t> kPrefixes[] = {
            {0x82, 0x00}, {0x80, 0x80, 0x80, 0x80, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF, 0x07},
            {0x80, 0x80, 0x80, 0x80, 0x10}, {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, {0x7F}};
        for (size_t k = 0; k < b.size(); ++k) {
          const size_t t = (at + k) % b.size();
          if ((b[t] == 6 || b[t] == 12) && t + 5 < b.size()) {
            const auto& prefix = kPrefixes[rng.Below(std::size(kPrefixes))];
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(t + 5));
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(t + 5), prefix.begin(), prefix.end());
            break;
          }
        }
        break;
      }
      case 8: {
        if (other.empty()) break;
        const size_t from = rng.Below(other.size());
        b.resize(at);
        b.insert(b.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        break;
      }
    }
  }
  return b;
}

TEST(SaveFormatPaths, WriteGivesTheReferenceBytes) {
  ForEachShape([](const char* name, auto record) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SaveFormat::Write(record), ReferenceWrite(record));
  });
}

// Every file that loads today loads to the same record, and every file refused is refused
// with the same reason, the record left alone; what we write and what the reference
// serializer writes goes the fast way.
TEST(SaveFormatPaths, ReadAgreesWithTheGeneralReaderOnEverySeed) {
  int usual = 0;
  for (const Seed& seed : AllSeeds()) {
    SCOPED_TRACE(seed.name);
    Tally tally;
    ExpectSameReadAsEveryClass(seed.bytes, tally);
    if (!seed.usualLayout) continue;
    ++usual;
    // Exactly one class matches a usual-layout seed, and the scan takes it there.
    EXPECT_EQ(tally.scanned, 1);
  }
  EXPECT_GE(usual, 30);
}

TEST(SaveFormatPaths, ReadAgreesWithTheGeneralReaderOnDamagedFiles) {
  const std::vector<Seed> seeds = AllSeeds();
  Lcg rng{20240611};
  Tally tally;
  const int perSeed = 300;
  for (size_t s = 0; s < seeds.size(); ++s) {
    for (int n = 0; n < perSeed; ++n) {
      const std::vector<uint8_t>& other = seeds[rng.Below(seeds.size())].bytes;
      const std::vector<uint8_t> bytes = Mutate(seeds[s].bytes, other, rng);
      SCOPED_TRACE(seeds[s].name + " mutant " + std::to_string(n));
      ExpectSameReadAsEveryClass(bytes, tally);
      if (HasFatalFailure()) return;
    }
  }
  // Both ways were exercised: many damaged copies still have the usual layout (a changed
  // value, a cut after the end), many do not.
  EXPECT_GE(tally.scanned, 500);
  EXPECT_GE(tally.general, 20000);
}

}  // namespace
