/*
 * Checks SaveFormat's writer and reader in memory, without files. Expected and faulty streams are
 * put together record by record with StreamBuilder: Start lays down the part up to the class
 * record, then a test appends the member values in declared order, then arrays referred to by id,
 * then the end record. Write is compared with one fixed layout and with its own reading back,
 * while Read is also given legal variants that Write does not produce here. For faulty streams the
 * tests look at the error text and at the record, which has to stay as it was. The last two tests
 * call Decode with a null schema, so the stream alone describes the class.
 */
#include "save/SaveFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ProbeRecord.h"
#include "StreamBuilder.h"

namespace {

// The hand-built streams below spell out these same values (I32(7), U8(1), "Hi", {1, 2}, null,
// -1), so a change here has to be made in them too.
ProbeRecord Sample() {
  ProbeRecord r;
  r.mCount = 7;
  r.mFlg = true;
  r.mName = std::string("Hi");
  r.mFirst = std::vector<int32_t>{1, 2};
  r.mSecond = std::nullopt;
  r.mLast = -1;
  return r;
}

ProbeRecord MustRead(const std::vector<uint8_t>& bytes) {
  ProbeRecord r;
  std::string error;
  // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a failed read
  // the caller still gets a record and its own comparison runs as well.
  EXPECT_TRUE(SaveFormat::Read(bytes, r, error)) << error;
  return r;
}

std::string ReadError(const std::vector<uint8_t>& bytes) {
  // Starts from a filled record: a reader that cleared or partly filled its target before failing
  // would go unnoticed with members that were at their defaults already.
  ProbeRecord r = Sample();
  const ProbeRecord before = r;
  std::string error;
  EXPECT_FALSE(SaveFormat::Read(bytes, r, error));
  EXPECT_EQ(r, before) << "a failed read must leave the record alone";
  return error;
}

// Header, library and class record of a ProbeRecord stream, ready for member values.
StreamBuilder Start(int32_t libraryId = 2, std::string_view libraryName = SaveFormat::kLibraryName) {
  StreamBuilder b;
  b.Header().Library(libraryId, libraryName);
  // The class record names its library by id, so both records have to get the same one.
  ProbeClass(b, libraryId);
  return b;
}

TEST(SaveFormat, WritesTheReferenceLayout) {
  ProbeRecord r = Sample();
  StreamBuilder expected = Start();
  // Ids 1 and 2 belong to the class and the library, 3 to the string, 4 to the array. The string
  // stands inline in its member's place, while the array leaves a reference there and follows
  // after the last member. The null mSecond uses up no id.
  expected.I32(7).U8(1).String(3, "Hi").Ref(4).Null().I32(-1).IntArray(4, {1, 2}).End();
  EXPECT_EQ(SaveFormat::Write(r), expected.bytes);
}

TEST(SaveFormat, RoundTripsEveryKindOfValue) {
  std::string longName(200, 'x');           // two-byte length prefix
  std::string hugeName(20000, 'y');         // three-byte length prefix
  std::vector<int32_t> many(300);
  // Gives both signs: i = 0 wraps in size_t and the cast yields -1000000, i = 126 gives -2206 and
  // i = 127 gives 5713.
  for (size_t i = 0; i < many.size(); ++i) many[i] = static_cast<int32_t>(i * 7919 - 1000000);
  struct Case {
    const char* what;
    ProbeRecord r;
  };
  std::vector<Case> cases;
  cases.push_back({"defaults (null string, null arrays)", ProbeRecord{}});
  cases.push_back({"sample", Sample()});
  // Empty string and empty array must come back as empty, not as null; the comparison of optionals
  // tells the two apart.
  cases.push_back({"extremes", ProbeRecord{INT32_MIN, false, std::string(""), std::vector<int32_t>{},
                                           std::vector<int32_t>{INT32_MAX, INT32_MIN, 0, -1}, INT32_MAX}});
  cases.push_back({"japanese name", ProbeRecord{1, true, std::string("ふわとこゆうしゃ"), std::nullopt,
                                                std::vector<int32_t>{5}, 2}});
  cases.push_back({"half-width katakana and emoji", ProbeRecord{0, false, std::string("ｿｰﾄﾞﾏﾝ 🐉"), many,
                                                                 many, 0}});
  // The length prefix carries seven bits per byte, so 127 is the largest length that fits in one
  // byte, 128 the first that needs two and 16384 the first that needs three.
  cases.push_back({"127-byte name", ProbeRecord{0, false, std::string(127, 'a'), std::nullopt, std::nullopt, 0}});
  cases.push_back({"128-byte name", ProbeRecord{0, false, std::string(128, 'a'), std::nullopt, std::nullopt, 0}});
  cases.push_back({"200-byte name", ProbeRecord{0, false, longName, std::nullopt, std::nullopt, 0}});
  cases.push_back({"20000-byte name", ProbeRecord{0, false, hugeName, std::nullopt, std::nullopt, 0}});
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MustRead(SaveFormat::Write(c.r)), c.r);
  }
}

