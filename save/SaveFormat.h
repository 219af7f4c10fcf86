#pragma once
// The save files' stream format: one record object serialised as an MS-NRBF stream, the
// binary object-graph format of the .NET BinaryFormatter, so that the reference serializer
// reads what we write and we read what it writes.
//
// A file we write holds, in this order:
//   serialisation header (root object 1),
//   library record (id 2, kLibraryName),
//   class record with members and types naming the record's class (object 1): the members by
//     name in VisitFields order with their types,
//   the member values: Int32 and Boolean inline; strings as string records or null records;
//     int arrays as references to the array records that follow (or null records),
//   one single-primitive Int32 array record per non-null array, in member order,
//   message end.
//
// The reader also takes what the reference serializer may legally write for these classes in
// other ways: references to a string or array written before or after, runs of nulls, strings
// defined after the class record, any library name and library id, extra library records, and
// single-dimension Int32 arrays written as general array records. Anything else (another
// class, another member list, other member types, truncation, lengths that the bytes left
// cannot hold, dangling references) fails with a reason; the reader never allocates more than
// a small multiple of the input's size.
//
// Write and Read work straight on a record's fields. Write lays the bytes out from the fields
// in one pass into one buffer. Read first scans the stream for the layout that Write (and the
// reference serializer, for these classes) produces, checking everything the general reader
// checks, and only then copies the values into the fields; any other stream, legal or not,
// goes to the general reader (DecodeGeneral), which gives the same record or the same reason.
//
// Record classes follow the convention of save/SaveTypes.h (kClassName and VisitFields).
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "save/SaveTypes.h"

// The member types a save record may use, in the order of SaveValue's alternatives.
enum class SaveMemberType : uint8_t { INT32 = 0, BOOLEAN = 1, STRING = 2, INT_ARRAY = 3 };

using SaveValue = std::variant<int32_t, bool, SaveString, IntArray>;

inline SaveMemberType TypeOf(const SaveValue& v) { return static_cast<SaveMemberType>(v.index()); }

// Readable name of a member type ("Int32", "Boolean", "String", "Int32[]").
std::string_view SaveMemberTypeName(SaveMemberType type);

// The class name and the member list (names and types, file order) of a record class.
struct SaveSchema {
  std::string_view className;
  std::vector<std::pair<std::string_view, SaveMemberType>> members;

  // What every stream that Write produces for the class begins with: serialisation header,
  // library record and class record, up to the first member value. The class record's
  // description (class name, member count, names, member types and primitive types) is
  // streamHead[classBegin, classEnd). Filled by Of() (see BuildStreamHead).
  std::vector<uint8_t> streamHead;
  size_t classBegin = 0;
  size_t classEnd = 0;

  // Lays out streamHead from className and members.
  void BuildStreamHead();

  template <class T>
  static const SaveSchema& Of();
};

// A decoded (or to-be-encoded) record: class name, member names and values in file order.
struct SaveObject {
  std::string className;
  std::vector<std::string> names;
  std::vector<SaveValue> values;
};

class SaveFormat {
 public:
  // The assembly name written into every file's library record. One name for all files.
  static constexpr std::string_view kLibraryName =
      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  static std::vector<uint8_t> Encode(const SaveObject& object);

  // Decodes one record. With a schema, the class name, the member names, their order and
  // their types must match it exactly; without one, any class with supported member types is
  // accepted. On failure returns false and puts a one-line reason into `error`.
  static bool Decode(std::span<const uint8_t> bytes, const SaveSchema* schema, SaveObject& out,
                     std::string& error);
  // The same through the general object-graph reader alone, without trying the scan of the
  // usual layout first: every legal encoding, every refusal with its reason. Decode and Read
  // give exactly what this gives.
  static bool DecodeGeneral(std::span<const uint8_t> bytes, const SaveSchema* schema, SaveObject& out,
                            std::string& error);

  template <class T>
  static std::vector<uint8_t> Write(T& record);

  // Fills `record` from the stream. On failure `record` is left as it was.
  template <class T>
  static bool Read(std::span<const uint8_t> bytes, T& record, std::string& error);

  template <class T>
  static SaveObject ToObject(T& record);
  // Copies the values of an object decoded with T's schema into `record`.
  template <class T>
  static void FromObject(SaveObject&& object, T& record);
};

// ---------------------------------------------------------------------------------------------

