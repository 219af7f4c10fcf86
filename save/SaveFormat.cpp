#include "save/SaveFormat.h"

#include <cstring>
#include <map>
#include <optional>

namespace {

// Record types.
constexpr uint8_t REC_HEADER = 0;
constexpr uint8_t REC_CLASS_WITH_MEMBERS_AND_TYPES = 5;
constexpr uint8_t REC_OBJECT_STRING = 6;
constexpr uint8_t REC_BINARY_ARRAY = 7;
constexpr uint8_t REC_MEMBER_REFERENCE = 9;
constexpr uint8_t REC_OBJECT_NULL = 10;
constexpr uint8_t REC_MESSAGE_END = 11;
constexpr uint8_t REC_LIBRARY = 12;
constexpr uint8_t REC_OBJECT_NULL_MULTIPLE_256 = 13;
constexpr uint8_t REC_OBJECT_NULL_MULTIPLE = 14;
constexpr uint8_t REC_ARRAY_SINGLE_PRIMITIVE = 15;

// Member (binary) types.
constexpr uint8_t BT_PRIMITIVE = 0;
constexpr uint8_t BT_STRING = 1;
constexpr uint8_t BT_PRIMITIVE_ARRAY = 7;

// Primitive types.
constexpr uint8_t PT_BOOLEAN = 1;
constexpr uint8_t PT_INT32 = 8;

// Array shapes of the general array record.
constexpr uint8_t ARRAY_SINGLE = 0;

// Ids 1 and 2 are taken by the record and its library, so Encode numbers strings and arrays from
// 3.
constexpr int32_t ROOT_ID = 1;
constexpr int32_t LIBRARY_ID = 2;
// A save stream names its one library; the reference serializer may add a few more.
constexpr size_t MAX_LIBRARIES = 16;
// Members may share one string or array; the copies they get are limited to a fixed multiple
// of the input so that a few bytes of references cannot demand a huge amount of memory.
constexpr size_t COPY_BUDGET_PER_BYTE = 64;
// The fixed part leaves room for the objects of a very small stream. A stream of 100 bytes may
// cause 64 * 100 + 4096 = 10,496 bytes of copies.
constexpr size_t COPY_BUDGET_BASE = 4096;

// The table is indexed by record code, so its order is fixed: entry 6 is the string record, entry
// 9 the member reference. It also names records that the reader refuses, because the error
// messages need them.
std::string RecordName(uint8_t type) {
  static const char* const names[] = {
      "serialisation header", "class with id", "system class with members",
      "class with members", "system class with members and types",
      "class with members and types", "string", "general array", "typed primitive member",
      "member reference", "null", "message end", "library", "null run (256)", "null run",
      "primitive array", "object array", "string array"};
  if (type < sizeof names / sizeof names[0]) return names[type];
  return "unknown record type " + std::to_string(type);
}

// ----- writing ------------------------------------------------------------------------------

class ByteWriter {
 public:
  void U8(uint8_t v) { mOut.push_back(v); }
  void I32(int32_t v) {
    // The low byte goes first whatever the machine's own order, and the unsigned copy keeps the
    // shifts well defined for negative values; 258 is written as 02 01 00 00.
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) mOut.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  // Length-prefixed string: the UTF-8 byte count in 7-bit groups, low group first, the high
  // bit of each byte telling that another group follows; then the bytes.
  void Lps(std::string_view s) {
    uint32_t len = static_cast<uint32_t>(s.size());
    // A length of 300 becomes AC 02: the low seven bits 2C with the high bit set, then 300 >> 7 =
    // 2. A length below 128 skips the loop and takes one byte.
    while (len >= 0x80) {
      U8(static_cast<uint8_t>((len & 0x7F) | 0x80));
      len >>= 7;
    }
    U8(static_cast<uint8_t>(len));
    mOut.insert(mOut.end(), s.begin(), s.end());
  }
  // Moves the buffer out, so this is the last call on a writer.
  std::vector<uint8_t> Take() { return std::move(mOut); }

 private:
  std::vector<uint8_t> mOut;
};

// ----- reading ------------------------------------------------------------------------------

// Whether `tail` (the rest of a string) is the start of a well-formed sequence cut off by the
// string's end: a lead byte and the continuation bytes it allows, too few of them.
bool IsCutOffSequence(std::string_view tail) {
  if (tail.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(tail[0]);
  size_t len = 0;
  if (c >= 0xC2 && c <= 0xDF) len = 2;
  else if (c >= 0xE0 && c <= 0xEF) len = 3;
  else if (c >= 0xF0 && c <= 0xF4) len = 4;
  if (len == 0 || tail.size() >= len) return false;
  for (size_t k = 1; k < tail.size(); ++k) {
    const unsigned char cc = static_cast<unsigned char>(tail[k]);
    // The second byte's range after the leads that exclude over-long forms, surrogates and
    // values past U+10FFFF; every other continuation byte is 80..BF.
    unsigned char lo = 0x80, hi = 0xBF;
    if (k == 1 && c == 0xE0) lo = 0xA0;
    if (k == 1 && c == 0xED) hi = 0x9F;
    if (k == 1 && c == 0xF0) lo = 0x90;
    if (k == 1 && c == 0xF4) hi = 0x8F;
    if (cc < lo || cc > hi) return false;
  }
  return true;
}

// Replaces every invalid UTF-8 sequence by U+FFFD, one for each byte; a sequence cut off by the
// end of the string is dropped, as the reference serializer's reader drops it (its decoder
// keeps such bytes waiting for more that never come). The result goes into `out` (whose
// storage is reused).
void SanitizeUtf8Into(std::string_view in, std::string& out) {
  out.clear();
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    size_t len = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    }
    bool ok = len != 0 && i + len <= in.size();
    for (size_t k = 1; ok && k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(in[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
      } else {
        cp = (cp << 6) | (cc & 0x3F);
      }
    }
    if (ok) {
      // Reject over-long forms, surrogates and values past U+10FFFF.
      if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
          (cp >= 0xD800 && cp <= 0xDFFF)) {
        ok = false;
      }
    }
    if (ok) {
      out.append(in.substr(i, len));
      i += len;
    } else if (IsCutOffSequence(in.substr(i))) {
      break;
    } else {
      out.append("\xEF\xBF\xBD");
      ++i;
    }
  }
}