TEST(SaveFormat, ReadsOtherLegalEncodings) {
  struct Case {
    const char* what;
    StreamBuilder stream;
    ProbeRecord expected;
  };
  auto sample = [] { return Sample(); };
  std::vector<Case> cases;
  {
    // The string comes after the class record, referred to by id.
    StreamBuilder b = Start();
    b.I32(7).U8(1).Ref(9).Ref(4).Null().I32(-1).IntArray(4, {1, 2}).String(9, "Hi").End();
    cases.push_back({"string defined later", b, sample()});
  }
  {
    // One array shared by both array members, arrays in another order than the members.
    StreamBuilder b = Start();
    b.I32(7).U8(1).String(3, "Hi").Ref(5).Ref(5).I32(-1).IntArray(5, {1, 2}).End();
    ProbeRecord e = sample();
    e.mSecond = e.mFirst;
    cases.push_back({"shared array", b, e});
  }
  {
    StreamBuilder b = Start();
    // mFirst refers to 10 and mSecond to 4, though array 4 comes first in the stream. Matching by
    // position instead of id would swap {1, 2} and {9}.
    b.I32(7).U8(1).String(3, "Hi").Ref(10).Ref(4).I32(-1).IntArray(4, {9}).IntArray(10, {1, 2}).End();
    ProbeRecord e = sample();
    e.mSecond = std::vector<int32_t>{9};
    cases.push_back({"arrays out of member order", b, e});
  }
  {
    // The first array written inline among the members, the second referring back to it.
    StreamBuilder b = Start();
    b.I32(7).U8(1).String(3, "Hi").IntArray(4, {1, 2}).Ref(4).I32(-1).End();
    ProbeRecord e = sample();
    e.mSecond = e.mFirst;
    cases.push_back({"array inline, then referred back to", b, e});
  }
  {
    // A run of three nulls covers the string and both arrays.
    StreamBuilder b = Start();
    b.I32(7).U8(1).Nulls256(3).I32(-1).End();
    cases.push_back({"null run (256)", b, ProbeRecord{7, true, std::nullopt, std::nullopt, std::nullopt, -1}});
  }
  {
    StreamBuilder b = Start();
    b.I32(7).U8(1).String(3, "Hi").Nulls(2).I32(-1).End();
    cases.push_back({"null run", b, ProbeRecord{7, true, std::string("Hi"), std::nullopt, std::nullopt, -1}});
  }
  {
    // Another library name and id, plus an unrelated library record among the arrays.
    StreamBuilder b = Start(7, "Brambleflit.Saves, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
    b.I32(7).U8(1).String(3, "Hi").Ref(4).Null().I32(-1).Library(8, "Other").IntArray(4, {1, 2}).End();
    cases.push_back({"other library", b, sample()});
  }
  {
    StreamBuilder b = Start();
    b.I32(7).U8(1).String(3, "Hi").Ref(4).Null().I32(-1).GeneralIntArray(4, {1, 2}).End();
    cases.push_back({"general array record", b, sample()});
  }
  {
    // Objects nobody refers to are read past; a Boolean byte other than 1 is true.
    StreamBuilder b = Start();
    b.I32(7).U8(2).String(3, "Hi").Ref(4).Null().I32(-1).IntArray(4, {1, 2}).IntArray(12, {5, 5}).String(13, "x").End();
    cases.push_back({"unreferenced objects, Boolean 2", b, sample()});
  }
  {
    // Invalid UTF-8 inside a string turns into a replacement character for each byte (the
    // reference reader refuses such a file; the rest of the record is kept here).
    StreamBuilder b = Start();
    b.I32(7).U8(1).U8(6).I32(3).U8(4).U8('H').U8(0xFF).U8(0xC3).U8('i').Ref(4).Null().I32(-1).IntArray(4, {1, 2}).End();
    ProbeRecord e = sample();
    // 0xFF can start no sequence, and 0xC3 needs a continuation byte that 'i' is not. Each becomes
    // EF BF BD, and the 'i' must survive as a character of its own.
    e.mName = std::string("H\xEF\xBF\xBD\xEF\xBF\xBDi");
    cases.push_back({"invalid UTF-8", b, e});
  }
  {
    // A sequence cut off by the string's end is dropped, as the reference reader drops it.
    StreamBuilder b = Start();
    b.I32(7).U8(1).U8(6).I32(3).U8(4).U8('H').U8('i').U8(0xE3).U8(0x81).Ref(4).Null().I32(-1).IntArray(4, {1, 2}).End();
    ProbeRecord e = sample();
    // The length of 4 still counts the dropped E3 81, so the reader has to move past them or it
    // would take 0xE3 for the next record.
    e.mName = std::string("Hi");
    cases.push_back({"cut-off UTF-8 at the end", b, e});
  }
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MustRead(c.stream.bytes), c.expected);
  }
}

