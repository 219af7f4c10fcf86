// Save files against the reference serializer: the C# program in data/SaveInterop.cs, built with
// mcs and run with mono, writes records that we must read with every value intact, and reads
// the records we write, which must come out with every value intact and serialise again to
// the very same bytes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "save/SaveFormat.h"
#include "save/PlayerSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SystemSaveData.h"

namespace fs = std::filesystem;

namespace {

// The member list as the C# program prints it: one name=value line per member.
struct DumpVisitor {
  std::string& out;
  void operator()(std::string_view name, int32_t& v) { Line(name, std::to_string(v)); }
  void operator()(std::string_view name, bool& v) { Line(name, v ? "true" : "false"); }
  // Text goes between raw quotes with nothing escaped, which keeps a null string apart from the
  // text "null" and from an empty string.
  void operator()(std::string_view name, SaveString& v) { Line(name, v ? "\"" + *v + "\"" : "null"); }
  void operator()(std::string_view name, IntArray& v) {
    if (!v) return Line(name, "null");
    std::string s = "[";
    // The comma goes before each element but the first: {4, 7} gives [4,7]. An empty array gives
    // [], which differs from a null one.
    for (size_t i = 0; i < v->size(); ++i) s += (i ? "," : "") + std::to_string((*v)[i]);
    Line(name, s + "]");
  }
  void Line(std::string_view name, const std::string& value) {
    out.append(name).append("=").append(value).append("\n");
  }
};

// Takes a non-const reference because VisitFields hands out mutable members. The result is
// compared character for character with the C# program's text, so visiting order, number format
// and the final newline all matter.
template <class T>
std::string Dump(T& record) {
  std::string out = "class=" + std::string(T::kClassName) + "\n";
  DumpVisitor v{out};
  record.VisitFields(v);
  return out;
}

// Fills every member: ints across the whole range, arrays with the given lengths in member
// order (-1 = null), every string with `text`.
struct FillVisitor {
  uint32_t state;
  std::vector<int> lengths;
  SaveString text;
  // Advances per array, not per member, so ints and strings in between do not use up a length.
  size_t nextArray = 0;

  int32_t Next() {
    state = state * 1664525u + 1013904223u;
    // Multiplier and increment are both odd, so the lowest bit of state merely alternates. Folding
    // in higher bits keeps the bool members, which take the lowest bit, from following that
    // pattern.
    uint32_t v = state ^ (state >> 13);
    // A state divisible by 5 gives a value from the full 32-bit range, negative ones included; the
    // others give 0 to 99999.
    return static_cast<int32_t>(state % 5 == 0 ? v : v % 100000);
  }
  void operator()(std::string_view, int32_t& v) { v = Next(); }
  void operator()(std::string_view, bool& v) { v = (Next() & 1) != 0; }
  void operator()(std::string_view, SaveString& v) { v = text; }
  void operator()(std::string_view, IntArray& v) {
    // A list shorter than the number of arrays starts over: with {0, 1, 150} a fourth array is
    // empty again. An empty list makes every array null.
    int n = lengths.empty() ? -1 : lengths[nextArray++ % lengths.size()];
    if (n < 0) {
      v.reset();
      return;
    }
    v.emplace(static_cast<size_t>(n));
    for (auto& x : *v) x = Next();
    // The ends are overwritten after the drawing: a length of 2 leaves just INT32_MIN and
    // INT32_MAX, while a single element keeps its drawn value.
    if (n > 1) {
      v->front() = INT32_MIN;
      v->back() = INT32_MAX;
    }
  }
};

template <class T>
T Filled(uint32_t seed, std::vector<int> lengths, SaveString text = std::nullopt) {
  T record;
  FillVisitor v{seed, std::move(lengths), std::move(text)};
  record.VisitFields(v);
  return record;
}

// A file that cannot be opened gives an empty vector, so a missing output shows up as a failed
// comparison.
std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void WriteBytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream out(p, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads a file as record class T and returns its dump, or "error: ..." when it does not load.
template <class T>
std::string LoadAndDump(const std::vector<uint8_t>& bytes) {
  T record;
  std::string error;
  // The error text takes the place of the dump, so a failed load shows its reason in the caller's
  // mismatch.
  if (!SaveFormat::Read(bytes, record, error)) return "error: " + error;
  return Dump(record);
}

// Record classes by the prefix of the case names.
const std::map<std::string, std::function<std::string(const std::vector<uint8_t>&)>>& Loaders() {
  static const std::map<std::string, std::function<std::string(const std::vector<uint8_t>&)>> m = {
      {"system", LoadAndDump<SystemSaveData>},
      {"player", LoadAndDump<PlayerSaveData>},
      {"record", LoadAndDump<RecordSaveData>},
  };
  return m;
}

// The C# program is compiled once for the suite, and each test works in its own subdirectory of
// sDir. A null sDir means there is nothing to run and the tests skip; a failed compilation makes
// them fail instead.
class SaveInterop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) return;
    // mkdtemp writes the final name over the X characters, so this must be a writable array.
    char tmpl[] = "/tmp/bf_save_interop_XXXXXX";
    if (!mkdtemp(tmpl)) return;
    sDir = new fs::path(tmpl);
    // The compiler's output is kept in mcs.log because SetUp prints it when the compilation
    // failed.
    std::string cmd = "mcs -nologo -out:'" + (*sDir / "Assembly-CSharp.exe").string() + "' '" +
                      std::string(BF_TEST_DATA_DIR) + "/SaveInterop.cs' > '" + (*sDir / "mcs.log").string() + "' 2>&1";
    sCompiled = std::system(cmd.c_str()) == 0;
  }
  static void TearDownTestSuite() {
    if (sDir) {
      // With an error_code, remove_all reports a failed removal there instead of throwing out of
      // the teardown.
      std::error_code ec;
      fs::remove_all(*sDir, ec);
      delete sDir;
      sDir = nullptr;
    }
  }
  void SetUp() override {
    // Skipping returns from SetUp, so the next line never dereferences a null sDir.
    if (!sDir) GTEST_SKIP() << "mcs or mono is not installed";
    ASSERT_TRUE(sCompiled) << ReadText(*sDir / "mcs.log");
  }
  static int Mono(const std::string& mode, const fs::path& dir) {
    fs::create_directories(dir);
    std::string cmd = "mono '" + (*sDir / "Assembly-CSharp.exe").string() + "' " + mode + " '" + dir.string() + "'";
    return std::system(cmd.c_str());
  }

  static fs::path* sDir;
  static bool sCompiled;
};