std::string SanitizeUtf8(std::string_view in) {
  std::string out;
  SanitizeUtf8Into(in, out);
  return out;
}

// The general reader, a single pass over one stream. Objects can be named before or after they are
// defined, so it keeps both the objects seen so far and the references still waiting. A null
// schema accepts any class built from the supported member types.
class Decoder {
 public:
  Decoder(std::span<const uint8_t> bytes, const SaveSchema* schema)
      : mBytes(bytes), mSchema(schema), mCopyBudget(COPY_BUDGET_PER_BYTE * bytes.size() + COPY_BUDGET_BASE) {}

  bool Run(SaveObject& out);
  const std::string& Error() const { return mError; }

 private:
  // What an object id stands for once it has been defined.
  using Defined = std::variant<std::string, std::vector<int32_t>>;

  // Returns false so that a caller can fail in one statement. The position is the start of the
  // record being read, as last set by Run or MemberValue, not the exact byte that was wrong.
  bool Fail(std::string why) {
    mError = std::move(why) + " (at byte " + std::to_string(mRecordStart) + ")";
    return false;
  }
  // Cannot wrap, because each read compares with Left before it moves mPos.
  size_t Left() const { return mBytes.size() - mPos; }

  bool U8(uint8_t& v) {
    v = 0;
    if (Left() < 1) return Fail("file ends early");
    v = mBytes[mPos++];
    return true;
  }
  bool I32(int32_t& v) {
    v = 0;
    if (Left() < 4) return Fail("file ends early");
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(mBytes[mPos + i]) << (8 * i);
    mPos += 4;
    v = static_cast<int32_t>(u);
    return true;
  }
  bool Lps(std::string& s, const char* what) {
    uint32_t len = 0;
    // At most five groups; the fifth may only carry the top bits of a 31-bit length.
    for (int i = 0;; ++i) {
      uint8_t b;
      if (!U8(b)) return false;
      // Four groups carry 28 bits, and 0x07 allows three more, 31 in all. The test also refuses a
      // fifth byte with its high bit set, so the loop ends here at the latest.
      if (i == 4 && b > 0x07) return Fail(std::string("length of ") + what + " is out of range");
      len |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    // Checked before the bytes are viewed or copied, so a false length can neither read past the
    // input nor ask for a large string.
    if (len > Left()) {
      return Fail(std::string("length ") + std::to_string(len) + " of " + what + " exceeds the " +
                  std::to_string(Left()) + " bytes left");
    }
    s = SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(mBytes.data() + mPos), len));
    // Advances by the length in the file; the cleaned string may be longer, since one bad byte
    // becomes three.
    mPos += len;
    return true;
  }
  // Int32 values of an array body; `keep` false only checks and skips them.
  bool Int32Values(int32_t length, bool keep, std::vector<int32_t>& out) {
    if (length < 0) return Fail("negative array length " + std::to_string(length));
    // The product is taken in 64 bits because a length of 2,000,000,000 needs 8,000,000,000 bytes,
    // more than 32 bits hold. The check also comes before the resize, which keeps the allocation
    // within the size of the input.
    if (static_cast<uint64_t>(length) * 4 > Left()) {
      return Fail("array of " + std::to_string(length) + " Int32 values exceeds the " +
                  std::to_string(Left()) + " bytes left");
    }
    if (keep) {
      out.resize(static_cast<size_t>(length));
      // The result of I32 can be ignored, since the bytes for all values were counted above.
      for (auto& v : out) I32(v);
    } else {
      mPos += static_cast<size_t>(length) * 4;
    }
    return true;
  }

  bool Header();
  bool Library();
  bool ClassRecord(SaveObject& out);
  bool MemberValue(size_t index, SaveObject& out);
  bool ObjectRecord(uint8_t type, size_t memberIndex, SaveObject& out);
  bool Define(int32_t id, Defined&& value, SaveObject& out);
  bool Assign(size_t memberIndex, const Defined& value, int32_t id, SaveObject& out);

  // Only a view: the caller's bytes must outlive the decoder.
  std::span<const uint8_t> mBytes;
  const SaveSchema* mSchema;
  size_t mPos = 0;
  size_t mRecordStart = 0;
  std::string mError;
  size_t mCopyBudget;

  int32_t mRootId = 0;
  std::vector<int32_t> mLibraries;
  std::vector<SaveMemberType> mTypes;
  // True while ClassRecord reads the member values. It decides whether ObjectRecord keeps every
  // object and whether Define remembers it for later members.
  bool mInMembers = false;
  // Nulls still owed by a null-run record to the next members.
  int64_t mNullRun = 0;
  // Objects defined among the member values (a later member may refer back to them).
  std::map<int32_t, Defined> mDefined;
  // References not yet resolved: object id -> member indices.
  std::map<int32_t, std::vector<size_t>> mPending;
};