TEST(SaveFormat, RefusesDamagedAndForeignStreams) {
  struct Case {
    const char* what;
    StreamBuilder stream;
    const char* reason;  // part of the error text
  };
  // Many of these streams stop right after the fault. The reader has to report it at that point,
  // since reading on would end in an error about missing data instead of the expected text.
  std::vector<Case> cases;
  // Leaves a reference to array 4 open: the caller appends that array, sound or faulty, or omits
  // it to get a dangling reference.
  auto values = [](StreamBuilder& b) { b.I32(7).U8(1).String(3, "Hi").Ref(4).Null().I32(-1); };
  {
    StreamBuilder b;
    b.Header().Library(2, "L");
    ProbeClass(b, 2, "SystemSaveData");
    values(b);
    b.IntArray(4, {1}).End();
    cases.push_back({"other class", b, "class 'SystemSaveData'"});
  }
  {
    StreamBuilder b;
    b.Header().Library(2, "L").U8(5).I32(1).Lps("ProbeRecord").I32(6);
    // The swapped members have the same type, so only comparing names can reveal the order.
    for (auto n : {"mCount", "mFlg", "mName", "mSecond", "mFirst", "mLast"}) b.Lps(n);
    cases.push_back({"members in another order", b, "'mSecond', expected 'mFirst'"});
  }
  {
    StreamBuilder b;
    b.Header().Library(2, "L").U8(5).I32(1).Lps("ProbeRecord").I32(5);
    cases.push_back({"a member missing", b, "has 5 members, expected 6"});
  }
  {
    StreamBuilder b;
    b.Header().Library(2, "L").U8(5).I32(1).Lps("ProbeRecord").I32(6);
    for (auto n : {"mCount", "mFlg", "mName", "mFirst", "mSecond", "mLast"}) b.Lps(n);
    // One kind byte per member comes first (0 primitive, 1 string, 7 primitive array), then a type
    // byte for each member except the string, then the library id. The 9 makes mCount an Int64.
    b.U8(0).U8(0).U8(1).U8(7).U8(7).U8(0).U8(9).U8(1).U8(8).U8(8).U8(8).I32(2);
    cases.push_back({"Int64 where Int32 belongs", b, "unsupported type"});
  }
  {
    StreamBuilder b;
    b.Header().Library(2, "L").U8(5).I32(1).Lps("ProbeRecord").I32(6);
    for (auto n : {"mCount", "mFlg", "mName", "mFirst", "mSecond", "mLast"}) b.Lps(n);
    // Same layout with 1 as mCount's type: a type the reader knows, so the complaint is about the
    // mismatch and not about support.
    b.U8(0).U8(0).U8(1).U8(7).U8(7).U8(0).U8(1).U8(1).U8(8).U8(8).U8(8).I32(2);
    cases.push_back({"Boolean where Int32 belongs", b, "is Boolean, expected Int32"});
  }
  {
    StreamBuilder b;
    b.Header().Library(2, "L").U8(5).I32(1).Lps("ProbeRecord").I32(0x7FFFFFFF);
    cases.push_back({"huge member count", b, "members"});
  }
  {
    StreamBuilder b = Start();
    // Seven bits per byte, lowest first: four times 0x7F fills 28 bits and 0x07 adds the top
    // three, giving 2147483647. The prefix itself is well formed, so only comparing it with the
    // data at hand can refuse it.
    b.I32(7).U8(1).U8(6).I32(3).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07);
    cases.push_back({"huge string length", b, "exceeds the"});
  }
  {
    StreamBuilder b = Start();
    // The value is 0, but a 32-bit length takes at most five bytes, and the fifth here still
    // announces another.
    b.I32(7).U8(1).U8(6).I32(3).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0x80).U8(0x00);
    cases.push_back({"six-byte length", b, "out of range"});
  }
  {
    StreamBuilder b = Start();
    values(b);
    // At four bytes an element this is about 8 GiB. A size computed in 32 bits would wrap to -4
    // and slip under an upper limit.
    b.U8(15).I32(4).I32(0x7FFFFFFF).U8(8);
    cases.push_back({"huge array length", b, "exceeds the"});
  }
  {
    StreamBuilder b = Start();
    values(b);
    b.U8(15).I32(4).I32(-5).U8(8);
    cases.push_back({"negative array length", b, "negative array length"});
  }
  {
    StreamBuilder b = Start();
    values(b);
    b.U8(15).I32(4).I32(2).U8(2).U8(1).U8(2);
    cases.push_back({"byte array where Int32 belongs", b, "not Int32"});
  }
  {
    StreamBuilder b = Start();
    values(b);
    // Array 4 could still follow until the end record, so an open reference is an error only from
    // here on.
    b.End();
    cases.push_back({"dangling reference", b, "does not hold"});
  }
  {
    StreamBuilder b = Start();
    b.I32(7).U8(1).Ref(1);
    cases.push_back({"reference to the record itself", b, "itself"});
  }
  {
    StreamBuilder b = Start();
    b.I32(7).U8(1).String(3, "Hi").Ref(3);
    cases.push_back({"array member referring to a string", b, "another kind"});
  }
  {
    StreamBuilder b = Start();
    // The reverse order of the case above: there id 3 is already known as a string when the
    // reference is read, here the reference waits and the clash shows when id 4 is defined.
    b.I32(7).U8(1).String(3, "Hi").Ref(4).Null().I32(-1).String(4, "no").End();
    cases.push_back({"array member resolved by a string", b, "another kind"});
  }
  {
    StreamBuilder b = Start();
    // Counting from mName, the fourth null falls on mLast, and an Int32 cannot be null.
    b.I32(7).U8(1).Nulls256(4);
    cases.push_back({"null run over an Int32", b, "covers Int32 member 'mLast'"});
  }
  {
    StreamBuilder b = Start();
    // The single null fills mFirst. A run of 0 would then fill nothing and leave mSecond still
    // waiting.
    b.I32(7).U8(1).String(3, "Hi").Null().Nulls(0);
    cases.push_back({"empty null run", b, "null run of 0"});
  }
  {
    StreamBuilder b = Start();
    // Strings and arrays draw on one set of ids, and 3 is already the string's.
    b.I32(7).U8(1).String(3, "Hi").IntArray(3, {1});
    cases.push_back({"one id defined twice", b, "defined twice"});
  }
  {
    StreamBuilder b;
    b.Header().Library(2, "L");
    ProbeClass(b, 3);
    cases.push_back({"undeclared library", b, "undeclared library 3"});
  }
  {
    StreamBuilder b;
    b.U8(0).I32(1).I32(-1).I32(2).I32(0);
    cases.push_back({"stream version 2.0", b, "version 2.0"});
  }
  {
    StreamBuilder b;
    b.U8('P').U8('K');
    cases.push_back({"not a stream at all", b, "not a serialised object stream"});
  }
  {
    StreamBuilder b;
    b.Header().Library(2, "L").End();
    cases.push_back({"no class record", b, "expected the record's class"});
  }
  {
    StreamBuilder b;
    b.Header(5).Library(2, "L");
    ProbeClass(b);
    cases.push_back({"class is not the root", b, "but the root is 5"});
  }
  {
    StreamBuilder b = Start();
    b.I32(7).U8(1).U8(8).U8(8).I32(3);
    cases.push_back({"typed primitive as a string", b, "unexpected typed primitive member"});
  }
  {
    StreamBuilder b = Start();
    values(b);
    b.IntArray(4, {1}).Null().End();
    cases.push_back({"null record after the members", b, "unexpected null after"});
  }
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The second ReadError call runs only when the check fails, to print the full message.
    EXPECT_NE(ReadError(c.stream.bytes).find(c.reason), std::string::npos) << ReadError(c.stream.bytes);
  }
}