fs::path* SaveInterop::sDir = nullptr;
bool SaveInterop::sCompiled = false;

TEST_F(SaveInterop, FilesOfTheReferenceSerializerLoadIntact) {
  fs::path dir = *sDir / "from_mono";
  ASSERT_EQ(Mono("write", dir), 0);
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".bytes") continue;
    std::string stem = entry.path().stem().string();
    // The class is the part before the first underscore: record_slots12 is loaded as "record".
    std::string prefix = stem.substr(0, stem.find('_'));
    auto loader = Loaders().find(prefix);
    ASSERT_NE(loader, Loaders().end()) << stem;
    SCOPED_TRACE(stem);
    fs::path txt = entry.path();
    txt.replace_extension(".txt");
    EXPECT_EQ(loader->second(ReadBytes(entry.path())), ReadText(txt));
    ++checked;
  }
  // Without a minimum, an empty directory would pass with nothing compared.
  EXPECT_GE(checked, 35);
}

TEST_F(SaveInterop, OurFilesLoadIntactInTheReferenceSerializer) {
  fs::path dir = *sDir / "to_mono";
  fs::create_directories(dir);
  std::map<std::string, std::pair<std::string, std::vector<uint8_t>>> written;  // stem -> dump, bytes
  // The record is taken by value: temporaries from Filled can be passed, and Dump still gets the
  // mutable object it needs.
  auto add = [&](const std::string& stem, auto record) {
    written[stem] = {Dump(record), SaveFormat::Write(record)};
    WriteBytes(dir / (stem + ".bytes"), written[stem].second);
  };
  SystemSaveData fresh;
  add("system_fresh", fresh);
  add("system_full_en", Filled<SystemSaveData>(1, {182, 104, 57}, std::string("Player")));
  add("system_full_ja", Filled<SystemSaveData>(2, {182, 104, 57}, std::string("ふわとこゆうしゃ")));
  add("system_null", Filled<SystemSaveData>(3, {-1}, std::nullopt));
  // Empty arrays and an empty string must come back as empty, not as null.
  add("system_short", Filled<SystemSaveData>(4, {0, 1, 150}, std::string("")));
  // Mixes half-width kana, quotes, accents and an emoji, which takes four bytes in UTF-8 but two
  // UTF-16 units in a C# string.
  add("system_kana", Filled<SystemSaveData>(5, {-1, 104, 2}, std::string("ｿｰﾄﾞﾏﾝ \"Ünï\" 🐉")));
  PlayerSaveData freshPlayer;
  add("player_fresh", freshPlayer);
  add("player_auto5", Filled<PlayerSaveData>(6, {5}));
  add("player_auto3", Filled<PlayerSaveData>(7, {3}));
  add("player_auto0", Filled<PlayerSaveData>(8, {0}));
  add("player_null", Filled<PlayerSaveData>(9, {-1}));
  RecordSaveData freshRecord;
  add("record_fresh", freshRecord);
  // One length per array in member order: nine arrays indexed by slot, then mJobClearTimeArray and
  // mJobMaxFloorArray.
  add("record_slot0", Filled<RecordSaveData>(10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 21, 21}));
  add("record_slot4", Filled<RecordSaveData>(11, {5, 5, 5, 5, 5, 5, 5, 5, 5, 21, 21}));
  add("record_all_slots", Filled<RecordSaveData>(12, {20, 20, 20, 20, 20, 20, 20, 20, 20, 21, 21}));
  add("record_old_jobs", Filled<RecordSaveData>(13, {2, 2, 2, 2, 2, 2, 2, 2, 2, 20, 20}));
  for (int n = 1; n <= 20; ++n) {
    add("record_slots" + std::to_string(n), Filled<RecordSaveData>(20 + n, {n, n, n, n, n, n, n, n, n, 21, 21}));
  }
  // The second, sixth and tenth arrays are null and the fourth is empty, so both kinds sit between
  // filled ones.
  add("record_some_null", Filled<RecordSaveData>(14, {3, -1, 3, 0, 3, -1, 3, 3, 3, -1, 21}));

  // A single run handles the whole directory, so it has to come after the last add.
  ASSERT_EQ(Mono("dump", dir), 0);
  for (const auto& [stem, expected] : written) {
    SCOPED_TRACE(stem);
    EXPECT_EQ(ReadText(dir / (stem + ".mono.txt")), expected.first);
    EXPECT_EQ(ReadBytes(dir / (stem + ".mono.bytes")), expected.second)
        << "the reference serializer writes these values differently";
  }
}