namespace save_detail {

template <class M>
constexpr SaveMemberType MemberTypeOf() {
  if constexpr (std::is_same_v<M, int32_t>) {
    return SaveMemberType::INT32;
  } else if constexpr (std::is_same_v<M, bool>) {
    return SaveMemberType::BOOLEAN;
  } else if constexpr (std::is_same_v<M, SaveString>) {
    return SaveMemberType::STRING;
  } else {
    static_assert(std::is_same_v<M, IntArray>, "save members are int32_t, bool, SaveString or IntArray");
    return SaveMemberType::INT_ARRAY;
  }
}

struct SchemaVisitor {
  SaveSchema& schema;
  template <class M>
  void operator()(std::string_view name, M&) {
    schema.members.emplace_back(name, MemberTypeOf<M>());
  }
};

struct ToObjectVisitor {
  SaveObject& object;
  template <class M>
  void operator()(std::string_view name, M& member) {
    object.names.emplace_back(name);
    object.values.emplace_back(std::in_place_type<M>, member);
  }
};

struct FromObjectVisitor {
  SaveObject& object;
  size_t index = 0;
  template <class M>
  void operator()(std::string_view, M& member) {
    if (index < object.values.size()) {
      if (M* v = std::get_if<M>(&object.values[index])) member = std::move(*v);
    }
    ++index;
  }
};


// ----- straight from the fields and back ---------------------------------------------------

// The record types and primitive types that Write puts between the stream head and the end.
inline constexpr uint8_t kRecObjectString = 6;
inline constexpr uint8_t kRecMemberReference = 9;
inline constexpr uint8_t kRecObjectNull = 10;
inline constexpr uint8_t kRecMessageEnd = 11;
inline constexpr uint8_t kRecArraySinglePrimitive = 15;
inline constexpr uint8_t kPrimInt32 = 8;
// Object ids of the member values count on from 3, in member order (1 is the record, 2 the
// library), as the reference serializer numbers them.
inline constexpr int32_t kFirstValueId = 3;

inline uint32_t ToLittle(uint32_t v) {
  if constexpr (std::endian::native == std::endian::little) {
    return v;
  } else {
    return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
  }
}
inline uint8_t* StoreI32(uint8_t* p, int32_t v) {
  const uint32_t u = ToLittle(static_cast<uint32_t>(v));
  std::memcpy(p, &u, 4);
  return p + 4;
}
inline int32_t LoadI32(const uint8_t* p) {
  uint32_t u;
  std::memcpy(&u, p, 4);
  return static_cast<int32_t>(ToLittle(u));
}
inline uint8_t* StoreI32s(uint8_t* p, const int32_t* v, size_t n) {
  if constexpr (std::endian::native == std::endian::little) {
    if (n) std::memcpy(p, v, n * 4);
    return p + n * 4;
  } else {
    for (size_t i = 0; i < n; ++i) p = StoreI32(p, v[i]);
    return p;
  }
}
inline void LoadI32s(int32_t* v, const uint8_t* p, size_t n) {
  if constexpr (std::endian::native == std::endian::little) {
    if (n) std::memcpy(v, p, n * 4);
  } else {
    for (size_t i = 0; i < n; ++i) v[i] = LoadI32(p + 4 * i);
  }
}
// Bytes of the length prefix of a string of `len` bytes (7 bits a byte).
inline size_t LpsPrefixSize(uint32_t len) {
  size_t n = 1;
  while (len >= 0x80) {
    len >>= 7;
    ++n;
  }
  return n;
}
inline uint8_t* StoreLps(uint8_t* p, std::string_view s) {
  uint32_t len = static_cast<uint32_t>(s.size());
  while (len >= 0x80) {
    *p++ = static_cast<uint8_t>((len & 0x7F) | 0x80);
    len >>= 7;
  }
  *p++ = static_cast<uint8_t>(len);
  if (!s.empty()) std::memcpy(p, s.data(), s.size());
  return p + s.size();
}

// Pass 1 of Write: the size of the whole stream.
struct WriteSizeVisitor {
  size_t size;
  void operator()(std::string_view, int32_t&) { size += 4; }
  void operator()(std::string_view, bool&) { size += 1; }
  void operator()(std::string_view, SaveString& v) {
    size += v ? 5 + LpsPrefixSize(static_cast<uint32_t>(v->size())) + v->size() : 1;
  }
  // A reference among the members, the array record after them.
  void operator()(std::string_view, IntArray& v) { size += v ? 5 + 10 + 4 * v->size() : 1; }
};

// Pass 2: the member values, strings inline, arrays as references to the records of pass 3.
struct WriteValueVisitor {
  uint8_t* p;
  int32_t nextId = kFirstValueId;
  void operator()(std::string_view, int32_t& v) { p = StoreI32(p, v); }
  void operator()(std::string_view, bool& v) { *p++ = v ? 1 : 0; }
  void operator()(std::string_view, SaveString& v) {
    if (!v) {
      *p++ = kRecObjectNull;
      return;
    }
    *p++ = kRecObjectString;
    p = StoreI32(p, nextId++);
    p = StoreLps(p, *v);
  }
  void operator()(std::string_view, IntArray& v) {
    if (!v) {
      *p++ = kRecObjectNull;
      return;
    }
    *p++ = kRecMemberReference;
    p = StoreI32(p, nextId++);
  }
};

// Pass 3: one array record per non-null array, in member order, with the ids of pass 2.
struct WriteArrayVisitor {
  uint8_t* p;
  int32_t nextId = kFirstValueId;
  void operator()(std::string_view, int32_t&) {}
  void operator()(std::string_view, bool&) {}
  void operator()(std::string_view, SaveString& v) {
    if (v) ++nextId;
  }
  void operator()(std::string_view, IntArray& v) {
    if (!v) return;
    *p++ = kRecArraySinglePrimitive;
    p = StoreI32(p, nextId++);
    p = StoreI32(p, static_cast<int32_t>(v->size()));
    *p++ = kPrimInt32;
    p = StoreI32s(p, v->data(), v->size());
  }
};

// Where the scan of a stream found each member's value: the offset of the Int32 or Boolean,
// of a string's bytes or of an array's first entry; `count` is the string's bytes or the
// array's entries, -1 for null.
struct MemberSource {
  size_t offset;
  int64_t count;
};

// Record classes with more members than this always go through the general reader.
inline constexpr size_t kMaxScannedMembers = 64;

struct StreamScan {
  std::array<MemberSource, kMaxScannedMembers> members;
};

// True when `bytes` is a stream of `schema`'s class in the usual layout (one library record,
// then the class record exactly as Write puts it, strings inline, arrays as references to
// distinct ids, the array records after the members, then the message end) that passes every
// check of the general reader; `scan` then tells where each member's value lies. False for
// anything else, without a reason: the general reader gives it.
bool ScanStream(std::span<const uint8_t> bytes, const SaveSchema& schema, StreamScan& scan);

// `out` = the string's bytes with every invalid UTF-8 sequence replaced by U+FFFD, as the
// general reader and the reference serializer's decoder read them.
void AssignSanitizedUtf8(std::string& out, std::string_view in);

// Copies the values that the scan found into the record's fields.
struct ReadFieldVisitor {
  const uint8_t* base;
  const MemberSource* source;
  void operator()(std::string_view, int32_t& v) { v = LoadI32(base + (source++)->offset); }
  void operator()(std::string_view, bool& v) { v = base[(source++)->offset] != 0; }
  void operator()(std::string_view, SaveString& v) {
    const MemberSource& s = *source++;
    if (s.count < 0) {
      v.reset();
      return;
    }
    if (!v) v.emplace();
    AssignSanitizedUtf8(*v, std::string_view(reinterpret_cast<const char*>(base + s.offset),
                                             static_cast<size_t>(s.count)));
  }
  void operator()(std::string_view, IntArray& v) {
    const MemberSource& s = *source++;
    if (s.count < 0) {
      v.reset();
      return;
    }
    if (!v) v.emplace();
    v->resize(static_cast<size_t>(s.count));
    LoadI32s(v->data(), base + s.offset, v->size());
  }
};

}  // namespace save_detail