// Reads 17 bytes: the record type and four integers. The root id may be any number, and
// ClassRecord must then find the same one; the header id is read only to get past it.
bool Decoder::Header() {
  uint8_t type;
  int32_t headerId, major, minor;
  if (!U8(type)) return false;
  if (type != REC_HEADER) return Fail("not a serialised object stream (first record is " + RecordName(type) + ")");
  if (!I32(mRootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
  if (major != 1 || minor != 0) {
    return Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
  }
  return true;
}

// The name is read to move past it and is not compared with anything; only the id matters, because
// the class record must refer to a declared one.
bool Decoder::Library() {
  int32_t id;
  std::string name;
  if (!I32(id) || !Lps(name, "library name")) return false;
  for (int32_t known : mLibraries) {
    if (known == id) return Fail("library id " + std::to_string(id) + " defined twice");
  }
  if (mLibraries.size() >= MAX_LIBRARIES) return Fail("too many library records");
  mLibraries.push_back(id);
  return true;
}

// Reads the description in stream order: id and class name, member names, types, library id, then
// the values. With a schema, each part is compared as soon as it is read, so the error names the
// first difference. Member order counts as well as the names.
bool Decoder::ClassRecord(SaveObject& out) {
  int32_t objectId, memberCount;
  if (!I32(objectId) || !Lps(out.className, "class name")) return false;
  if (objectId != mRootId) {
    return Fail("class record has id " + std::to_string(objectId) + " but the root is " + std::to_string(mRootId));
  }
  if (mSchema && out.className != mSchema->className) {
    return Fail("file holds class '" + out.className + "', expected '" + std::string(mSchema->className) + "'");
  }
  if (!I32(memberCount)) return false;
  if (memberCount < 0) return Fail("negative member count");
  if (mSchema && static_cast<size_t>(memberCount) != mSchema->members.size()) {
    return Fail("class '" + out.className + "' has " + std::to_string(memberCount) + " members, expected " +
                std::to_string(mSchema->members.size()));
  }
  // Every member needs at least a one-byte name length and a one-byte type.
  if (static_cast<uint64_t>(memberCount) * 2 > Left()) {
    return Fail(std::to_string(memberCount) + " members cannot fit in the " + std::to_string(Left()) + " bytes left");
  }
  size_t count = static_cast<size_t>(memberCount);
  // Resized only after the count was held against the bytes left, so a false count cannot demand
  // much memory.
  out.names.resize(count);
  for (size_t i = 0; i < count; ++i) {
    if (!Lps(out.names[i], "member name")) return false;
    if (mSchema && out.names[i] != mSchema->members[i].first) {
      return Fail("member " + std::to_string(i + 1) + " is '" + out.names[i] + "', expected '" +
                  std::string(mSchema->members[i].first) + "'");
    }
  }
  // The type codes of all members come first and their extra bytes after them, hence two passes.
  // Members of type Int32, String and Int32[] give 00 01 07 and then 08 08, as a string has no
  // extra byte.
  std::vector<uint8_t> binaryTypes(count);
  for (auto& t : binaryTypes) {
    if (!U8(t)) return false;
  }
  mTypes.resize(count);
  for (size_t i = 0; i < count; ++i) {
    uint8_t prim = 0;
    bool ok = false;
    if (binaryTypes[i] == BT_PRIMITIVE) {
      if (!U8(prim)) return false;
      if (prim == PT_INT32) {
        mTypes[i] = SaveMemberType::INT32;
        ok = true;
      } else if (prim == PT_BOOLEAN) {
        mTypes[i] = SaveMemberType::BOOLEAN;
        ok = true;
      }
    } else if (binaryTypes[i] == BT_STRING) {
      mTypes[i] = SaveMemberType::STRING;
      ok = true;
    } else if (binaryTypes[i] == BT_PRIMITIVE_ARRAY) {
      if (!U8(prim)) return false;
      if (prim == PT_INT32) {
        mTypes[i] = SaveMemberType::INT_ARRAY;
        ok = true;
      }
    }
    // Catches an unknown member type as well as a known one with an unsupported primitive, such as
    // an array of Booleans.
    if (!ok) {
      return Fail("member '" + out.names[i] + "' has an unsupported type (" + std::to_string(binaryTypes[i]) + "/" +
                  std::to_string(prim) + ")");
    }
    if (mSchema && mTypes[i] != mSchema->members[i].second) {
      return Fail("member '" + out.names[i] + "' is " + std::string(SaveMemberTypeName(mTypes[i])) + ", expected " +
                  std::string(SaveMemberTypeName(mSchema->members[i].second)));
    }
  }
  int32_t libraryId;
  if (!I32(libraryId)) return false;
  bool known = false;
  // The library must have been declared before the class record, since only ids already read are
  // in the list.
  for (int32_t id : mLibraries) known = known || id == libraryId;
  if (!known) return Fail("class refers to undeclared library " + std::to_string(libraryId));

  out.values.clear();
  out.values.reserve(count);
  mInMembers = true;
  // Each successful call appends exactly one value, so position i in out.values belongs to member
  // i; Assign depends on that when it fills a member later.
  for (size_t i = 0; i < count; ++i) {
    if (!MemberValue(i, out)) return false;
  }
  // From here on, an object record is kept only if a reference is waiting for it.
  mInMembers = false;
  // A run of 3 that starts at the last member but one covers two members and leaves one null over.
  if (mNullRun > 0) return Fail("null run reaches past the last member");
  mDefined.clear();
  return true;
}

// Int32 and Boolean values stand in the stream without a record code, so they are read directly.
// Strings and arrays arrive as records: a null, a null run, a reference or the object itself.
bool Decoder::MemberValue(size_t index, SaveObject& out) {
  mRecordStart = mPos;
  SaveMemberType type = mTypes[index];
  if (type == SaveMemberType::INT32) {
    // A run still owed must be used up by members that can be null, so it cannot reach over a
    // plain value.
    if (mNullRun > 0) return Fail("null run covers Int32 member '" + out.names[index] + "'");
    int32_t v;
    if (!I32(v)) return false;
    out.values.emplace_back(std::in_place_type<int32_t>, v);
    return true;
  }
  if (type == SaveMemberType::BOOLEAN) {
    if (mNullRun > 0) return Fail("null run covers Boolean member '" + out.names[index] + "'");
    uint8_t v;
    if (!U8(v)) return false;
    out.values.emplace_back(std::in_place_type<bool>, v != 0);
    return true;
  }
  // Reference members start out null; a value record or a resolved reference fills them.
  if (type == SaveMemberType::STRING) {
    out.values.emplace_back(std::in_place_type<SaveString>);
  } else {
    out.values.emplace_back(std::in_place_type<IntArray>);
  }
  // This null was already paid for by an earlier run record, so no byte is read for the member.
  if (mNullRun > 0) {
    --mNullRun;
    return true;
  }
  // Loops only because library records may stand in front of the value; any other record settles
  // the member or fails.
  for (;;) {
    mRecordStart = mPos;
    uint8_t rec;
    if (!U8(rec)) return false;
    switch (rec) {
      case REC_LIBRARY:
        if (!Library()) return false;
        continue;
      case REC_OBJECT_NULL:
        return true;
      case REC_OBJECT_NULL_MULTIPLE_256:
      case REC_OBJECT_NULL_MULTIPLE: {
        int32_t n;
        if (rec == REC_OBJECT_NULL_MULTIPLE) {
          if (!I32(n)) return false;
        } else {
          uint8_t b;
          if (!U8(b)) return false;
          n = b;
        }
        if (n < 1) return Fail("null run of " + std::to_string(n));
        // The current member takes the first null; a run of 3 leaves 2 for the members after it.
        mNullRun = n - 1;
        return true;
      }
      case REC_MEMBER_REFERENCE: {
        int32_t id;
        if (!I32(id)) return false;
        if (id == mRootId) return Fail("member '" + out.names[index] + "' refers to the record itself");
        auto it = mDefined.find(id);
        // The object came earlier, so it is copied at once. Each member gets a copy of its own,
        // even when several share one object.
        if (it != mDefined.end()) return Assign(index, it->second, id, out);
        // The object is still to come: the member stays null until Define fills it, and Run fails
        // if the stream ends first.
        mPending[id].push_back(index);
        return true;
      }
      case REC_OBJECT_STRING:
      case REC_ARRAY_SINGLE_PRIMITIVE:
      case REC_BINARY_ARRAY:
        return ObjectRecord(rec, index, out);
      default:
        return Fail("unexpected " + RecordName(rec) + " as value of member '" + out.names[index] + "'");
    }
  }
}

// A string or array record, either as a member's value (memberIndex < size) or after the
// class record.
bool Decoder::ObjectRecord(uint8_t type, size_t memberIndex, SaveObject& out) {
  int32_t id;
  if (!I32(id)) return false;
  if (id == mRootId) return Fail(RecordName(type) + " reuses the record's id " + std::to_string(id));
  // Keep the value only when some member wants it: after the member values, that is a
  // pending reference; among them, any later member may still refer back to it.
  bool keep = mInMembers || mPending.count(id) != 0;
  Defined value;
  if (type == REC_OBJECT_STRING) {
    std::string s;
    if (!Lps(s, "string")) return false;
    value = std::move(s);
  } else {
    int32_t length;
    uint8_t prim;
    if (type == REC_ARRAY_SINGLE_PRIMITIVE) {
      if (!I32(length) || !U8(prim)) return false;
      if (prim != PT_INT32) return Fail("array " + std::to_string(id) + " holds primitive type " + std::to_string(prim) + ", not Int32");
    } else {
      uint8_t shape, elementType;
      int32_t rank;
      if (!U8(shape) || !I32(rank)) return false;
      if (shape != ARRAY_SINGLE || rank != 1) return Fail("array " + std::to_string(id) + " is not a single-dimension array");
      if (!I32(length) || !U8(elementType)) return false;
      if (elementType != BT_PRIMITIVE) return Fail("array " + std::to_string(id) + " does not hold primitives");
      if (!U8(prim)) return false;
      if (prim != PT_INT32) return Fail("array " + std::to_string(id) + " holds primitive type " + std::to_string(prim) + ", not Int32");
    }
    std::vector<int32_t> values;
    // With keep false the length is still checked and the bytes are passed over, but values stays
    // empty.
    if (!Int32Values(length, keep, values)) return false;
    value = std::move(values);
  }
  // True only for a record that stands as a member's own value; after the class record Run passes
  // SIZE_MAX, and the object can reach a member only through Define.
  if (memberIndex < out.values.size()) {
    if (!Assign(memberIndex, value, id, out)) return false;
  }
  if (!keep) return true;
  return Define(id, std::move(value), out);
}

// Hands a finished object to the members that wait for it and, while member values are still being
// read, stores it for later ones. After the members no duplicate test is needed: once an id is
// settled, ObjectRecord drops a further record of it before coming here.
bool Decoder::Define(int32_t id, Defined&& value, SaveObject& out) {
  if (mInMembers && mDefined.count(id)) return Fail("object id " + std::to_string(id) + " defined twice");
  auto it = mPending.find(id);
  if (it != mPending.end()) {
    for (size_t member : it->second) {
      if (!Assign(member, value, id, out)) return false;
    }
    // Removing the entry lets Run treat whatever remains in mPending as unresolved.
    mPending.erase(it);
  }
  // After the member values nobody can refer to an object any more; among them a later
  // member still may.
  if (mInMembers) mDefined.emplace(id, std::move(value));
  return true;
}

// The one place where a string or array enters a member, so values given directly are charged to
// the copy budget just like references.
bool Decoder::Assign(size_t memberIndex, const Defined& value, int32_t id, SaveObject& out) {
  // Adding the size of the container makes even empty objects cost something, so endless
  // references to one are limited too. An array of 10 values costs 40 bytes plus the vector
  // itself. The element is named only inside sizeof, so an empty value is not read.
  const size_t cost = std::visit(
      [](const auto& v) { return v.size() * sizeof(v[0]) + sizeof(v); }, value);
  if (cost > mCopyBudget) return Fail("references to object " + std::to_string(id) + " add up to more than the file can hold");
  mCopyBudget -= cost;
  SaveValue& slot = out.values[memberIndex];
  // MemberValue chose the slot's kind from the declared type, so an array member that refers to a
  // string finds no match and falls through to the error.
  if (auto* s = std::get_if<SaveString>(&slot)) {
    if (auto* v = std::get_if<std::string>(&value)) {
      *s = *v;
      return true;
    }
  } else if (auto* a = std::get_if<IntArray>(&slot)) {
    if (auto* v = std::get_if<std::vector<int32_t>>(&value)) {
      *a = *v;
      return true;
    }
  }
  return Fail("member '" + out.names[memberIndex] + "' refers to object " + std::to_string(id) + " of another kind");
}

// Drives the general reader: the header, then libraries until the class record, then the objects
// that members refer to, up to the message end. Library records may also appear among those
// objects. Bytes behind the message end are not looked at.
bool Decoder::Run(SaveObject& out) {
  if (!Header()) return false;
  bool haveClass = false;
  for (;;) {
    mRecordStart = mPos;
    uint8_t rec;
    if (!U8(rec)) return false;
    if (rec == REC_LIBRARY) {
      if (!Library()) return false;
      continue;
    }
    if (!haveClass) {
      if (rec != REC_CLASS_WITH_MEMBERS_AND_TYPES) return Fail("expected the record's class, found " + RecordName(rec));
      if (!ClassRecord(out)) return false;
      haveClass = true;
      continue;
    }
    if (rec == REC_MESSAGE_END) break;
    if (rec == REC_OBJECT_STRING || rec == REC_ARRAY_SINGLE_PRIMITIVE || rec == REC_BINARY_ARRAY) {
      if (!ObjectRecord(rec, SIZE_MAX, out)) return false;
      continue;
    }
    return Fail("unexpected " + RecordName(rec) + " after the record's members");
  }
  // Checked only at the end, because an array may legally follow the member that refers to it by
  // any distance.
  if (!mPending.empty()) {
    return Fail("member '" + out.names[mPending.begin()->second.front()] + "' refers to object " +
                std::to_string(mPending.begin()->first) + ", which the file does not hold");
  }
  return true;
}

// ----- the usual layout, scanned in place ---------------------------------------------------

static_assert(save_detail::kRecObjectString == REC_OBJECT_STRING && save_detail::kRecMemberReference == REC_MEMBER_REFERENCE &&
              save_detail::kRecObjectNull == REC_OBJECT_NULL && save_detail::kRecMessageEnd == REC_MESSAGE_END &&
              save_detail::kRecArraySinglePrimitive == REC_ARRAY_SINGLE_PRIMITIVE && save_detail::kPrimInt32 == PT_INT32);

// Reads the primitives of a stream for the scan; every read says false when the bytes run out.
class Scanner {
 public:
  // Borrows the bytes and gives no error text: a false from any read makes ScanStream give up, and
  // the general reader then finds the reason.
  explicit Scanner(std::span<const uint8_t> bytes) : mData(bytes.data()), mSize(bytes.size()) {}

  size_t Pos() const { return mPos; }
  size_t Left() const { return mSize - mPos; }
  bool Skip(size_t n) {
    if (Left() < n) return false;
    mPos += n;
    return true;
  }
  bool U8(uint8_t& v) {
    if (Left() < 1) return false;
    v = mData[mPos++];
    return true;
  }
  bool I32(int32_t& v) {
    if (Left() < 4) return false;
    v = save_detail::LoadI32(mData + mPos);
    mPos += 4;
    return true;
  }
  // A length prefix under the general reader's rules: at most five groups, the fifth no more
  // than 0x07, the length no more than the bytes left after it.
  bool LpsLength(uint32_t& len) {
    len = 0;
    for (int i = 0;; ++i) {
      uint8_t b;
      if (!U8(b)) return false;
      if (i == 4 && b > 0x07) return false;
      len |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    // The length is returned with the position standing on the first content byte; the caller
    // still has to skip the content.
    return len <= Left();
  }
  bool Matches(const uint8_t* expected, size_t n) {
    if (Left() < n || std::memcmp(mData + mPos, expected, n) != 0) return false;
    mPos += n;
    return true;
  }

 private:
  const uint8_t* mData;
  size_t mSize;
  size_t mPos = 0;
};

// n is the number of ids entered so far, so the unused rest of the fixed arrays is not read. A
// linear search will do for such short lists.
bool Contains(const int32_t* ids, size_t n, int32_t id) {
  for (size_t i = 0; i < n; ++i) {
    if (ids[i] == id) return true;
  }
  return false;
}

}  // namespace

void SaveSchema::BuildStreamHead() {
  // Header, library record and the start of the class record as Encode writes them: the
  // class record's description begins right after.
  ByteWriter w;
  w.U8(REC_HEADER);
  w.I32(ROOT_ID);
  w.I32(-1);
  w.I32(1);
  w.I32(0);
  w.U8(REC_LIBRARY);
  w.I32(LIBRARY_ID);
  w.Lps(SaveFormat::kLibraryName);
  w.U8(REC_CLASS_WITH_MEMBERS_AND_TYPES);
  w.I32(ROOT_ID);
  // This writer serves only to measure the head. A library name of 15 bytes would give 17 for the
  // header, 21 for the library record and 5 for the start of the class record, 43 in all.
  classBegin = w.Take().size();
  // The whole stream of a record with this member list, as Encode writes it.
  SaveObject object;
  object.className = std::string(className);
  for (const auto& [name, type] : members) {
    object.names.emplace_back(name);
    // The default values are zero, false and null, so the encoded record holds no string or array
    // objects and its tail has a length that can be counted.
    switch (type) {
      case SaveMemberType::INT32: object.values.emplace_back(std::in_place_type<int32_t>); break;
      case SaveMemberType::BOOLEAN: object.values.emplace_back(std::in_place_type<bool>); break;
      case SaveMemberType::STRING: object.values.emplace_back(std::in_place_type<SaveString>); break;
      case SaveMemberType::INT_ARRAY: object.values.emplace_back(std::in_place_type<IntArray>); break;
    }
  }
  const std::vector<uint8_t> full = SaveFormat::Encode(object);
  // Encode's stream: the same head, the description, the library id, then the default
  // values (an Int32 takes four bytes, a Boolean or a null one) and the message end.
  size_t tail = 1;
  // The initial 1 is the message end. Two Int32 members and one null array give 1 + 4 + 4 + 1 = 10
  // bytes to cut off.
  for (const auto& member : members) tail += member.second == SaveMemberType::INT32 ? 4 : 1;
  streamHead.assign(full.begin(), full.end() - static_cast<std::ptrdiff_t>(tail));
  // With the tail gone, the last four bytes are the library id. It is left out of the compared
  // range because a stream may number its library differently.
  classEnd = streamHead.size() - 4;
}

// False means only that the layout is not the usual one, not that the stream is damaged. The scan
// may be half filled by then, so its contents count only after true.
bool save_detail::ScanStream(std::span<const uint8_t> bytes, const SaveSchema& schema, StreamScan& scan) {
  const size_t count = schema.members.size();
  if (count > kMaxScannedMembers || schema.streamHead.empty()) return false;
  Scanner r(bytes);
  uint8_t rec;
  int32_t rootId, word, libraryId;
  uint32_t len;
  // Header, version 1.0.
  if (!r.U8(rec) || rec != REC_HEADER || !r.I32(rootId) || !r.Skip(4)) return false;
  if (!r.I32(word) || word != 1 || !r.I32(word) || word != 0) return false;
  // One library record, any id and name.
  if (!r.U8(rec) || rec != REC_LIBRARY || !r.I32(libraryId) || !r.LpsLength(len) || !r.Skip(len)) return false;
  // The class record of the root, naming the class, its members and their types exactly as
  // Write does, in the library just declared.
  if (!r.U8(rec) || rec != REC_CLASS_WITH_MEMBERS_AND_TYPES || !r.I32(word) || word != rootId) return false;
  // One comparison covers the class name, the member count, all names and all types, since both
  // sides must be equal byte for byte.
  if (!r.Matches(schema.streamHead.data() + schema.classBegin, schema.classEnd - schema.classBegin)) return false;
  if (!r.I32(word) || word != libraryId) return false;

  // Member values. Strings inline under ids of their own; arrays as references to ids that
  // no other member uses (a shared array or a reference to a string is left to the general
  // reader).
  std::array<int32_t, kMaxScannedMembers> stringIds, arrayIds;
  // Runs parallel to arrayIds: entry k is the member that refers to arrayIds[k].
  std::array<size_t, kMaxScannedMembers> arrayMembers;
  size_t strings = 0, arrays = 0;
  for (size_t i = 0; i < count; ++i) {
    MemberSource& source = scan.members[i];
    // Right for Int32 and Boolean, whose value starts here; strings and arrays that are not null
    // get a new offset once their content is found.
    source.offset = r.Pos();
    switch (schema.members[i].second) {
      case SaveMemberType::INT32:
        if (!r.Skip(4)) return false;
        break;
      case SaveMemberType::BOOLEAN:
        if (!r.Skip(1)) return false;
        break;
      case SaveMemberType::STRING: {
        int32_t id;
        if (!r.U8(rec)) return false;
        if (rec == REC_OBJECT_NULL) {
          // Marks null as distinct from an empty string, whose count is 0; Decode tells them apart
          // by count >= 0.
          source.count = -1;
          break;
        }
        if (rec != REC_OBJECT_STRING || !r.I32(id) || id == rootId) return false;
        // An id may appear once among all members, so that each array record found later has a
        // single owner.
        if (Contains(stringIds.data(), strings, id) || Contains(arrayIds.data(), arrays, id)) return false;
        stringIds[strings++] = id;
        if (!r.LpsLength(len)) return false;
        // Taken after the length prefix, so that offset and count describe the bare characters.
        source.offset = r.Pos();
        source.count = len;
        if (!r.Skip(len)) return false;
        break;
      }
      case SaveMemberType::INT_ARRAY: {
        int32_t id;
        if (!r.U8(rec)) return false;
        if (rec == REC_OBJECT_NULL) {
          source.count = -1;
          break;
        }
        if (rec != REC_MEMBER_REFERENCE || !r.I32(id) || id == rootId) return false;
        if (Contains(stringIds.data(), strings, id) || Contains(arrayIds.data(), arrays, id)) return false;
        arrayIds[arrays] = id;
        // The member's offset and count are still open here; they are set when the array record
        // turns up below.
        arrayMembers[arrays++] = i;
        break;
      }
    }
  }

  // Int32 array records up to the message end; the first record of a referenced id is the
  // member's value, any other is read past.
  static_assert(kMaxScannedMembers <= 64, "one bit per array member");
  // Bit k is set once the array for arrayIds[k] has been found.
  uint64_t resolved = 0;
  size_t unresolved = arrays;
  for (;;) {
    if (!r.U8(rec)) return false;
    if (rec == REC_MESSAGE_END) break;
    int32_t id, length;
    uint8_t prim;
    if (rec != REC_ARRAY_SINGLE_PRIMITIVE || !r.I32(id) || id == rootId) return false;
    if (!r.I32(length) || !r.U8(prim) || prim != PT_INT32 || length < 0) return false;
    // The length is known not to be negative here. Comparing the size with the bytes left before
    // the offset is stored lets Decode copy the values without checks of its own.
    const size_t valueBytes = static_cast<size_t>(length) * 4;
    if (valueBytes > r.Left()) return false;
    for (size_t k = 0; k < arrays; ++k) {
      // The bit test makes a second record with the same id count as unwanted, the same outcome as
      // in the general reader, where the pending entry is gone by then.
      if (arrayIds[k] == id && !(resolved >> k & 1)) {
        resolved |= uint64_t{1} << k;
        --unresolved;
        scan.members[arrayMembers[k]].offset = r.Pos();
        scan.members[arrayMembers[k]].count = length;
        break;
      }
    }
    if (!r.Skip(valueBytes)) return false;
  }
  // A reference without its array is refused here, and the general reader then reports it by
  // member name.
  return unresolved == 0;
}

// Plain ASCII needs no cleaning and is copied in one go; the first byte of 0x80 or above sends the
// whole text through the full check.
void save_detail::AssignSanitizedUtf8(std::string& out, std::string_view in) {
  for (char c : in) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      SanitizeUtf8Into(in, out);
      return;
    }
  }
  out.assign(in);
}