TEST(SaveFormat, EveryTruncationFailsCleanly) {
  ProbeRecord r = Sample();
  // With both arrays present, cuts also fall inside a second array and between the two.
  r.mSecond = std::vector<int32_t>{4, 5, 6};
  std::vector<uint8_t> bytes = SaveFormat::Write(r);
  // Runs from the empty stream to the one lacking only its last byte, so a stream with complete
  // values but no end record must fail too.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + n);
    ProbeRecord out;
    std::string error;
    EXPECT_FALSE(SaveFormat::Read(cut, out, error)) << "prefix of " << n << " bytes";
    EXPECT_FALSE(error.empty());
  }
}

// Thousands of members referring to one large array would each get a copy: the reader refuses
// once the copies outgrow a fixed multiple of the file.
TEST(SaveFormat, SharedReferencesCannotBlowUpMemory) {
  // 5000 copies of 20000 four-byte elements would take 400 MB, out of a stream of roughly 125 KB.
  const int members = 5000;
  StreamBuilder b;
  b.Header().Library(2, "L").U8(5).I32(1).Lps("Bomb").I32(members);
  // The members share one name, so without a schema the reader has to let duplicates through for
  // the expected error to be reached.
  for (int i = 0; i < members; ++i) b.Lps("m");
  for (int i = 0; i < members; ++i) b.U8(7);
  for (int i = 0; i < members; ++i) b.U8(8);
  b.I32(2);
  for (int i = 0; i < members; ++i) b.Ref(3);
  b.IntArray(3, std::vector<int32_t>(20000, 1)).End();
  SaveObject object;
  std::string error;
  // Decode with a null schema is needed here, as Read would already turn the class away for its
  // name.
  EXPECT_FALSE(SaveFormat::Decode(b.bytes, nullptr, object, error));
  EXPECT_NE(error.find("more than the file can hold"), std::string::npos) << error;
}

TEST(SaveFormat, DetectsTheClassWithoutASchema) {
  ProbeRecord r = Sample();
  SaveObject object;
  std::string error;
  ASSERT_TRUE(SaveFormat::Decode(SaveFormat::Write(r), nullptr, object, error)) << error;
  EXPECT_EQ(object.className, "ProbeRecord");
  // ASSERT stops the test before names[3] could be read out of range.
  ASSERT_EQ(object.names.size(), 6u);
  EXPECT_EQ(object.names[3], "mFirst");
  // Names and values share their index. std::get throws if the member was decoded as another kind,
  // which also fails the test.
  EXPECT_EQ(std::get<IntArray>(object.values[3]), r.mFirst);
}

}  // namespace