// Never destroyed: a save still queued on the writer at the process exit decodes the previous
// main file with it after the statics of the exit have begun to go.
template <class T>
const SaveSchema& SaveSchema::Of() {
  static const SaveSchema& schema = *[] {
    auto* s = new SaveSchema();
    s->className = T::kClassName;
    T probe{};
    save_detail::SchemaVisitor v{*s};
    probe.VisitFields(v);
    s->BuildStreamHead();
    return s;
  }();
  return schema;
}

template <class T>
SaveObject SaveFormat::ToObject(T& record) {
  SaveObject object;
  object.className = std::string(T::kClassName);
  save_detail::ToObjectVisitor v{object};
  record.VisitFields(v);
  return object;
}

template <class T>
void SaveFormat::FromObject(SaveObject&& object, T& record) {
  save_detail::FromObjectVisitor v{object};
  record.VisitFields(v);
}

template <class T>
std::vector<uint8_t> SaveFormat::Write(T& record) {
  const SaveSchema& schema = SaveSchema::Of<T>();
  save_detail::WriteSizeVisitor size{schema.streamHead.size() + 1};
  record.VisitFields(size);
  std::vector<uint8_t> out(size.size);
  uint8_t* p = out.data();
  std::memcpy(p, schema.streamHead.data(), schema.streamHead.size());
  save_detail::WriteValueVisitor values{p + schema.streamHead.size()};
  record.VisitFields(values);
  save_detail::WriteArrayVisitor arrays{values.p};
  record.VisitFields(arrays);
  *arrays.p = save_detail::kRecMessageEnd;
  return out;
}

template <class T>
bool SaveFormat::Read(std::span<const uint8_t> bytes, T& record, std::string& error) {
  const SaveSchema& schema = SaveSchema::Of<T>();
  save_detail::StreamScan scan;
  if (save_detail::ScanStream(bytes, schema, scan)) {
    save_detail::ReadFieldVisitor v{bytes.data(), scan.members.data()};
    record.VisitFields(v);
    return true;
  }
  SaveObject object;
  if (!DecodeGeneral(bytes, &schema, object, error)) return false;
  FromObject(std::move(object), record);
  return true;
}