std::string_view SaveMemberTypeName(SaveMemberType type) {
  switch (type) {
    case SaveMemberType::INT32: return "Int32";
    case SaveMemberType::BOOLEAN: return "Boolean";
    case SaveMemberType::STRING: return "String";
    case SaveMemberType::INT_ARRAY: return "Int32[]";
  }
  return "?";
}

// The member types come from the kind of value held, not from a schema, so a null string or array
// still has to sit in the right alternative. The names and values must have equal length and
// order, because the count is taken from the values alone.
std::vector<uint8_t> SaveFormat::Encode(const SaveObject& object) {
  ByteWriter w;
  // Serialisation header: root object 1, header id -1, format version 1.0.
  w.U8(REC_HEADER);
  w.I32(ROOT_ID);
  w.I32(-1);
  w.I32(1);
  w.I32(0);

  w.U8(REC_LIBRARY);
  w.I32(LIBRARY_ID);
  w.Lps(kLibraryName);

  w.U8(REC_CLASS_WITH_MEMBERS_AND_TYPES);
  w.I32(ROOT_ID);
  w.Lps(object.className);
  w.I32(static_cast<int32_t>(object.values.size()));
  for (const auto& name : object.names) w.Lps(name);
  for (const auto& v : object.values) {
    switch (TypeOf(v)) {
      case SaveMemberType::INT32:
      case SaveMemberType::BOOLEAN: w.U8(BT_PRIMITIVE); break;
      case SaveMemberType::STRING: w.U8(BT_STRING); break;
      case SaveMemberType::INT_ARRAY: w.U8(BT_PRIMITIVE_ARRAY); break;
    }
  }
  // The second pass adds the primitive code where one is due; ClassRecord reads the types in the
  // same two passes.
  for (const auto& v : object.values) {
    switch (TypeOf(v)) {
      case SaveMemberType::INT32: w.U8(PT_INT32); break;
      case SaveMemberType::BOOLEAN: w.U8(PT_BOOLEAN); break;
      case SaveMemberType::STRING: break;
      case SaveMemberType::INT_ARRAY: w.U8(PT_INT32); break;
    }
  }
  // Closes the class description. BuildStreamHead relies on this id being the last four bytes
  // before the values.
  w.I32(LIBRARY_ID);

  // Member values; object ids go on from 3 in member order, as the reference serializer
  // numbers them.
  int32_t nextId = 3;
  // Arrays are written after all members, so their ids are noted here meanwhile. The pointers lead
  // into object, which stays unchanged during the call.
  std::vector<std::pair<int32_t, const std::vector<int32_t>*>> arrays;
  for (const auto& v : object.values) {
    if (auto* i = std::get_if<int32_t>(&v)) {
      w.I32(*i);
    } else if (auto* b = std::get_if<bool>(&v)) {
      w.U8(*b ? 1 : 0);
    } else if (auto* s = std::get_if<SaveString>(&v)) {
      if (*s) {
        w.U8(REC_OBJECT_STRING);
        w.I32(nextId++);
        w.Lps(**s);
      } else {
        w.U8(REC_OBJECT_NULL);
      }
    } else if (auto* a = std::get_if<IntArray>(&v)) {
      if (*a) {
        w.U8(REC_MEMBER_REFERENCE);
        // The id is not advanced until the next line, so the reference and the later array record
        // carry the same one. A string, an array and a string in that order get 3, 4 and 5, and
        // array 4 follows after the last member.
        w.I32(nextId);
        arrays.emplace_back(nextId++, &**a);
      } else {
        w.U8(REC_OBJECT_NULL);
      }
    }
  }
  for (const auto& [id, values] : arrays) {
    w.U8(REC_ARRAY_SINGLE_PRIMITIVE);
    w.I32(id);
    w.I32(static_cast<int32_t>(values->size()));
    w.U8(PT_INT32);
    for (int32_t x : *values) w.I32(x);
  }
  w.U8(REC_MESSAGE_END);
  return w.Take();
}