// Strings whose bytes are not all valid UTF-8 (a file written by something else, a cut-off
// write), against the reference serializer's own reading of the same bytes. A sequence cut off
// by the string's end is dropped by both. A broken sequence inside a string makes the reference
// refuse the whole file; we keep the record and show U+FFFD for each bad byte instead.
TEST_F(SaveInterop, BrokenUtf8InAStringReadsAsTheReferenceSerializerReadsIt) {
  fs::path dir = *sDir / "broken_utf8";
  fs::create_directories(dir);
  struct Case {
    const char* stem;
    const char* name;
    const char* ours;  // nullptr: read as the reference reads it
  };
  const Case cases[] = {
      // Cut off by the end of the string.
      {"system_tail_2of3", "ab\xE3\x81", nullptr},
      {"system_tail_1of3", "ab\xE3", nullptr},
      {"system_tail_3of4", "ab\xF0\x9F\x90", nullptr},
      {"system_tail_1of2", "ab\xC3", nullptr},
      {"system_tail_only", "\xE3\x81", nullptr},
      {"system_tail_after_kana", "\xEF\xBE\x8A\xEF\xBE", nullptr},
      // Broken inside the string, or a tail no sequence could continue.
      {"system_mid_cut", "a\xE3\x81Xb", "a\xEF\xBF\xBD\xEF\xBF\xBDXb"},
      {"system_mid_lone_continuation", "a\x80" "b", "a\xEF\xBF\xBD" "b"},
      {"system_mid_ff", "a\xFF", "a\xEF\xBF\xBD"},
      {"system_mid_surrogate", "a\xED\xA0\x80" "b", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
      {"system_mid_overlong", "a\xC0\xAF", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"system_tail_surrogate_start", "ab\xED\xA0", "ab\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  std::map<std::string, std::pair<std::vector<uint8_t>, const Case*>> written;
  for (const Case& c : cases) {
    SystemSaveData record = Filled<SystemSaveData>(40, {182, 104, 57}, std::string(c.name));
    written[c.stem] = {SaveFormat::Write(record), &c};
    WriteBytes(dir / (std::string(c.stem) + ".bytes"), written[c.stem].first);
  }
  ASSERT_EQ(Mono("dump", dir), 0);
  for (const auto& [stem, file] : written) {
    SCOPED_TRACE(stem);
    const std::string mono = ReadText(dir / (stem + ".mono.txt"));
    const std::string ours = LoadAndDump<SystemSaveData>(file.first);
    if (!file.second->ours) {
      EXPECT_EQ(ours, mono);
      continue;
    }
    EXPECT_EQ(mono.rfind("error: DecoderFallbackException", 0), 0u) << mono;
    SystemSaveData expected = Filled<SystemSaveData>(40, {182, 104, 57}, std::string(file.second->ours));
    EXPECT_EQ(ours, Dump(expected));
  }
}

}  // namespace