bool SaveFormat::Decode(std::span<const uint8_t> bytes, const SaveSchema* schema, SaveObject& out,
                        std::string& error) {
  save_detail::StreamScan scan;
  // The scan needs a schema to compare with, so a call without one goes straight to the general
  // reader.
  if (schema && save_detail::ScanStream(bytes, *schema, scan)) {
    SaveObject object;
    object.className = std::string(schema->className);
    object.names.reserve(schema->members.size());
    object.values.reserve(schema->members.size());
    for (size_t i = 0; i < schema->members.size(); ++i) {
      const save_detail::MemberSource& s = scan.members[i];
      object.names.emplace_back(schema->members[i].first);
      switch (schema->members[i].second) {
        case SaveMemberType::INT32:
          // Here and below, the scan has already shown that offset and length lie inside the
          // bytes.
          object.values.emplace_back(std::in_place_type<int32_t>, save_detail::LoadI32(bytes.data() + s.offset));
          break;
        case SaveMemberType::BOOLEAN:
          object.values.emplace_back(std::in_place_type<bool>, bytes[s.offset] != 0);
          break;
        case SaveMemberType::STRING: {
          SaveString& v = std::get<SaveString>(object.values.emplace_back(std::in_place_type<SaveString>));
          // A count of -1 leaves the string null, while 0 creates an empty one.
          if (s.count >= 0) {
            v.emplace();
            save_detail::AssignSanitizedUtf8(
                *v, std::string_view(reinterpret_cast<const char*>(bytes.data() + s.offset), static_cast<size_t>(s.count)));
          }
          break;
        }
        case SaveMemberType::INT_ARRAY: {
          IntArray& v = std::get<IntArray>(object.values.emplace_back(std::in_place_type<IntArray>));
          if (s.count >= 0) {
            v.emplace(static_cast<size_t>(s.count));
            save_detail::LoadI32s(v->data(), bytes.data() + s.offset, v->size());
          }
          break;
        }
      }
    }
    out = std::move(object);
    return true;
  }
  // Starts again from the first byte, owing nothing to the failed scan, and supplies the error
  // text if the stream is really bad.
  return DecodeGeneral(bytes, schema, out, error);
}

bool SaveFormat::DecodeGeneral(std::span<const uint8_t> bytes, const SaveSchema* schema, SaveObject& out,
                               std::string& error) {
  Decoder d(bytes, schema);
  // Decoding goes into a local object, so a failure halfway leaves the caller's out as it was;
  // error is written only on failure.
  SaveObject object;
  if (!d.Run(object)) {
    error = d.Error();
    return false;
  }
  out = std::move(object);
  return true;
}
